#include "netlyx/auth_priv.h"
#include "netlyx/v3status.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace v3_auth_priv_test {

namespace {

using Bytes = std::vector<unsigned char>;

Bytes fromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string toHex(const unsigned char* data, size_t length) {
  std::string out;
  char two[3];
  for (size_t i = 0; i < length; ++i) {
    std::snprintf(two, sizeof two, "%02x", data[i]);
    out += two;
  }
  return out;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct LocalisationCase {
  int protocol;
  const char* password;
  const char* engineID;
  const char* ku;
  const char* localised;
};

// Appendix A.3 of RFC 3414.
const LocalisationCase kLocalisation[] = {
    {SNMP_AUTHPROTOCOL_HMACMD5, "maplesyrup", "000000000000000000000002", "9faf3283884e92834ebc9847d8edd963",
     "526f5eed9fcce26f8964c2930787d82b"},
    {SNMP_AUTHPROTOCOL_HMACSHA, "maplesyrup", "000000000000000000000002", "9fb5cc0381497b3793528939ff788d5d79145211",
     "6695febc9288e36282235fc7151f128497b38f3f"},
};

TEST(ApKeyLocalisation, MatchesPublishedVectors) {
  for (const auto& c : kLocalisation) {
    const Bytes password = text(c.password);
    const Bytes engine = fromHex(c.engineID);
    unsigned char ku[AP_MAX_KEY_LENGTH] = {};
    ASSERT_EQ(apPasswordToKu(c.protocol, password.data(), static_cast<int>(password.size()), ku), SNMPv3_USM_OK);
    EXPECT_EQ(toHex(ku, static_cast<size_t>(apKeyLength(c.protocol))), c.ku);
    unsigned char key[AP_MAX_KEY_LENGTH] = {};
    ASSERT_EQ(apPasswordToKey(c.protocol, password.data(), static_cast<int>(password.size()), engine.data(),
                              static_cast<int>(engine.size()), key),
              SNMPv3_USM_OK);
    EXPECT_EQ(toHex(key, static_cast<size_t>(apKeyLength(c.protocol))), c.localised);
  }
}

TEST(ApKeyLocalisation, NamedFormsAgreeWithDispatcher) {
  const Bytes password = text("maplesyrup");
  const Bytes engine = fromHex("000000000000000000000002");
  unsigned char md5[16], sha[20];
  ASSERT_EQ(apPasswordToKeyMD5(password.data(), 10, engine.data(), 12, md5), SNMPv3_USM_OK);
  ASSERT_EQ(apPasswordToKeySHA(password.data(), 10, engine.data(), 12, sha), SNMPv3_USM_OK);
  EXPECT_EQ(toHex(md5, 16), kLocalisation[0].localised);
  EXPECT_EQ(toHex(sha, 20), kLocalisation[1].localised);
}

TEST(ApKeyLocalisation, PasswordLengthsThatDoNotDivideTheStream) {
  // A 3-byte password ends the 1 MiB stream mid-repetition; 1 byte repeats
  // a single byte. Both must differ from each other and be stable.
  const Bytes engine = fromHex("000000000000000000000002");
  unsigned char a[16], b[16], c[16];
  const Bytes one = text("a"), three = text("abc");
  ASSERT_EQ(apPasswordToKeyMD5(one.data(), 1, engine.data(), 12, a), SNMPv3_USM_OK);
  ASSERT_EQ(apPasswordToKeyMD5(three.data(), 3, engine.data(), 12, b), SNMPv3_USM_OK);
  ASSERT_EQ(apPasswordToKeyMD5(three.data(), 3, engine.data(), 12, c), SNMPv3_USM_OK);
  EXPECT_NE(toHex(a, 16), toHex(b, 16));
  EXPECT_EQ(toHex(b, 16), toHex(c, 16));
}

TEST(ApKeyLocalisation, LongPasswordsHashTheFirstMebibyteOfTheirStream) {
  // Ku of a password is that of its repeated stream cut to 1 MiB, taken as
  // a password itself; long passwords hash that stream in fewer pieces.
  constexpr size_t kStream = 1048576;
  for (size_t length : {size_t{16383}, size_t{16384}, size_t{20000}, kStream + 5}) {
    Bytes password(length);
    for (size_t i = 0; i < length; ++i) password[i] = static_cast<unsigned char>('a' + i % 23);
    Bytes stream(kStream);
    for (size_t i = 0; i < kStream; ++i) stream[i] = password[i % length];
    unsigned char ku[AP_MAX_KEY_LENGTH], expected[AP_MAX_KEY_LENGTH];
    ASSERT_EQ(apPasswordToKu(SNMP_AUTHPROTOCOL_HMACMD5, password.data(), static_cast<int>(length), ku), SNMPv3_USM_OK);
    ASSERT_EQ(apPasswordToKu(SNMP_AUTHPROTOCOL_HMACMD5, stream.data(), static_cast<int>(kStream), expected),
              SNMPv3_USM_OK);
    EXPECT_EQ(toHex(ku, 16), toHex(expected, 16)) << length;
  }
}

TEST(ApKeyLocalisation, RefusesEmptyPasswordLongEngineAndUnknownProtocol) {
  const Bytes engine(33, 1);
  const Bytes password = text("maplesyrup");
  unsigned char key[AP_MAX_KEY_LENGTH];
  EXPECT_EQ(apPasswordToKeyMD5(password.data(), 0, engine.data(), 12, key), SNMPv3_USM_ERROR);
  EXPECT_EQ(apPasswordToKeySHA(password.data(), 10, engine.data(), 33, key), SNMPv3_USM_ERROR);
  EXPECT_EQ(apPasswordToKey(1, password.data(), 10, engine.data(), 12, key), SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL);
  EXPECT_EQ(apPasswordToKu(SNMP_AUTHPROTOCOL_HMACSHA, password.data(), 0, key), SNMPv3_USM_ERROR);
  EXPECT_EQ(apPasswordToKu(1, password.data(), 10, key), SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL);
}

TEST(ApHmac, OutgoingMacVerifiesAndAnyChangedByteFails) {
  for (int protocol : {SNMP_AUTHPROTOCOL_HMACMD5, SNMP_AUTHPROTOCOL_HMACSHA}) {
    const Bytes key = fromHex("6695febc9288e36282235fc7151f128497b38f3f");
    Bytes message(100);
    for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<unsigned char>(i * 7);
    unsigned char* mac = message.data() + 40;
    ASSERT_EQ(apAuthenticateOutgoingMsg(protocol, key.data(), message.data(), 100, mac), SNMPv3_USM_OK);
    const Bytes sent = message;
    EXPECT_EQ(apAuthenticateIncomingMsg(protocol, key.data(), message.data(), 100, mac), SNMPv3_USM_OK);
    EXPECT_EQ(message, sent) << "the check must put the received MAC back";
    message[99] ^= 1;
    EXPECT_EQ(apAuthenticateIncomingMsg(protocol, key.data(), message.data(), 100, mac),
              SNMPv3_USM_AUTHENTICATION_FAILURE);
    message[99] ^= 1;
    message[45] ^= 1;
    EXPECT_EQ(apAuthenticateIncomingMsg(protocol, key.data(), message.data(), 100, mac),
              SNMPv3_USM_AUTHENTICATION_FAILURE);
  }
}

TEST(ApHmac, MacMustLieInsideTheMessage) {
  const Bytes key(20, 3);
  Bytes message(30);
  EXPECT_EQ(apHMACSHAAuthenticateIncomingMsg(key.data(), message.data(), 30, message.data() + 20),
            SNMPv3_USM_AUTHENTICATION_FAILURE);
  EXPECT_EQ(apHMACMD5AuthenticateOutgoingMsg(key.data(), message.data(), 30, message.data() + 19),
            SNMPv3_USM_AUTHENTICATION_ERROR);
}

struct MacCase {
  int protocol;
  size_t keyLength;
  const char* mac;
};

// A message signed with its own key, so that the next MAC follows another key.
void signWithAnotherKey(int protocol, size_t keyLength, unsigned char fill) {
  const Bytes key(keyLength, fill);
  Bytes message(40, fill);
  ASSERT_EQ(apAuthenticateOutgoingMsg(protocol, key.data(), message.data(), 40, message.data() + 8), SNMPv3_USM_OK);
}

TEST(ApHmac, KnownAnswersWhicheverKeysCameBefore) {
  // Key "Jefe" of RFC 2104 (zero padding to the key length leaves HMAC as it
  // is); the MAC field counts as 12 zero bytes of the message. Each round
  // signs with more other keys first than are kept set up.
  const MacCase cases[] = {{SNMP_AUTHPROTOCOL_HMACMD5, 16, "a2e5d452d86d48f576e0b2fe"},
                           {SNMP_AUTHPROTOCOL_HMACSHA, 20, "aa87f5041b8bbbdc50c45812"}};
  for (int round = 0; round < 3; ++round) {
    for (const MacCase& c : cases) {
      for (unsigned char fill = 1; fill <= 6; ++fill) signWithAnotherKey(c.protocol, c.keyLength, fill);
      Bytes key = text("Jefe");
      key.resize(c.keyLength, 0);
      Bytes message = text("what do ya want for nothing?");
      message.resize(message.size() + AP_MAC_LENGTH, 0);
      unsigned char* mac = message.data() + 28;
      ASSERT_EQ(
          apAuthenticateOutgoingMsg(c.protocol, key.data(), message.data(), static_cast<int>(message.size()), mac),
          SNMPv3_USM_OK);
      EXPECT_EQ(toHex(mac, 12), c.mac) << "protocol " << c.protocol << ", round " << round;
    }
  }
}

struct CipherCase {
  int protocol;
  int length;
  int cipherLength;
};

TEST(ApPrivacy, RoundTripsAndLengths) {
  const Bytes key = fromHex("000102030405060708090a0b0c0d0e0f10111213");
  const CipherCase cases[] = {{SNMP_PRIVPROTOCOL_DES, 1, 8},    {SNMP_PRIVPROTOCOL_DES, 8, 8},
                              {SNMP_PRIVPROTOCOL_DES, 13, 16},  {SNMP_PRIVPROTOCOL_IDEA, 1, 1},
                              {SNMP_PRIVPROTOCOL_IDEA, 13, 13}, {SNMP_PRIVPROTOCOL_IDEA, 500, 500}};
  for (const auto& c : cases) {
    Bytes plain(static_cast<size_t>(c.length));
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<unsigned char>(0x30 + i);
    Bytes cipher(600);
    int cipherLength = static_cast<int>(cipher.size());
    unsigned char salt[AP_SALT_LENGTH];
    ASSERT_EQ(apEncryptData(c.protocol, key.data(), plain.data(), c.length, cipher.data(), &cipherLength, salt),
              SNMPv3_USM_OK);
    EXPECT_EQ(cipherLength, c.cipherLength);
    EXPECT_NE(Bytes(cipher.begin(), cipher.begin() + c.length), plain);
    Bytes back(600, 0xAA);
    int backLength = static_cast<int>(back.size());
    ASSERT_EQ(apDecryptData(c.protocol, key.data(), cipher.data(), cipherLength, back.data(), &backLength, salt),
              SNMPv3_USM_OK);
    EXPECT_EQ(backLength, c.cipherLength);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + c.length), plain);
    for (int i = c.length; i < backLength; ++i) EXPECT_EQ(back[static_cast<size_t>(i)], 0);
  }
}

