#include "netlyx/usm.h"
#include "netlyx/v3coding.h"
#include "netlyx/v3status.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace v3_usm_users_test {

namespace {

UsmBytes b(const std::string& s) { return UsmBytes(s.begin(), s.end()); }

const UsmBytes kLocal = b("MxNetlyx_Application");
const UsmBytes kAgent = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};

class UsmUsers : public ::testing::Test {
 protected:
  void SetUp() override {
    usmFinish();
    ASSERT_EQ(usmInit(kLocal.data(), static_cast<int>(kLocal.size()), 0x00030005, &msgID), SNMPv3_USM_OK);
  }
  void TearDown() override { usmFinish(); }
  unsigned int msgID = 0;
};

TEST_F(UsmUsers, InitSetsMsgIdFromBootsAndRegistersInitial) {
  EXPECT_EQ(msgID, 0x00050000u);
  EXPECT_EQ(usmGetLocalEngineBoots(), 0x00030005u);
  const auto initial = usmGetUser(kLocal, b("initial"));
  ASSERT_TRUE(initial);
  EXPECT_EQ(initial->authProtocol, SNMP_AUTHPROTOCOL_NONE);
}

TEST_F(UsmUsers, LocalisesKeysPerEngineWithRfcVectors) {
  ASSERT_EQ(
      usmAddUserName(b("alice"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, b("maplesyrup"), b("maplesyrup")),
      SNMPv3_USM_OK);
  const auto user = usmGetUser(kAgent, b("alice"));
  ASSERT_TRUE(user);
  const UsmBytes expected = {0x66, 0x95, 0xfe, 0xbc, 0x92, 0x88, 0xe3, 0x62, 0x82, 0x23,
                             0x5f, 0xc7, 0x15, 0x1f, 0x12, 0x84, 0x97, 0xb3, 0x8f, 0x3f};
  EXPECT_EQ(user->authKey, expected);
  EXPECT_EQ(user->privKey, expected) << "privacy key uses the authentication hash";
  EXPECT_EQ(user->privProtocol, SNMP_PRIVPROTOCOL_DES);
  // one entry for the local engine (derived at registration), one for the agent
  EXPECT_EQ(usmGetUsmUserCount(), 3);
}

TEST_F(UsmUsers, RegisteringTheSameUserAgainKeepsItsKeys) {
  const auto addBob = [](const char* privPassword) {
    return usmAddUserName(b("bob"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, b("authpass1"), b(privPassword));
  };
  ASSERT_EQ(addBob("privpass1"), SNMPv3_USM_OK);
  ASSERT_TRUE(usmGetUser(kAgent, b("bob")));
  // Keys localised for the local engine and for the agent.
  const int localised = usmGetUsmUserCount();
  // As before every request: the same registration leaves the agent's keys
  // in place, so no key is derived again for it.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(addBob("privpass1"), SNMPv3_USM_OK);
    EXPECT_EQ(usmGetUsmUserCount(), localised);
  }
  // A changed password drops the keys of every engine; only the local
  // engine's are derived again at once.
  ASSERT_EQ(addBob("privpass2"), SNMPv3_USM_OK);
  EXPECT_EQ(usmGetUsmUserCount(), localised - 1);
}

TEST_F(UsmUsers, ChangedPasswordDerivesNewKeysFromTheWholePassword) {
  ASSERT_EQ(
      usmAddUserName(b("carol"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, b("authpass1"), b("privpass1")),
      SNMPv3_USM_OK);
  const auto before = usmGetUser(kAgent, b("carol"));
  ASSERT_EQ(usmAddUserName(b("carol"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, b("authpass1"),
                           b("privpass1-longer")),
            SNMPv3_USM_OK);
  const auto after = usmGetUser(kAgent, b("carol"));
  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->authKey, after->authKey);
  EXPECT_NE(before->privKey, after->privKey);
  ASSERT_EQ(usmAddUserName(b("dave"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, b("authpass1"),
                           b("privpass1-longer")),
            SNMPv3_USM_OK);
  EXPECT_EQ(usmGetUser(kAgent, b("dave"))->privKey, after->privKey);
}

TEST_F(UsmUsers, RefusesEmptyPasswordsAndUnusableProtocols) {
  EXPECT_EQ(usmAddUserName(b("eve"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_NONE, {}, {}), SNMPv3_USM_ERROR);
  EXPECT_EQ(usmAddUserName(b("eve"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, b("authpass1"), {}),
            SNMPv3_USM_ERROR);
  EXPECT_FALSE(usmGetUser(kAgent, b("eve")));
  // privacy without authentication cannot be localised
  ASSERT_EQ(usmAddUserName(b("frank"), SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_DES, {}, b("privpass1")),
            SNMPv3_USM_OK);
  EXPECT_FALSE(usmGetUser(kAgent, b("frank")));
  // with an empty engine ID the name is known but has no keys
  const auto byName = usmGetUser(UsmBytes{}, b("frank"));
  ASSERT_TRUE(byName);
  EXPECT_TRUE(byName->authKey.empty());
}

TEST_F(UsmUsers, NamesIndexesAndDeletion) {
  ASSERT_EQ(usmAddUserName(b("user1"), b("sec1"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA, b("authpass1"),
                           b("privpass1")),
            SNMPv3_USM_OK);
  EXPECT_EQ(usmGetSecurityName(b("user1")), b("sec1"));
  EXPECT_EQ(usmGetUsmUserName(b("sec1")), b("user1"));
  EXPECT_FALSE(usmGetSecurityName(b("nobody")));
  ASSERT_TRUE(usmGetUser(kAgent, b("sec1")));
  EXPECT_FALSE(usmGetUser(0));
  EXPECT_TRUE(usmGetUser(usmGetUsmUserCount()));
  EXPECT_FALSE(usmGetUser(usmGetUsmUserCount() + 1));
  EXPECT_EQ(usmDeleteUser(b("user1")), -1401);
  EXPECT_EQ(usmGetUsmUserCount(), 1) << "only initial is left";
  ASSERT_TRUE(usmGetUser(kAgent, b("sec1"))) << "the password entry derives again";
  EXPECT_EQ(usmDeleteSecurityName(b("sec1")), -1401);
  EXPECT_FALSE(usmGetUser(kAgent, b("sec1")));
  EXPECT_EQ(usmDeleteSecurityName(b("sec1")), SNMPv3_USM_ERROR);
}

TEST_F(UsmUsers, ManyUsersAllStayReadable) {
  for (int i = 0; i < 12; ++i) {
    const UsmBytes name = b("u" + std::to_string(i));
    ASSERT_EQ(usmAddUserName(name, SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE, {}, {}), SNMPv3_USM_OK);
  }
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(usmGetUser(kLocal, b("u" + std::to_string(i))));
}

TEST_F(UsmUsers, TimeWindowOfTheLocalEngine) {
  long boots = 0, now = 0;
  ASSERT_EQ(usmGetTime(kLocal, &boots, &now), SNMPv3_USM_OK);
  EXPECT_EQ(usmCheckTime(kLocal, boots, now), SNMPv3_USM_OK);
  EXPECT_EQ(usmCheckTime(kLocal, boots, now + 140), SNMPv3_USM_OK);
  EXPECT_EQ(usmCheckTime(kLocal, boots, now + 160), SNMPv3_USM_NOT_IN_TIME_WINDOW);
  EXPECT_EQ(usmCheckTime(kLocal, boots + 1, now), SNMPv3_USM_NOT_IN_TIME_WINDOW);
}

TEST_F(UsmUsers, TimeWindowOfAnotherEngine) {
  long boots = 0, t = 0;
  EXPECT_EQ(usmGetTime(kAgent, &boots, &t), SNMPv3_USM_UNKNOWN_ENGINEID);
  EXPECT_EQ(usmCheckTime(kAgent, 1, 1000), SNMPv3_USM_UNKNOWN_ENGINEID);
  ASSERT_EQ(usmAddToTimeTable(kAgent, 5, 1000), SNMPv3_USM_OK);
  ASSERT_EQ(usmGetTime(kAgent, &boots, &t), SNMPv3_USM_OK);
  EXPECT_EQ(boots, 5);
  EXPECT_NEAR(t, 1000, 1);
  EXPECT_EQ(usmCheckTime(kAgent, 5, t - 150), SNMPv3_USM_OK);
  EXPECT_EQ(usmCheckTime(kAgent, 5, t - 152), SNMPv3_USM_NOT_IN_TIME_WINDOW);
  EXPECT_EQ(usmCheckTime(kAgent, 4, t), SNMPv3_USM_NOT_IN_TIME_WINDOW);
  // a restarted agent (higher boots, small time) is taken over
  EXPECT_EQ(usmCheckTime(kAgent, 6, 3), SNMPv3_USM_OK);
  ASSERT_EQ(usmGetTime(kAgent, &boots, &t), SNMPv3_USM_OK);
  EXPECT_EQ(boots, 6);
  EXPECT_NEAR(t, 3, 1);
  const UsmBytes stuck = b("stuck");
  ASSERT_EQ(usmAddToTimeTable(stuck, 2147483647, 10), SNMPv3_USM_OK);
  EXPECT_EQ(usmCheckTime(stuck, 2147483647, 10), SNMPv3_USM_NOT_IN_TIME_WINDOW);
}

// Security parameters of a message from the agent engine for "alice":
// the SEQUENCE as it travels, with the given MAC and salt.
UsmBytes securityParameters(size_t macLength, size_t saltLength) {
  V3Writer content;
  content.appendString(kAgent);
  content.appendInt(1);
  content.appendInt(1);
  content.appendString(b("alice"));
  content.appendString(UsmBytes(macLength, 0));
  content.appendString(UsmBytes(saltLength, 0));
  V3Writer sequence;
  sequence.appendSequenceHeader(content.size());
  sequence.appendRaw(content.bytes());
  return sequence.bytes();
}

TEST_F(UsmUsers, SecurityParametersOfTheWrongLengthAreRefused) {
  ASSERT_EQ(
      usmAddUserName(b("alice"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, b("maplesyrup"), b("maplesyrup")),
      SNMPv3_USM_OK);
  struct Case {
    const char* what;
    int level;
    UsmBytes parameters;
  };
  UsmBytes pastTheEnd = securityParameters(12, 8);
  pastTheEnd[pastTheEnd.size() - 9] = 9;  // the salt's length, one beyond the parameters
  UsmBytes outerPastTheEnd = securityParameters(12, 8);
  outerPastTheEnd[3] = static_cast<unsigned char>(outerPastTheEnd[3] + 1);
  const Case cases[] = {
      {"MAC of 11 bytes", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, securityParameters(11, 0)},
      {"MAC of 13 bytes", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, securityParameters(13, 0)},
      {"no MAC", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, securityParameters(0, 0)},
      {"salt of 7 bytes", SNMP_SECURITY_LEVEL_AUTH_PRIV, securityParameters(12, 7)},
      {"salt of 9 bytes", SNMP_SECURITY_LEVEL_AUTH_PRIV, securityParameters(12, 9)},
      {"no salt", SNMP_SECURITY_LEVEL_AUTH_PRIV, securityParameters(12, 0)},
      {"salt length past the parameters", SNMP_SECURITY_LEVEL_AUTH_PRIV, pastTheEnd},
      {"sequence length past the parameters", SNMP_SECURITY_LEVEL_AUTH_PRIV, outerPastTheEnd},
  };
  const unsigned char scopedPdu[] = {0x04, 0x08, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const Case& c : cases) {
    UsmBytes whole = c.parameters;
    whole.insert(whole.end(), std::begin(scopedPdu), std::end(scopedPdu));
    SecurityStateReference reference;
    UsmIncoming incoming;
    EXPECT_EQ(usmProcessMsg(2048, whole.data(), static_cast<int>(c.parameters.size()), 0, c.level, whole.data(),
                            static_cast<int>(whole.size()), whole.data() + c.parameters.size(),
                            static_cast<int>(sizeof scopedPdu), reference, incoming),
              SNMPv3_USM_PARSE_ERROR)
        << c.what;
  }
}

struct LocalisedCall {
  UsmBytes engineID;
  UsmBytes userName;
  UsmBytes securityName;
  int authProtocol;
  UsmBytes authKey;
  int privProtocol;
  UsmBytes privKey;
};
std::vector<LocalisedCall> localisedCalls;

UsmBytes of(const OctetStr& s) { return UsmBytes(s.data(), s.data() + s.len()); }

void recordLocalised(const OctetStr& engineID, const OctetStr& userName, const OctetStr& securityName, int authProtocol,
                     const OctetStr& authKey, int privProtocol, const OctetStr& privKey) {
  localisedCalls.push_back(
      {of(engineID), of(userName), of(securityName), authProtocol, of(authKey), privProtocol, of(privKey)});
}

TEST_F(UsmUsers, TheAddUserRoutineHearsOfEveryLocalisation) {
  localisedCalls.clear();
  usmAddAddUserCallback(recordLocalised);
  ASSERT_EQ(usmAddUserName(b("dave"), b("davesec"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, b("maplesyrup"),
                           b("privsyrup")),
            SNMPv3_USM_OK);
  const auto agent = usmGetUser(kAgent, b("davesec"));
  usmGetUser(kAgent, b("davesec"));  // found in the table: nothing new localised
  usmGetUser({}, b("davesec"));      // no engine: no keys
  usmAddAddUserCallback(nullptr);
  usmGetUser(b("another engine"), b("davesec"));
  ASSERT_TRUE(agent);
  ASSERT_EQ(localisedCalls.size(), 2u) << "local engine at registration, then the agent";
  const auto local = usmGetUser(kLocal, b("davesec"));
  ASSERT_TRUE(local);
  for (const auto& [call, user] : {std::pair{localisedCalls[0], *local}, std::pair{localisedCalls[1], *agent}}) {
    EXPECT_EQ(call.engineID, user.engineID);
    EXPECT_EQ(call.userName, b("dave"));
    EXPECT_EQ(call.securityName, b("davesec"));
    EXPECT_EQ(call.authProtocol, SNMP_AUTHPROTOCOL_HMACSHA);
    EXPECT_EQ(call.authKey, user.authKey);
    EXPECT_EQ(call.privProtocol, SNMP_PRIVPROTOCOL_DES);
    EXPECT_EQ(call.privKey, user.privKey);
    EXPECT_EQ(call.authKey.size(), 20u);
  }
  EXPECT_EQ(localisedCalls[1].engineID, kAgent);
  EXPECT_EQ(localisedCalls[1].authKey, (UsmBytes{0x66, 0x95, 0xfe, 0xbc, 0x92, 0x88, 0xe3, 0x62, 0x82, 0x23,
                                                 0x5f, 0xc7, 0x15, 0x1f, 0x12, 0x84, 0x97, 0xb3, 0x8f, 0x3f}));
}

}  // namespace

}  // namespace v3_usm_users_test
