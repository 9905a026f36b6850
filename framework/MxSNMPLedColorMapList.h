// Colour maps of front-panel LEDs: which colour an LED status code shows.
#pragma once

#include <cstdint>
#include <vector>

// One entry of a static map table. Colours use the 0x00BBGGRR layout; a
// static table ends with an entry whose colour is -1.
struct MxSNMPLedColorMap {
    uint8_t Code;
    int32_t Color;
};

// A colour map: {code, colour} entries plus the masks and colours with which
// an LED status byte is decoded (code := byte AND CodeMask, blinking when
// byte AND BlinkMask is not 0).
class MxSNMPLedColorMapList {
public:
    static constexpr int32_t EndOfTable = -1;

    MxSNMPLedColorMapList(const MxSNMPLedColorMap* table, uint8_t codeMask, uint8_t blinkMask, int32_t defaultColor,
                          int32_t absentColor);

    // Appends the entries before the end-of-table entry; nothing for a null table.
    void AddItems(const MxSNMPLedColorMap* table);
    // Number of entries before the end-of-table entry; 0 for a null table.
    static int32_t CountEntries(const MxSNMPLedColorMap* table);
    // Index of the first entry with that code, or -1.
    int32_t IndexOfCode(uint8_t code) const;
    // Colour of the first entry with that code, or 0 (black) when there is none.
    int32_t GetColor(uint8_t code) const;
    void Clear();

    uint8_t CodeMask;
    uint8_t BlinkMask;
    int32_t DefaultColor;
    int32_t AbsentColor;
    int32_t Count = 0;
    std::vector<MxSNMPLedColorMap> Items;
};
