#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "netlyx/counter.h"
#include "netlyx/ctr64.h"
#include "netlyx/gauge.h"
#include "netlyx/integer.h"
#include "netlyx/octet.h"
#include "netlyx/timetick.h"

namespace smi_values_test {

TEST(SnmpInt32, PrintsBoundaryValues) {
  const struct {
    long value;
    const char* text;
  } cases[] = {{0, "0"}, {-1, "-1"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"}};
  for (const auto& c : cases) {
    SnmpInt32 v(c.value);
    EXPECT_STREQ(v.get_printable(), c.text);
    EXPECT_EQ(static_cast<long>(v), c.value);
    EXPECT_EQ(v.get_syntax(), 2u);
    EXPECT_TRUE(v.valid());
  }
}

TEST(SnmpUInt32, AssignmentAcrossClassesKeepsTheBitPatternAndOwnSyntax) {
  SnmpInt32 minus_one(-1);
  Counter32 counter;
  static_cast<SnmpSyntax&>(counter) = minus_one;
  EXPECT_TRUE(counter.valid());
  EXPECT_EQ(static_cast<unsigned long>(counter), 4294967295UL);
  EXPECT_STREQ(counter.get_printable(), "4294967295");
  EXPECT_EQ(counter.get_syntax(), 65u);

  SnmpInt32 back;
  static_cast<SnmpSyntax&>(back) = counter;
  EXPECT_EQ(static_cast<long>(back), -1);
}

TEST(SnmpUInt32, ValueOfAnotherSyntaxLeavesItInvalidWithItsOldValue) {
  SnmpUInt32 u(7);
  static_cast<SnmpSyntax&>(u) = Counter64(1, 2);
  EXPECT_FALSE(u.valid());
  EXPECT_EQ(static_cast<unsigned long>(u), 7UL);
  u = 9UL;
  EXPECT_TRUE(u.valid());

  Gauge32 g(3);
  static_cast<SnmpSyntax&>(g) = OctetStr("x");
  EXPECT_FALSE(g.valid());
  g = 5UL;  // plain assignment changes the value only
  EXPECT_FALSE(g.valid());
  EXPECT_EQ(static_cast<unsigned long>(g), 5UL);
  EXPECT_EQ(g.get_syntax(), 66u);
}

TEST(SnmpUInt32, CopiesAreValidAndCloneKeepsTheClass) {
  Gauge32 g(3);
  static_cast<SnmpSyntax&>(g) = OctetStr("x");
  Gauge32 copy(g);
  EXPECT_TRUE(copy.valid());
  std::unique_ptr<SnmpSyntax> clone(TimeTicks(42).clone());
  EXPECT_EQ(clone->get_syntax(), 67u);
  EXPECT_STREQ(clone->get_printable(), "0:00:00.42");
}

TEST(TimeTicks, PrintsAndReadsBack) {
  const struct {
    unsigned long ticks;
    const char* text;
  } cases[] = {{0, "0:00:00.00"},
               {99, "0:00:00.99"},
               {8640000, "1 day 0:00:00.00"},
               {17280000, "2 days, 0:00:00.00"},
               {123456789, "14 days, 6:56:07.89"},
               {4294967295UL, "497 days, 2:27:52.95"}};
  for (const auto& c : cases) {
    TimeTicks t(c.ticks);
    EXPECT_STREQ(t.get_printable(), c.text);
    EXPECT_EQ(static_cast<unsigned long>(TimeTicks(c.text)), c.ticks) << c.text;
  }
}

TEST(TimeTicks, ReadsTextForms) {
  const struct {
    const char* text;
    unsigned long ticks;
  } cases[] = {{"1 day 0:00:01.00", 8640100},
               {"3 days, 1:00:00.00", 26280000},
               {"0:00:01.5", 150},
               {"0:00:01.05", 105},
               {"0:00:01.999", 199},
               {"1:02:03", 360000 + 2 * 6000},
               {"500", 0},
               {"2:03.00", 2 * 360000 + 300},
               {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(static_cast<unsigned long>(TimeTicks(c.text)), c.ticks) << c.text;
  TimeTicks t;
  t = "0:00:02.00";
  EXPECT_EQ(static_cast<unsigned long>(t), 200UL);
}

TEST(Counter64, PrintsComparesAndConverts) {
  Counter64 big(1, 0);
  EXPECT_STREQ(big.get_printable(), "4294967296");
  EXPECT_GT(big, Counter64(0, 5));
  EXPECT_STREQ(Counter64(0xFFFFFFFF, 0xFFFFFFFF).get_printable(), "18446744073709551615");
  Counter64 c = Counter64::ld_to_c64(4294967296.9L);
  EXPECT_EQ(c.high(), 1u);
  EXPECT_EQ(c.low(), 0u);
  EXPECT_EQ(Counter64::c64_to_ld(Counter64(2, 3)), 2.0L * 4294967296.0L + 3.0L);
}

TEST(Counter64, ArithmeticWrapsAndNeverFaults) {
  const Counter64 max(0xFFFFFFFF, 0xFFFFFFFF);
  EXPECT_EQ(max + Counter64(1UL), Counter64());
  EXPECT_EQ(Counter64() - Counter64(1UL), max);
  EXPECT_EQ(Counter64(10UL) / Counter64(3UL), Counter64(3UL));
  EXPECT_EQ(Counter64(10UL) / Counter64(), Counter64());
  EXPECT_EQ(Counter64(6UL) * Counter64(7UL), Counter64(42UL));
  EXPECT_EQ(5UL + Counter64(1UL), Counter64(6UL));
  EXPECT_EQ(Counter64(0x100000000UL), Counter64(1, 0));
  EXPECT_EQ(Counter64::ld_to_c64(-1.0L), max);
}

TEST(Counter64, AssignmentFromOtherValues) {
  Counter64 c(5, 5);
  static_cast<SnmpSyntax&>(c) = SnmpInt32(-1);
  EXPECT_EQ(c, Counter64(0, 0xFFFFFFFF));
  static_cast<SnmpSyntax&>(c) = OctetStr("a");
  EXPECT_EQ(c, Counter64());
  EXPECT_TRUE(c.valid());
  static_cast<SnmpSyntax&>(c) = Counter64(7, 8);
  EXPECT_EQ(c, Counter64(7, 8));
}

}  // namespace smi_values_test
