#include "netlyx/auth_priv.h"
#include "netlyx/mp.h"
#include "netlyx/oid.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/usm.h"
#include "netlyx/usm_keyupdate.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <tuple>

namespace v3_key_update_test {

namespace {

OctetStr octets(const UsmBytes& b) { return OctetStr(b.data(), static_cast<unsigned long>(b.size())); }
UsmBytes bytes(const std::string& s) { return UsmBytes(s.begin(), s.end()); }

// The KeyChange definition of RFC 3414: keyChange = random || delta with
// delta = newKey XOR digest(oldKey || random). Computed here from the random
// half of the value under test with libcrypto's own one-shot digest.
UsmBytes expectedDelta(int authProtocol, const UsmBytes& oldKey, const UsmBytes& random, const UsmBytes& newKey) {
  UsmBytes input = oldKey;
  input.insert(input.end(), random.begin(), random.end());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(input.data(), input.size(), digest, &length,
             authProtocol == SNMP_AUTHPROTOCOL_HMACMD5 ? EVP_md5() : EVP_sha1(), nullptr);
  UsmBytes delta(newKey.size());
  for (size_t i = 0; i < newKey.size(); ++i) delta[i] = newKey[i] ^ digest[i];
  return delta;
}

// Checks a KeyChange value against the definition; gives its random half.
UsmBytes checkKeyChange(int authProtocol, const UsmBytes& oldKey, const UsmBytes& newKey, const OctetStr& value) {
  const UsmBytes all = usmBytesOf(value);
  EXPECT_EQ(all.size(), oldKey.size() + newKey.size());
  if (all.size() != oldKey.size() + newKey.size()) return {};
  const UsmBytes random(all.begin(), all.begin() + static_cast<long>(oldKey.size()));
  const UsmBytes delta(all.begin() + static_cast<long>(oldKey.size()), all.end());
  EXPECT_EQ(delta, expectedDelta(authProtocol, oldKey, random, newKey));
  return random;
}

UsmBytes filled(size_t length, unsigned char first) {
  UsmBytes out(length);
  for (size_t i = 0; i < length; ++i) out[i] = static_cast<unsigned char>(first + 7 * i);
  return out;
}

TEST(ApNewKey, FollowsTheKeyChangeDefinitionForMd5AndSha) {
  for (const int protocol : {SNMP_AUTHPROTOCOL_HMACMD5, SNMP_AUTHPROTOCOL_HMACSHA}) {
    SCOPED_TRACE(protocol);
    const size_t keyLength = static_cast<size_t>(apKeyLength(protocol));
    const UsmBytes oldKey = filled(keyLength, 0x11);
    const UsmBytes newKey = filled(keyLength, 0xA0);
    OctetStr first;
    OctetStr second;
    ASSERT_EQ(apNewKey(octets(oldKey), octets(newKey), first, protocol), SNMPv3_USM_OK);
    ASSERT_EQ(apNewKey(octets(oldKey), octets(newKey), second, protocol), SNMPv3_USM_OK);
    EXPECT_NE(checkKeyChange(protocol, oldKey, newKey, first), checkKeyChange(protocol, oldKey, newKey, second))
        << "every change draws a fresh random value";
  }
}

TEST(ApNewKey, RefusesWhatWouldSendTheKeyOpenlyOrCannotBeCoded) {
  const OctetStr key16 = octets(filled(16, 1));
  const OctetStr key20 = octets(filled(20, 1));
  const struct {
    OctetStr oldKey;
    OctetStr newKey;
    int protocol;
    int status;
  } cases[] = {
      {key16, key16, SNMP_AUTHPROTOCOL_NONE, SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL},
      {key16, key16, 7, SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL},
      {OctetStr(), key16, SNMP_AUTHPROTOCOL_HMACMD5, SNMPv3_USM_ERROR},
      {key16, key20, SNMP_AUTHPROTOCOL_HMACMD5, SNMPv3_USM_ERROR},
  };
  for (const auto& c : cases) {
    OctetStr keyChange("untouched");
    EXPECT_EQ(apNewKey(c.oldKey, c.newKey, keyChange, c.protocol), c.status);
    EXPECT_EQ(keyChange, OctetStr("untouched"));
  }
}

const UsmBytes kAgentEngine = {0x80, 0, 0x1f, 0x88, 4, 'a', 'g', 'e', 'n', 't'};
const char* const kAgentAddress = "127.0.0.1/16161";

class KeyUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    mpFinish();
    ASSERT_EQ(status_, 0);
    ASSERT_EQ(mpInit(&session_, OctetStr("MxNetlyx_Application"), 7), SNMPV3_MP_OK);
    ASSERT_EQ(mpAddToEngineIDTable(octets(kAgentEngine), OctetStr("127.0.0.1"), 16161), SNMPV3_MP_OK);
    for (const auto& [name, auth, priv] : {std::tuple{"md5user", SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES},
                                           std::tuple{"shauser", SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA},
                                           std::tuple{"plain", SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE}})
      ASSERT_EQ(usmAddUserName(bytes(name), auth, priv, auth == 1 ? UsmBytes{} : bytes("oldauthpass"),
                               priv == 1 ? UsmBytes{} : bytes("oldprivpass")),
                SNMPv3_USM_OK);
  }
  void TearDown() override { mpFinish(); }

