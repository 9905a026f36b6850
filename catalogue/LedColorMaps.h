// The colour maps of the front-panel LEDs.
#pragma once

#include "framework/MxSNMPLedColorMapList.h"

#include <cstdint>

namespace catalogue {

// LED colours in the 0x00BBGGRR layout of the maps.
namespace LedColor {
inline constexpr int32_t Black = 0x000000;
inline constexpr int32_t Green = 0x00FF00;
inline constexpr int32_t Red = 0x0000FF;
inline constexpr int32_t Blue = 0xFF0000;
inline constexpr int32_t Orange = 0x4080FF;
inline constexpr int32_t Grey = 0x4B4B4B;
} // namespace LedColor

// Every map decodes the status byte's bits 0-2 as its code, shows black before
// the first read and for a missing byte, and gives black to a code it lacks.
struct LedColorMaps {
    LedColorMaps();

    // Built in this order, destroyed in the reverse order.
    MxSNMPLedColorMapList LedColorMap1;  // power
    MxSNMPLedColorMapList LedColorMap2;  // redundant power supply
    MxSNMPLedColorMapList LedColorMap3;  // console; link LED of the PoE models
    MxSNMPLedColorMapList LedColorMap4;  // no panel uses it
    MxSNMPLedColorMapList LedColorMap5;  // second stacking LED
    MxSNMPLedColorMapList LedColorMap6;  // PoE-mode LED of the PoE models
    MxSNMPLedColorMapList LedColorMap7;  // first stacking LED
    MxSNMPLedColorMapList LedColorMap8;  // no panel uses it
    MxSNMPLedColorMapList LedColorMap9;  // port LEDs
    MxSNMPLedColorMapList LedColorMap10; // no panel uses it
    MxSNMPLedColorMapList LedColorMap11; // uplink (combo) port LEDs
    MxSNMPLedColorMapList LedColorMap12; // management port LED
    MxSNMPLedColorMapList LedColorMap13; // SD card LED
    MxSNMPLedColorMapList LedColorMap14; // port LEDs of the PoE models in PoE display mode

    // Map 1 to 14 by number; null for any other number.
    const MxSNMPLedColorMapList* Map(int number) const;
};

} // namespace catalogue
