#pragma once
#include <string>

#include "framework/MxSNMPRequest2Edits.h"

// The binder of the MSTP instance table: shows each of the eight VLAN
// bitmap columns as a VLAN list text and turns the edited lists of the
// columns being written back into bitmaps.
class MSTPNewRequestEdits : public MxSNMPRequest2Edits {
public:
    enum class Write { Add, Edit, Delete };

    explicit MSTPNewRequestEdits(TForm* owner);

    void ListTexts(MxSNMPVarList& row) const override;
    void PrepareSet() override;
    // Whether a range's text is a VLAN list, not the marker of a range
    // the switch did not give.
    static bool ShowsRange(const std::string& text);

    // Set before each write: what PrepareSet makes of the values.
    Write Mode = Write::Edit;
    // The bitmap columns (0 to 7) an Edit writes.
    bool WrittenRanges[8] = {};

    static constexpr int FirstBitmap = 1;
    static constexpr int Bitmaps = 8;
    static constexpr int RowStatus = 23;
};
