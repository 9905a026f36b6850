#include <gtest/gtest.h>

#include "framework/MxHelpers.h"
#include "framework/MxIni.h"
#include "framework/MxNumList.h"
#include "support/TestProcess.h"

namespace utilities_test {

namespace {

TEST(MxIni, JoinPath) {
    EXPECT_EQ(MxIni::JoinPath("", "MxNetlyx_BootCounter"), "MxNetlyx_BootCounter");
    EXPECT_EQ(MxIni::JoinPath("C:\\dir\\", "a.ini"), "C:\\dir\\a.ini");
    EXPECT_EQ(MxIni::JoinPath("C:\\dir", "a.ini"), "C:\\dir\\a.ini");
}

TEST(MxIni, ReadStringTrimsValuesAndKeepsDefaults) {
    testsupport::TempDir dir;
    std::string path = dir.file("device.ini");
    testsupport::writeFile(path, "[SNMP]\nPort = 1161 \nCommunity=\n");
    MxIni ini(path);
    EXPECT_EQ(ini.ReadString("SNMP", "Port", "161"), "1161");
    EXPECT_EQ(ini.ReadString("snmp", "port", "161"), "1161");
    EXPECT_EQ(ini.ReadString("SNMP", "Missing", "161"), "161");
    EXPECT_EQ(ini.ReadString("SNMP", "Missing", ""), "");
    EXPECT_EQ(ini.ReadString("SNMP", "Community", " keep "), " keep ");
    EXPECT_EQ(MxIni(dir.file("absent.ini")).ReadString("A", "B", "x"), "x");
}

TEST(MxNumList, ParseAndSearch) {
    MxNumList<int> list;
    EXPECT_EQ(list.Delimiter, '.');
    list.Delimiter = ',';
    struct Case {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {{"1,3,10", {1, 3, 10}}, {"", {}}, {"5,", {5, 0}}, {"2.7,4", {2, 4}}, {",", {0, 0}}};
    for (const Case& c : cases) {
        list.Parse(c.text);
        EXPECT_EQ(list.Items, c.numbers) << c.text;
        EXPECT_EQ(list.GetCount(), static_cast<int>(c.numbers.size()));
    }
    list.Parse("1,3,3");
    EXPECT_EQ(list.IndexOf(3), 1);
    EXPECT_EQ(list.IndexOf(4), -1);
    EXPECT_EQ(list.CountItems("1,2,3"), 3);
}

TEST(MxNumList, LongDigitRunsWrapWithoutOverflow) {
    MxNumList<int> list;
    list.Delimiter = ',';
    list.Parse("99999999999999999999999999,7");
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[1], 7);
    MxNumList<uint32_t> unsignedList;
    unsignedList.Parse("4294967296.5");
    EXPECT_EQ(unsignedList.Items, (std::vector<uint32_t>{0, 5}));
}

TEST(Helpers, IntPowerAndSpanOfChars) {
    EXPECT_EQ(IntPower(2, 7), 128);
    EXPECT_EQ(IntPower(5, 0), 1);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(SpanOfChars("ab12x", 3, "0123456789"), 4);
    EXPECT_EQ(SpanOfChars("ab12x", 1, "0123456789"), 0);
    EXPECT_EQ(SpanOfChars("ab12", 3, "0123456789"), 4);
    EXPECT_EQ(SpanOfChars("ab12", 9, "0123456789"), 0);
    EXPECT_EQ(SpanOfChars("ab12", 0, "ab"), 0);
}

} // namespace

} // namespace utilities_test
