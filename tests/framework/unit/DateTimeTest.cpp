#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "framework/MxDateNumber.h"
#include "framework/MxDateTime.h"

namespace date_time_test {

namespace {

TEST(MxDateTime, TextForms) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"2011-5-26,13:30:15.0,+8:0", "2011-5-26,13:30:15.0,+8:0"},
        {"2011-5-26,13:30:15.0,-5:30", "2011-5-26,13:30:15.0,-5:30"},
        {"2011-5-26,13:30:15.0", "2011-5-26,13:30:15.0"},
        {"2011-5-26,13:30:15.0,+0:0", "2011-5-26,13:30:15.0"},
        {"2011-05-06,01:02:03.4", "2011-5-6,1:2:3.4"},
        {"garbage", "0-0-0,0:0:0.0"},
        {"2011-5", "2011-5-0,0:0:0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MxDateTime(c.in).ToText(), c.out) << c.in;
    EXPECT_EQ(MxDateTime("2011-5-26,13:30:15.0,-5:30").Direction, '-');
}

TEST(MxDateTime, OnlyRealMomentsInTheTextFormAreValid) {
    const std::pair<const char*, bool> cases[] = {
        {"1992-5-26,13:30:15.0", true},
        {"2011-5-26,13:30:15.0,+8:0", true},
        {"2011-12-31,23:59:60.9,-13:59", true},
        {"2024-2-29,0:0:0.0", true},
        {"abc", false},
        {"", false},
        {"2011-13-26,13:30:15.0", false},
        {"2011-5-26,25:30:15.0", false},
        {"2011-5-26,13:60:15.0", false},
        {"2011-4-31,13:30:15.0", false},
        {"2023-2-29,13:30:15.0", false},
        {"2011-5-0,13:30:15.0", false},
        {"2011-5-26,13:30:15.10", false},
        {"2011-5-26,13:30:15", false},
        {"2011-5-26,13:30:15.0,", false},
        {"2011-5-26,13:30:15.0,8:0", false},
        {"2011-5-26,13:30:15.0,+14:0", false},
        {"2011-5-26,13:30:15.0,+8", false},
        {"2011-5-26,13:30:15.0x", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(MxDateTime::IsValidText(text), valid) << text;
}

TEST(MxDateTime, Octets) {
    const uint8_t octets[] = {0x07, 0xDB, 0x05, 0x1A, 0x0D, 0x1E, 0x0F, 0x00, 0x2B, 0x08, 0x00};
    EXPECT_EQ(MxDateTime::FromOctets(octets, 11).ToText(), "2011-5-26,13:30:15.0,+8:0");
    EXPECT_EQ(MxDateTime::FromOctets(octets, 8).ToText(), "2011-5-26,13:30:15.0");
    EXPECT_EQ(MxDateTime::FromOctets(octets, 3).ToText(), "2011-5-0,0:0:0.0");
    EXPECT_EQ(MxDateTime::FromOctets(nullptr, 0).ToText(), "0-0-0,0:0:0.0");
    auto out = MxDateTime("2011-5-26,13:30:15.0").ToOctets();
    const uint8_t expected[] = {0x07, 0xDB, 0x05, 0x1A, 0x0D, 0x1E, 0x0F, 0x00, 0x2B, 0x00, 0x00};
    EXPECT_TRUE(std::equal(out.begin(), out.end(), std::begin(expected)));
    MxDateTime swapped("2011-1-1,0:0:0.0");
    swapped.SwapYearBytes();
    EXPECT_EQ(swapped.Year, 0xDB07);
}

TEST(MxDateTime, NowIsPlausible) {
    MxDateTime now;
    EXPECT_GE(now.Year, 2024);
    EXPECT_EQ(now.Direction, '+');
    EXPECT_EQ(now.DeciSecond, 0);
}

TEST(DateNumber, FormatAndParse) {
    struct Case {
        double number;
        const char* text;
    } cases[] = {{0.0, "1899/12/30 00:00:00"},
                 {1.5, "1899/12/31 12:00:00"},
                 {40689.5625, "2011/05/26 13:30:00"},
                 {-1.25, "1899/12/29 06:00:00"},
                 {2.0 - 1e-9, "1900/01/01 00:00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateNumber(c.number).value_or("none"), c.text) << c.number;
        std::optional<double> back = ParseDateNumber(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_NEAR(*back, std::round(c.number * 86400) / 86400, 1e-9) << c.text;
    }
    EXPECT_FALSE(FormatDateNumber(1e300));
    EXPECT_FALSE(FormatDateNumber(NAN));
    EXPECT_FALSE(FormatDateNumber(-1e7));
    EXPECT_EQ(ParseDateNumber("2011/5/26").value_or(-1), 40689);
    EXPECT_NEAR(ParseDateNumber("2011/5/26 13:30").value_or(-1), 40689.5625, 1e-9);
    for (const char* bad : {"2011/2/30", "2011/13/1", "x", "2011/5/26 25:00:00", "2011/5/26 13", "2011/5/26 1:2:3 z"})
        EXPECT_FALSE(ParseDateNumber(bad)) << bad;
    EXPECT_GT(NowAsDateNumber(), 45000);
}

} // namespace

} // namespace date_time_test