TEST(ApPrivacy, SaltCarriesBootsAndAnAdvancingCounter) {
  apInit(0x01020304);
  const Bytes key(16, 9);
  unsigned char plain[8] = {0x30}, cipher[8], first[8], second[8];
  int length = 8;
  ASSERT_EQ(apDESEncryptData(key.data(), plain, 8, cipher, &length, first), SNMPv3_USM_OK);
  length = 8;
  ASSERT_EQ(apIDEAEncryptData(key.data(), plain, 8, cipher, &length, second), SNMPv3_USM_OK);
  EXPECT_EQ(toHex(first, 4), "01020304");
  EXPECT_EQ(toHex(second, 4), "01020304");
  auto counter = [](const unsigned char* s) {
    return (uint32_t{s[4]} << 24) | (uint32_t{s[5]} << 16) | (uint32_t{s[6]} << 8) | s[7];
  };
  EXPECT_EQ(counter(second), counter(first) + 1);
}

TEST(ApPrivacy, RefusesBadLengthsAndShortRoom) {
  const Bytes key(16, 1);
  const unsigned char salt[8] = {};
  unsigned char buffer[32];
  int room = 32;
  EXPECT_EQ(apDESDecryptData(key.data(), buffer, 12, buffer, &room, salt), SNMPv3_USM_DECRYPTION_ERROR);
  room = 8;
  EXPECT_EQ(apDESDecryptData(key.data(), buffer, 16, buffer, &room, salt), SNMPv3_USM_DECRYPTION_ERROR);
  unsigned char out[16];
  unsigned char newSalt[8];
  room = 8;
  EXPECT_EQ(apDESEncryptData(key.data(), buffer, 9, out, &room, newSalt), SNMPv3_USM_ENCRYPTION_ERROR);
  EXPECT_EQ(apEncryptData(3, key.data(), buffer, 9, out, &room, newSalt), SNMPv3_USM_UNSUPPORTED_PRIVPROTOCOL);
}

