// The LED colour maps: codes, masks, entries and absent codes.
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

namespace led_color_maps_test {

using namespace catalogue;

namespace {

using namespace LedColor;

struct LedCase {
    int map;
    uint8_t statusByte;
    int32_t color;
    bool blinks;
};

TEST(LedColorMaps, StatusBytesDecodeThroughTheirMap) {
    const LedCase cases[] = {
        {1, 0x01, Green, false}, {1, 0x05, Black, false},  {1, 0x06, Black, false},  {1, 0x07, Black, false},
        {1, 0x09, Green, false}, {2, 0x04, Green, false},  {3, 0x02, Green, false},  {4, 0x02, Red, true},
        {4, 0x01, Black, false}, {5, 0x01, Green, true},   {5, 0x04, Blue, true},    {5, 0x00, Black, false},
        {6, 0x05, Red, false},   {7, 0x02, Green, true},   {8, 0x02, Green, true},   {8, 0x05, Red, true},
        {9, 0x00, Grey, false},  {9, 0x03, Green, true},   {9, 0x01, Orange, true},  {9, 0x0C, Black, true},
        {10, 0x83, Green, true}, {10, 0x03, Green, false}, {11, 0x03, Orange, true}, {11, 0x04, Green, true},
        {12, 0x05, Red, true},   {13, 0x05, Black, false}, {13, 0x06, Black, false}, {13, 0x04, Red, false},
        {14, 0x02, Green, true}, {14, 0x05, Black, true},
    };
    for (const LedCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "map " << test.map << " byte " << int(test.statusByte));
        const MxSNMPLedColorMapList* map = Enums().LedMaps.Map(test.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetColor(test.statusByte & map->CodeMask), test.color);
        EXPECT_EQ((test.statusByte & map->BlinkMask) != 0, test.blinks);
    }
}

TEST(LedColorMaps, SettingsAndEntryCounts) {
    struct Expected {
        uint8_t blinkMask;
        int32_t entries;
    };
    const Expected expected[14] = {{0, 5}, {0, 5}, {0, 5},    {2, 1}, {7, 6}, {0, 6}, {7, 6},
                                   {7, 6}, {7, 6}, {0x80, 5}, {7, 6}, {7, 6}, {0, 6}, {7, 5}};
    for (int number = 1; number <= 14; ++number) {
        SCOPED_TRACE(number);
        const MxSNMPLedColorMapList* map = Enums().LedMaps.Map(number);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->CodeMask, 7);
        EXPECT_EQ(map->BlinkMask, expected[number - 1].blinkMask);
        EXPECT_EQ(map->DefaultColor, Black);
        EXPECT_EQ(map->AbsentColor, Black);
        EXPECT_EQ(map->Count, expected[number - 1].entries);
        EXPECT_EQ(map->Count, static_cast<int32_t>(map->Items.size()));
    }
    EXPECT_EQ(Enums().LedMaps.Map(0), nullptr);
    EXPECT_EQ(Enums().LedMaps.Map(15), nullptr);
}

TEST(LedColorMaps, AbsentCodeHasNoEntryButOwnBlackEntryIsFound) {
    const LedColorMaps& maps = Enums().LedMaps;
    EXPECT_EQ(maps.LedColorMap1.IndexOfCode(5), -1);
    EXPECT_EQ(maps.LedColorMap13.IndexOfCode(5), 5);
    EXPECT_EQ(maps.LedColorMap13.IndexOfCode(6), -1);
    EXPECT_EQ(maps.LedColorMap4.IndexOfCode(0), -1);
}

TEST(LedColorMapList, FirstEntryOfACodeWinsAndTablesEndAtMinusOne) {
    const MxSNMPLedColorMap table[] = {{1, Green}, {3, Orange}, {1, Red}, {0, -1}, {4, Blue}};
    MxSNMPLedColorMapList map(table, 7, 2, Black, -1);
    EXPECT_EQ(MxSNMPLedColorMapList::CountEntries(table), 3);
    EXPECT_EQ(MxSNMPLedColorMapList::CountEntries(nullptr), 0);
    EXPECT_EQ(map.Count, 3);
    EXPECT_EQ(map.GetColor(1), Green);
    EXPECT_EQ(map.GetColor(4), Black);
    EXPECT_EQ(map.IndexOfCode(3), 1);
    map.AddItems(nullptr);
    EXPECT_EQ(map.Count, 3);
    map.Clear();
    EXPECT_EQ(map.Count, 0);
    EXPECT_EQ(map.GetColor(1), Black);
}

} // namespace

} // namespace led_color_maps_test
