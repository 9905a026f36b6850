#include <gtest/gtest.h>

#include "netlyx/integer.h"
#include "netlyx/oid.h"

namespace oid_test {

TEST(Oid, ParsesDottedText) {
  const struct {
    const char* text;
    bool valid;
    const char* printed;
  } cases[] = {{"", false, ""},
               {"abc", false, ""},
               {" 1.3", false, ""},
               {".1.3.6", true, "1.3.6"},
               {"1..2", true, "1.0.2"},
               {"1.3.", true, "1.3.0"},
               {"1.3.6.1.$ab$", true, "1.3.6.1.97.98"},
               {"4294967295", true, "4294967295"},
               {"1.4294967296", false, ""},
               {"1.-3", false, ""}};
  for (const auto& c : cases) {
    Oid oid(c.text);
    EXPECT_EQ(oid.valid(), c.valid) << c.text;
    EXPECT_STREQ(oid.get_printable(), c.printed) << c.text;
  }
  EXPECT_FALSE(Oid(static_cast<const char*>(nullptr)).valid());
  EXPECT_EQ(Oid(".1.3.6"), Oid("1.3.6"));
}

TEST(Oid, Appends) {
  Oid a("1.3.6.1");
  a += ".2.1";
  EXPECT_STREQ(a.get_printable(), "1.3.6.1.2.1");
  Oid empty;
  empty += "1.3";
  EXPECT_STREQ(empty.get_printable(), "1.3");
  Oid bad("1.3");
  bad += "x";
  EXPECT_FALSE(bad.valid());
  Oid zero("1.3");
  zero += "";
  EXPECT_STREQ(zero.get_printable(), "1.3.0");
  Oid n("1");
  n += 7UL;
  n += Oid("8.9");
  EXPECT_STREQ(n.get_printable(), "1.7.8.9");
  n += 4294967295UL;
  EXPECT_STREQ(n.get_printable(), "1.7.8.9.4294967295");
  n += 4294967296UL;
  EXPECT_FALSE(n.valid());
  EXPECT_EQ(n.len(), 0UL);
}

TEST(Oid, PrintsParts) {
  Oid oid("1.3.6.1.2");
  EXPECT_STREQ(oid.get_printable(2, 3), "3.6.1");
  EXPECT_STREQ(oid.get_printable(3, 3), "6.1.2");
  EXPECT_STREQ(oid.get_printable(4, 3), "");
  EXPECT_STREQ(oid.get_printable(0, 3), "");
  EXPECT_STREQ(oid.get_printable(2), "1.2");
  EXPECT_STREQ(oid.get_printable(6), "");
  EXPECT_STREQ(oid.get_printable(0), "");
}

TEST(Oid, Trims) {
  Oid oid("1.3.6.1");
  oid.trim(9);
  EXPECT_EQ(oid.len(), 4u);
  oid.trim(0);
  EXPECT_EQ(oid.len(), 4u);
  oid.trim(4);
  EXPECT_FALSE(oid.valid());
}

TEST(Oid, OrdersLexicographically) {
  const char* ordered[] = {"1.3", "1.3.0", "1.3.6", "1.3.6.1", "1.4", "2"};
  for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
    EXPECT_LT(Oid(ordered[i]), Oid(ordered[i + 1])) << ordered[i];
    EXPECT_GT(Oid(ordered[i + 1]), Oid(ordered[i]));
    EXPECT_NE(Oid(ordered[i]), Oid(ordered[i + 1]));
  }
  Oid column("1.3.6.1.2.1.2.2.1.1");
  EXPECT_GT(column, "1.3.6.1.2.1.2.2.1");
  EXPECT_LT(column, "1.3.6.1.2.1.2.2.2");
  EXPECT_TRUE(column == "1.3.6.1.2.1.2.2.1.1");
  EXPECT_FALSE(column == "1.3.6.1.2.1.2.2.1.1.0");
  // The same OID made in different ways compares equal, the empty one too.
  const uint32_t subids[] = {1, 3, 6, 1};
  Oid built("1.3");
  built += 6;
  built += 1;
  EXPECT_EQ(Oid("1.3.6.1"), Oid(subids, 4));
  EXPECT_EQ(built, Oid("1.3.6.1"));
  EXPECT_NE(built, Oid(subids, 3));
  Oid trimmed("1.3");
  trimmed.trim(2);
  EXPECT_EQ(trimmed, Oid());
  EXPECT_LT(Oid(), Oid("1"));
}

TEST(Oid, CompareParts) {
  Oid a("1.3.6.1"), b("1.3.7");
  EXPECT_EQ(a.nCompare(2, b), 0);
  EXPECT_EQ(a.nCompare(3, b), -1);
  EXPECT_EQ(b.nCompare(3, a), 1);
  EXPECT_EQ(Oid("1.3").nCompare(5, Oid("1.3.6")), -1);
  EXPECT_EQ(a.nCompare(0, b), 1);
  EXPECT_EQ(Oid("1.2.3").RnCompare(2, Oid("9.2.3")), 0);
  EXPECT_EQ(Oid("1.2.4").RnCompare(2, Oid("9.2.3")), -1);
  EXPECT_EQ(Oid("1.2.3").RnCompare(5, Oid("9.2.3")), -1);
}

TEST(Oid, BareRecordConversions) {
  SmiOID record;
  ASSERT_EQ(Oid::StrToOid("1.3.6", &record), 3);
  char text[6];
  EXPECT_EQ(Oid::OidToStr(&record, sizeof text, text), 6);
  EXPECT_STREQ(text, "1.3.6");
  char small[4];
  EXPECT_EQ(Oid::OidToStr(&record, sizeof small, small), -2);
  EXPECT_STREQ(small, "1.3");
  uint32_t room[3];
  SmiOID copy{0, room};
  EXPECT_EQ(Oid::OidCopy(&record, &copy), 3);
  EXPECT_EQ(room[2], 6u);
  delete[] record.ptr;
  SmiOID empty;
  EXPECT_EQ(Oid::StrToOid("", &empty), -1);
  EXPECT_EQ(Oid::OidCopy(&empty, &copy), -1);
  EXPECT_EQ(Oid::OidToStr(&empty, sizeof text, text), -1);
}

TEST(Oid, AssignmentFromOtherValuesAndWellKnownOids) {
  Oid oid("1.3");
  static_cast<SnmpSyntax&>(oid) = SnmpInt32(5);
  EXPECT_FALSE(oid.valid());
  static_cast<SnmpSyntax&>(oid) = Oid("1.2.3");
  EXPECT_STREQ(oid.get_printable(), "1.2.3");
  EXPECT_STREQ(coldStartOid().get_printable(), "1.3.6.1.6.3.1.1.5.1");
  EXPECT_STREQ(egpNeighborLossOid().get_printable(), "1.3.6.1.6.3.1.1.5.6");
  EXPECT_STREQ(snmpTrapEnterpriseOid().get_printable(), "1.3.6.1.6.3.1.1.4.3.0");
  const uint32_t subids[] = {1, 3, 6};
  EXPECT_EQ(Oid(subids, 3), Oid("1.3.6"));
  EXPECT_FALSE(Oid(subids, 0).valid());
}

}  // namespace oid_test
