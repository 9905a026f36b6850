#include "catalogue/LedColorMaps.h"

#include <array>

namespace catalogue {

namespace {

using namespace LedColor;

constexpr uint8_t CodeMask = 0x07;
constexpr uint8_t Steady = 0x00;
constexpr uint8_t BlinkLowBits = 0x07;
constexpr int32_t End = MxSNMPLedColorMapList::EndOfTable;

// {code, colour} entries; a black entry is kept where the map lists one.
constexpr MxSNMPLedColorMap Map1[] = {{0, Black}, {1, Green}, {2, Black}, {3, Black}, {4, Black}, {0, End}};
constexpr MxSNMPLedColorMap Map2[] = {{0, Black}, {1, Black}, {2, Black}, {3, Black}, {4, Green}, {0, End}};
constexpr MxSNMPLedColorMap Map3[] = {{0, Black}, {1, Black}, {2, Green}, {3, Black}, {4, Black}, {0, End}};
constexpr MxSNMPLedColorMap Map4[] = {{2, Red}, {0, End}};
constexpr MxSNMPLedColorMap Map5[] = {{0, Black}, {1, Green}, {2, Black}, {3, Green}, {4, Blue}, {5, Red}, {0, End}};
constexpr MxSNMPLedColorMap Map6[] = {{0, Black}, {1, Black}, {2, Black}, {3, Green}, {4, Blue}, {5, Red}, {0, End}};
constexpr MxSNMPLedColorMap Map7[] = {{0, Black}, {1, Black}, {2, Green}, {3, Green}, {4, Blue}, {5, Red}, {0, End}};
constexpr MxSNMPLedColorMap Map9[] = {{0, Grey},  {1, Orange}, {2, Orange}, {3, Green},
                                      {4, Black}, {5, Black},  {0, End}};
constexpr MxSNMPLedColorMap Map10[] = {{1, Orange}, {2, Orange}, {3, Green}, {4, Green}, {5, Red}, {0, End}};
constexpr MxSNMPLedColorMap Map11[] = {{0, Black}, {1, Orange}, {2, Orange}, {3, Orange},
                                       {4, Green}, {5, Red},    {0, End}};
constexpr MxSNMPLedColorMap Map12[] = {{0, Black}, {1, Green}, {2, Green}, {3, Green}, {4, Green}, {5, Red}, {0, End}};
constexpr MxSNMPLedColorMap Map13[] = {{0, Black}, {1, Black}, {2, Green}, {3, Green}, {4, Red}, {5, Black}, {0, End}};
constexpr MxSNMPLedColorMap Map14[] = {{0, Black}, {1, Orange}, {2, Green}, {3, Black}, {4, Black}, {0, End}};

MxSNMPLedColorMapList MakeMap(const MxSNMPLedColorMap* table, uint8_t blinkMask) {
    return MxSNMPLedColorMapList(table, CodeMask, blinkMask, Black, Black);
}

} // namespace

LedColorMaps::LedColorMaps()
    : LedColorMap1(MakeMap(Map1, Steady)), LedColorMap2(MakeMap(Map2, Steady)), LedColorMap3(MakeMap(Map3, Steady)),
      LedColorMap4(MakeMap(Map4, 0x02)), LedColorMap5(MakeMap(Map5, BlinkLowBits)), LedColorMap6(MakeMap(Map6, Steady)),
      LedColorMap7(MakeMap(Map7, BlinkLowBits)), LedColorMap8(MakeMap(Map7, BlinkLowBits)),
      LedColorMap9(MakeMap(Map9, BlinkLowBits)), LedColorMap10(MakeMap(Map10, 0x80)),
      LedColorMap11(MakeMap(Map11, BlinkLowBits)), LedColorMap12(MakeMap(Map12, BlinkLowBits)),
      LedColorMap13(MakeMap(Map13, Steady)), LedColorMap14(MakeMap(Map14, BlinkLowBits)) {}

const MxSNMPLedColorMapList* LedColorMaps::Map(int number) const {
    const std::array<const MxSNMPLedColorMapList*, 14> maps = {
        &LedColorMap1, &LedColorMap2, &LedColorMap3,  &LedColorMap4,  &LedColorMap5,  &LedColorMap6,  &LedColorMap7,
        &LedColorMap8, &LedColorMap9, &LedColorMap10, &LedColorMap11, &LedColorMap12, &LedColorMap13, &LedColorMap14};
    if (number < 1 || number > static_cast<int>(maps.size()))
        return nullptr;
    return maps[static_cast<std::size_t>(number - 1)];
}

} // namespace catalogue
