#include "framework/MxSNMPLedColorMapList.h"

MxSNMPLedColorMapList::MxSNMPLedColorMapList(const MxSNMPLedColorMap* table, uint8_t codeMask, uint8_t blinkMask,
                                             int32_t defaultColor, int32_t absentColor)
    : CodeMask(codeMask), BlinkMask(blinkMask), DefaultColor(defaultColor), AbsentColor(absentColor) {
    AddItems(table);
}

void MxSNMPLedColorMapList::AddItems(const MxSNMPLedColorMap* table) {
    const int32_t n = CountEntries(table);
    Items.insert(Items.end(), table, table + n);
    Count = static_cast<int32_t>(Items.size());
}

int32_t MxSNMPLedColorMapList::CountEntries(const MxSNMPLedColorMap* table) {
    int32_t n = 0;
    if (table != nullptr) {
        while (table[n].Color != EndOfTable)
            ++n;
    }
    return n;
}

int32_t MxSNMPLedColorMapList::IndexOfCode(uint8_t code) const {
    for (int32_t i = 0; i < Count; ++i) {
        if (Items[i].Code == code)
            return i;
    }
    return -1;
}

int32_t MxSNMPLedColorMapList::GetColor(uint8_t code) const {
    const int32_t i = IndexOfCode(code);
    return i < 0 ? 0 : Items[i].Color;
}

void MxSNMPLedColorMapList::Clear() {
    Items.clear();
    Count = 0;
}
