// Names of handlers, items and components compare ignoring the case of the
// letters A to Z alone, with the same order on every machine.

#include <gtest/gtest.h>

#include <string>

#include "vcl/SysUtils.h"

namespace text_compare_test {

struct Comparison {
  const char* a;
  const char* b;
  int sign;
};

const Comparison Comparisons[] = {
    {"Information3Click", "information3click", 0},
    {"VACM1", "vacm1", 0},
    {"", "", 0},
    {"abc", "abd", -1},
    {"ABD", "abc", 1},
    {"abc", "ABCD", -1},
    {"abcd", "ABC", 1},
    {"_", "a", -1},
    {"_", "A", -1},
    {"Z", "_", 1},
    {"\xC9", "\xE9", -1},
    {"\xE9t\xE9", "\xE9T\xE9", 0},
};

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(TextCompare, FoldsTheAsciiLettersAlone) {
  for (const Comparison& c : Comparisons) {
    SCOPED_TRACE(std::string(c.a) + " against " + c.b);
    EXPECT_EQ(Sign(CompareText(c.a, c.b)), c.sign);
    EXPECT_EQ(Sign(CompareText(c.b, c.a)), -c.sign);
    EXPECT_EQ(SameText(c.a, c.b), c.sign == 0);
    EXPECT_EQ(SameText(std::string(c.a), std::string(c.b)), c.sign == 0);
  }
}

} // namespace text_compare_test
