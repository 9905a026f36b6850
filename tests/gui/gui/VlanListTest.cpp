// VLAN-list bitmap columns: list text to hex text and back.

#include <gtest/gtest.h>

#include "gui/VlanListBitmap.h"

namespace vlan_list_test {

namespace {

std::string Zeros(int n) { return std::string(n, '0'); }

TEST(VlanList, ListToHex) {
    struct Case {
        std::string list;
        std::string hex;
    };
    const Case cases[] = {
        {"1,3-5", "B8" + Zeros(126)}, {"512", Zeros(126) + "01"}, {"513-515", "E0" + Zeros(126)},
        {"1-3", "E0" + Zeros(126)},   {"0", Zeros(128)},          {"1-4094", std::string(128, 'F')},
    };
    for (const Case& c : cases) {
        std::string text = c.list;
        EXPECT_TRUE(VlanListToHex(text)) << c.list;
        EXPECT_EQ(text, c.hex) << c.list;
    }
}

TEST(VlanList, BadListIsRefusedAndLeftUnchanged) {
    for (const std::string bad : {"5-3", "1,x", "1-y", "99999999999"}) {
        std::string text = bad;
        EXPECT_FALSE(VlanListToHex(text)) << bad;
        EXPECT_EQ(text, bad);
    }
}

TEST(VlanList, HugeRangeIsQuick) {
    std::string text = "1-2147483647";
    EXPECT_TRUE(VlanListToHex(text));
    EXPECT_EQ(text, std::string(128, 'F'));
}

TEST(VlanList, HexToList) {
    EXPECT_EQ(HexToVlanList("B8" + Zeros(126), 0, false), "1,3-5");
    EXPECT_EQ(HexToVlanList("B8" + Zeros(126), 1, false), "513,515-517");
    EXPECT_EQ(HexToVlanList(std::string(128, 'F'), 0, false), "1-512");
    EXPECT_EQ(HexToVlanList(Zeros(128), 0, false), "0");
    EXPECT_EQ(HexToVlanList(Zeros(128), 0, true), "0[" + Zeros(128) + "]");
    EXPECT_EQ(HexToVlanList("b8", 0, false), "1,3-5");
    EXPECT_EQ(HexToVlanList("80F", 0, false), "1");
    EXPECT_EQ(HexToVlanList("", 0, false), "0");
}

TEST(VlanList, BitsToByte) {
    const int bits[8] = {1, 0, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(BitsToByte(bits), 0xB8);
}

} // namespace

namespace {

// A number outside its column would mark the VLAN at the same place within
// the column (5 in 513-1024 becomes 517): such texts are refused, each with
// its reason.
TEST(VlanList, ColumnListsStayInsideTheirColumn) {
    struct Case {
        const char* list;
        int column;
        const char* problem;
    };
    const Case cases[] = {
        {"513-515,600", 1, ""},
        {"0", 1, ""},
        {"00", 1, ""},
        {"", 7, ""},
        {"3585,4094", 7, ""},
        {"5", 1, "VLAN 5 is not in 513-1024."},
        {"600-1100", 1, "VLAN 1100 is not in 513-1024."},
        {"4095", 7, "VLAN 4095 is not in 3585-4094."},
        {"10-5", 0, "The range 10-5 goes from high to low."},
        {"1,x", 0, "\"x\" is not a VLAN or a range of VLANs."},
        {"1-2-3", 0, "\"1-2-3\" is not a VLAN or a range of VLANs."},
        // A sign makes no VLAN: "1--3" is no range from high to low.
        {"1--3", 0, "\"1--3\" is not a VLAN or a range of VLANs."},
        {"+5", 0, "\"+5\" is not a VLAN or a range of VLANs."},
        {"1-+3", 0, "\"1-+3\" is not a VLAN or a range of VLANs."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnVlanListProblem(c.list, c.column), c.problem) << c.list;
}

} // namespace

} // namespace vlan_list_test
