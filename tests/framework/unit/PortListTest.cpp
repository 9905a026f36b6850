#include <gtest/gtest.h>

#include "framework/MxPortList.h"

namespace port_list_test {

namespace {

TEST(PortList, BitListToRanges) {
    struct Case {
        const char* hex;
        const char* ranges;
    } cases[] = {{"F2000000", "1-4,7"},
                 {"00000000", "0"},
                 {"FFFF", "1-16"},
                 {"C0", "1-2"},
                 {"81", "1,8"},
                 {"f2", "1-4,7"},
                 {"", "0"},
                 {"0C", "5-6"},
                 {"F2F", "1-4,7"},
                 {"zz01", "16"},
                 {"0001", "16"},
                 {"8000000000000001", "1,64"},
                 {"7FFFFFFE", "2-31"},
                 {"00FF00FF", "9-16,25-32"},
                 {"01FFFF80", "8-25"},
                 {"FFFFFFFF", "1-32"},
                 {"0000FF", "17-24"},
                 {"80FF", "1,9-16"},
                 {"00000001FF", "32-40"}};
    for (const Case& c : cases)
        EXPECT_EQ(BitListToRanges(c.hex, false), c.ranges) << c.hex;
    EXPECT_EQ(BitListToRanges("F2000000", true), "1-4,7[F2000000]");
    EXPECT_EQ(BitListToRanges("", true), "0[]");
}

TEST(PortList, RangesToBitList) {
    struct Case {
        const char* ranges;
        const char* hex;
        bool ok;
    } cases[] = {{"3,1-2", "e000", true}, {"all", "ffff", true},
                 {"16", "0001", true},    {"17", "", false},
                 {"4-2", "", false},      {"0", "0000", true},
                 {"", "0000", true},      {"5-", "", false},
                 {"-5", "", false},       {"1,,2", "c000", true},
                 {"0,1", "", false},      {"x", "", false},
                 {"--3-4", "3000", true}, {"1-99999999999999999999", "", false},
                 {"-", "", false},        {"2-2", "4000", true},
                 {"15o0", "", false},     {"1-4x", "", false},
                 {" 3 ,1", "a000", true}};
    for (const Case& c : cases) {
        std::string result = "untouched";
        EXPECT_EQ(RangesToBitList(c.ranges, "0000", result), c.ok) << c.ranges;
        EXPECT_EQ(result, c.ok ? c.hex : "untouched") << c.ranges;
    }
}

TEST(PortList, TemplateDecidesTheLength) {
    std::string result;
    ASSERT_TRUE(RangesToBitList("1-4,7", "F2000000", result));
    EXPECT_EQ(result, "f2000000");
    EXPECT_EQ(BitListToRanges(result, false), "1-4,7");
    ASSERT_TRUE(RangesToBitList("all", "000", result));
    EXPECT_EQ(result, "ff0");
    EXPECT_TRUE(RangesToBitList("", "", result));
    EXPECT_EQ(result, "");
    EXPECT_FALSE(RangesToBitList("1", "", result));
    ASSERT_TRUE(RangesToBitList("768", std::string(192, '0'), result));
    EXPECT_EQ(result, std::string(191, '0') + "1");
}

// A list held shorter than the switch's ports (its trailing zero octets
// left out) takes a port beyond it, up to the octet of that port; beyond
// the switch's 768 ports, or ranges that are none, it is refused.
TEST(PortList, AShortListGrowsToThePortsOfTheSwitch) {
    struct Case {
        const char* ranges;
        const char* held;
        std::string hex;
        bool ok;
    } cases[] = {
        {"30", "00", "00000004", true}, {"1,9", "80", "8080", true},
        {"3", "0000", "2000", true},    {"768", "00", std::string(191, '0') + "1", true},
        {"769", "00", "", false},       {"all", "00", "ff", true},
        {"9-8", "00", "", false},       {"x", "00", "", false},
        {"1", "", "80", true},
    };
    for (const Case& c : cases) {
        std::string result = "untouched";
        EXPECT_EQ(RangesToSwitchBitList(c.ranges, c.held, result), c.ok) << c.ranges;
        EXPECT_EQ(result, c.ok ? c.hex : "untouched") << c.ranges;
    }
}

TEST(PortList, ExtractBracketedHex) {
    EXPECT_EQ(ExtractBracketedHex("1-4,7[F2000000]"), "F2000000");
    EXPECT_EQ(ExtractBracketedHex("0[]"), "");
    EXPECT_EQ(ExtractBracketedHex("F2000000"), "F2000000");
    EXPECT_EQ(ExtractBracketedHex("1[AB"), "AB");
    EXPECT_EQ(ExtractBracketedHex("]x[AB"), "");
}

} // namespace

} // namespace port_list_test
