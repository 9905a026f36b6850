#include <gtest/gtest.h>

#include "netlyx/address.h"
#include "netlyx/integer.h"
#include "netlyx/octet.h"

namespace octet_test {

TEST(OctetStr, PrintsBytesAsTheyAreAndAsHex) {
  const unsigned char bytes[] = {0x41, 0x00, 0x42};
  OctetStr s(bytes, 3);
  EXPECT_EQ(s.len(), 3u);
  EXPECT_STREQ(s.get_printable(), "A");
  EXPECT_STREQ(s.get_printable_hex(), "410042");
  const unsigned char hex[] = {0x00, 0x1A, 0xFF};
  EXPECT_STREQ(OctetStr(hex, 3).get_printable_hex(), "001AFF");
  EXPECT_STREQ(OctetStr().get_printable(), "");
  EXPECT_STREQ(OctetStr().get_printable_hex(), "");
  EXPECT_TRUE(OctetStr(static_cast<const char*>(nullptr)).valid());
}

TEST(OctetStr, OrdersLexicographicallyOverUnsignedBytes) {
  EXPECT_LT(OctetStr(""), OctetStr("A"));
  EXPECT_LT(OctetStr("A"), OctetStr("AB"));
  EXPECT_LT(OctetStr("AB"), OctetStr("B"));
  const unsigned char high[] = {0x80}, low[] = {0x7F};
  EXPECT_GT(OctetStr(high, 1), OctetStr(low, 1));
  EXPECT_TRUE(OctetStr("abc") == "abc");
  const unsigned char with_zero[] = {'a', 'b', 0};
  EXPECT_FALSE(OctetStr(with_zero, 3) == "ab");
  EXPECT_TRUE(OctetStr() == static_cast<const char*>(nullptr));
  EXPECT_EQ(OctetStr("abc").nCompare(2, OctetStr("abd")), 0);
  EXPECT_EQ(OctetStr("abc").nCompare(0, OctetStr("x")), 0);
}

TEST(OctetStr, FromHexString) {
  const struct {
    const char* text;
    std::vector<unsigned char> bytes;
  } cases[] = {{"0f", {0x0F}},
               {"0F", {0x0F}},
               {"0 F", {0x0F}},
               {"fff", {0x0F, 0xFF}},
               {"1G", {0x10}},
               {"", {}},
               {"   ", {}},
               {"a000001", {0x0A, 0x00, 0x00, 0x01}},
               {" a000001", {0x0A, 0x00, 0x00, 0x01}}};
  for (const auto& c : cases) {
    OctetStr s = OctetStr::from_hex_string(OctetStr(c.text));
    EXPECT_TRUE(s.valid());
    ASSERT_EQ(s.len(), c.bytes.size()) << c.text;
    for (size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(s[static_cast<int>(i)], c.bytes[i]) << c.text;
  }
}

TEST(OctetStr, HexRoundTripsIncludingEighteenBytes) {
  for (size_t n : {0, 1, 17, 18, 19, 64}) {
    std::vector<unsigned char> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 1);
    OctetStr s(bytes.data(), n);
    EXPECT_EQ(OctetStr::from_hex_string(OctetStr(s.get_printable_hex())), s) << n;
  }
}

TEST(OctetStr, ZonedIpv6TextGivesAddressAndZoneIndex) {
  OctetStr s = OctetStr::from_hex_string(OctetStr("FE800000000000000000000000000001%0A"));
  ASSERT_EQ(s.len(), 20u);
  EXPECT_EQ(s[0], 0xFE);
  EXPECT_EQ(s[15], 0x01);
  EXPECT_EQ(s[19], 0x0A);
  EXPECT_EQ(s[16], 0x00);
}

TEST(OctetStr, AssignmentRules) {
  OctetStr invalid;
  static_cast<SnmpSyntax&>(invalid) = SnmpInt32(1);
  EXPECT_FALSE(invalid.valid());

  OctetStr target("keep");
  target = invalid;  // an invalid source changes nothing
  EXPECT_TRUE(target.valid());
  EXPECT_TRUE(target == "keep");
  static_cast<SnmpSyntax&>(target) = invalid;
  EXPECT_FALSE(target.valid());
  EXPECT_EQ(target.len(), 0u);

  OctetStr from_ip;
  static_cast<SnmpSyntax&>(from_ip) = IpAddress("10.0.0.1");
  ASSERT_EQ(from_ip.len(), 4u);
  EXPECT_STREQ(from_ip.get_printable_hex(), "0A000001");

  OctetStr copy(invalid);
  EXPECT_TRUE(copy.valid());  // an empty source copies as empty and valid
}

TEST(OctetStr, Appends) {
  OctetStr s("ab");
  s += "cd";
  s += OctetStr("e");
  s += static_cast<unsigned char>('f');
  s += s;
  EXPECT_TRUE(s == "abcdefabcdef");
  s += static_cast<const char*>(nullptr);
  EXPECT_EQ(s.len(), 12u);
}

}  // namespace octet_test