TEST(ApPrivacy, DesKnownAnswerWhicheverKeysCameBefore) {
  // DES-CBC under key 133457799bbcdff1 with IV 0102030405060708: the privacy
  // key's second half, as the salt is zero. Each round first encrypts and
  // decrypts under more other keys than are kept set up.
  const Bytes key = fromHex("133457799bbcdff10102030405060708");
  const Bytes cipher = fromHex("8445fec6c0f4e6119f49c6d032030c45");
  const unsigned char salt[AP_SALT_LENGTH] = {};
  for (int round = 0; round < 3; ++round) {
    for (unsigned char fill = 1; fill <= 6; ++fill) {
      const Bytes otherKey(16, fill);
      unsigned char plain[8] = {fill}, sealed[8], otherSalt[AP_SALT_LENGTH];
      int length = 8;
      ASSERT_EQ(apDESEncryptData(otherKey.data(), plain, 8, sealed, &length, otherSalt), SNMPv3_USM_OK);
      ASSERT_EQ(apDESDecryptData(otherKey.data(), sealed, 8, plain, &length, otherSalt), SNMPv3_USM_OK);
      EXPECT_EQ(plain[0], fill);
    }
    unsigned char plain[16];
    int length = 16;
    ASSERT_EQ(apDESDecryptData(key.data(), cipher.data(), 16, plain, &length, salt), SNMPv3_USM_OK);
    EXPECT_EQ(std::string(plain, plain + 16), "0123456789abcdef") << "round " << round;
  }
}

TEST(ApPrivacy, IdeaBlockKnownAnswer) {
  // IDEA key 0001..0008 encrypts 0000000100020003 to 11fbed2b01986de5. In
  // CFB the first keystream block is E(IV), so decrypting 8 zero bytes with
  // the salt that makes IV = 0000000100020003 yields E(IV) itself. The IV is
  // bytes 8..15 of the key (0005000600070008) XOR the salt.
  const Bytes key = fromHex("00010002000300040005000600070008");
  Bytes ivSalt = fromHex("000500070005000b");
  unsigned char zeros[8] = {};
  unsigned char plain[8];
  int length = 8;
  ASSERT_EQ(apIDEADecryptData(key.data(), zeros, 8, plain, &length, ivSalt.data()), SNMPv3_USM_OK);
  EXPECT_EQ(toHex(plain, 8), "11fbed2b01986de5");
}

}  // namespace

}  // namespace v3_auth_priv_test