  UsmKeyUpdate* prepare(const char* name, int kind, int& status, const char* address = kAgentAddress) {
    UTarget target{UdpAddress(address)};
    return usmPrepareKeyUpdate(OctetStr(name), target, OctetStr(kNewPassword), pdu_, kind, status);
  }
  static UsmUser agentUser(const char* name) { return usmGetUser(kAgentEngine, bytes(std::string(name))).value(); }
  static UsmBytes localised(int authProtocol, const char* password) {
    UsmBytes key(static_cast<size_t>(apKeyLength(authProtocol)));
    apPasswordToKey(authProtocol, reinterpret_cast<const unsigned char*>(password),
                    static_cast<int>(std::string(password).size()), kAgentEngine.data(),
                    static_cast<int>(kAgentEngine.size()), key.data());
    return key;
  }
  static std::string rowOid(int column, const std::string& name) {
    std::string oid = "1.3.6.1.6.3.15.1.2.2.1." + std::to_string(column) + "." + std::to_string(kAgentEngine.size());
    for (const unsigned char byte : kAgentEngine) oid += "." + std::to_string(byte);
    oid += "." + std::to_string(name.size());
    for (const char c : name) oid += "." + std::to_string(static_cast<unsigned char>(c));
    return oid;
  }
  OctetStr valueOf(int index) {
    Vb vb;
    pdu_.get_vb(vb, index);
    OctetStr value;
    vb.get_value(value);
    return value;
  }
  std::string oidOf(int index) {
    Vb vb;
    pdu_.get_vb(vb, index);
    return vb.get_oid().get_printable();
  }

  static constexpr const char* kNewPassword = "newpassword1";
  int status_ = -99;
  Snmp session_{status_, 0};
  Pdu pdu_;
};

TEST_F(KeyUpdate, PrepareAddsTheKeyChangeAndPublicBindingsOfEachKind) {
  const struct {
    const char* name;
    int kind;
    int column;
  } cases[] = {
      {"md5user", USM_AUTH_KEY_CHANGE, 6},
      {"md5user", USM_PRIV_KEY_CHANGE, 9},
      {"shauser", USM_OWN_AUTH_KEY_CHANGE, 7},
      {"shauser", USM_OWN_PRIV_KEY_CHANGE, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(c.kind));
    pdu_ = Pdu();
    int status = 0;
    UsmKeyUpdate* update = prepare(c.name, c.kind, status);
    ASSERT_EQ(status, SNMPv3_USM_OK);
    ASSERT_NE(update, nullptr);
    ASSERT_EQ(pdu_.get_vb_count(), 2);
    EXPECT_EQ(oidOf(0), rowOid(c.column, c.name));
    EXPECT_EQ(oidOf(1), rowOid(11, c.name));
    EXPECT_EQ(valueOf(1).len(), 30u);
    const UsmUser user = agentUser(c.name);
    const bool auth = c.kind == USM_AUTH_KEY_CHANGE || c.kind == USM_OWN_AUTH_KEY_CHANGE;
    const UsmBytes newKey = localised(user.authProtocol, kNewPassword);
    EXPECT_EQ(usmBytesOf(update->newKey), newKey);
    checkKeyChange(user.authProtocol, auth ? user.authKey : user.privKey, newKey, valueOf(0));
    EXPECT_EQ(usmBytesOf(update->engineID), kAgentEngine);
    EXPECT_EQ(update->securityName, OctetStr(c.name));
    EXPECT_EQ(update->newPassword, OctetStr(kNewPassword));
    EXPECT_EQ(update->kind, c.kind);
    usmAbortKeyUpdate(update);
  }
}

TEST_F(KeyUpdate, PrepareRefusalsAddNoBinding) {
  const struct {
    const char* name;
    int kind;
    const char* address;
    int status;
  } cases[] = {
      {"md5user", 0, kAgentAddress, SNMPv3_USM_ERROR},
      {"md5user", 5, kAgentAddress, SNMPv3_USM_ERROR},
      {"nobody", USM_AUTH_KEY_CHANGE, kAgentAddress, SNMPv3_USM_UNKNOWN_SECURITY_NAME},
      {"plain", USM_AUTH_KEY_CHANGE, kAgentAddress, SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL},
      {"md5user", USM_AUTH_KEY_CHANGE, "not an address", SNMPv3_USM_ADDRESS_ERROR},
      {"md5user", USM_AUTH_KEY_CHANGE, "127.0.0.1/16162", SNMPv3_USM_ADDRESS_ERROR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.address + " kind " + std::to_string(c.kind));
    int status = 0;
    EXPECT_EQ(prepare(c.name, c.kind, status, c.address), nullptr);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(pdu_.get_vb_count(), 0);
  }
}

TEST_F(KeyUpdate, CommitModesReplaceTheKeyOrRegisterTheNewPassword) {
  const struct {
    int kind;
    int mode;
    bool passwordChanges;
  } cases[] = {
      {USM_AUTH_KEY_CHANGE, USM_COMMIT_KEY, false},
      {USM_OWN_PRIV_KEY_CHANGE, USM_COMMIT_KEY, false},
      {USM_OWN_AUTH_KEY_CHANGE, USM_COMMIT_KEY_AND_PASSWORD, true},
      {USM_PRIV_KEY_CHANGE, USM_COMMIT_KEY_AND_PASSWORD, true},
      {USM_AUTH_KEY_CHANGE, USM_COMMIT_PASSWORD, true},
      {USM_OWN_PRIV_KEY_CHANGE, USM_COMMIT_PASSWORD, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " mode " + std::to_string(c.mode));
    SetUp();
    const UsmUser before = agentUser("md5user");
    int status = 0;
    UsmKeyUpdate* update = prepare("md5user", c.kind, status);
    ASSERT_NE(update, nullptr);
    const UsmBytes newKey = usmBytesOf(update->newKey);
    EXPECT_EQ(usmCommitKeyUpdate(update, c.mode), SNMPv3_USM_OK);
    const bool auth = c.kind == USM_AUTH_KEY_CHANGE || c.kind == USM_OWN_AUTH_KEY_CHANGE;
    const UsmUser after = agentUser("md5user");
    EXPECT_EQ(auth ? after.authKey : after.privKey, newKey);
    EXPECT_EQ(auth ? after.privKey : after.authKey, auth ? before.privKey : before.authKey);
    const UsmPasswordEntry entry = usmGetPasswordEntry(bytes(std::string("md5user"))).value();
    EXPECT_EQ(entry.userName, bytes(std::string("md5user")));
    EXPECT_EQ(entry.authProtocol, SNMP_AUTHPROTOCOL_HMACMD5);
    EXPECT_EQ(entry.privProtocol, SNMP_PRIVPROTOCOL_DES);
    const UsmBytes newPassword = bytes(std::string(c.passwordChanges ? kNewPassword : ""));
    EXPECT_EQ(entry.authPassword, auth && c.passwordChanges ? newPassword : bytes("oldauthpass"));
    EXPECT_EQ(entry.privPassword, !auth && c.passwordChanges ? newPassword : bytes("oldprivpass"));
  }
}

TEST_F(KeyUpdate, CommitFailsForOtherModesAndMissingEntries) {
  int status = 0;
  EXPECT_EQ(usmCommitKeyUpdate(prepare("md5user", USM_AUTH_KEY_CHANGE, status), 2), SNMPv3_USM_ERROR);
  UsmKeyUpdate* update = prepare("md5user", USM_AUTH_KEY_CHANGE, status);
  ASSERT_EQ(usmDeleteUser(bytes(std::string("md5user"))), SNMPv3_MP_OK);
  EXPECT_EQ(usmCommitKeyUpdate(update, USM_COMMIT_KEY), SNMPv3_USM_ERROR) << "no localised entry left";
  update = prepare("md5user", USM_AUTH_KEY_CHANGE, status);
  ASSERT_EQ(usmDeleteSecurityName(bytes(std::string("md5user"))), SNMPv3_MP_OK);
  EXPECT_EQ(usmCommitKeyUpdate(update, USM_COMMIT_PASSWORD), SNMPv3_USM_ERROR) << "no password entry left";
  EXPECT_EQ(usmCommitKeyUpdate(nullptr, USM_COMMIT_KEY), SNMPv3_USM_ERROR);
}

TEST_F(KeyUpdate, AbortLeavesTheUserAsItWas) {
  const UsmUser before = agentUser("shauser");
  int status = 0;
  usmAbortKeyUpdate(prepare("shauser", USM_AUTH_KEY_CHANGE, status));
  usmAbortKeyUpdate(nullptr);
  EXPECT_EQ(agentUser("shauser").authKey, before.authKey);
  EXPECT_EQ(usmGetPasswordEntry(bytes(std::string("shauser")))->authPassword, bytes("oldauthpass"));
}

}  // namespace

}  // namespace v3_key_update_test
