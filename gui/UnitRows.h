#pragma once
// Reading the rows of the unit table (caption = unit ID).

#include <string>

#include "vcl/ComCtrls.h"

// Sub-items of a unit row.
enum UnitColumn : int {
    UnitStartPort = 1,
    UnitPortRange = 2,
    UnitCurrentMode = 4,
    UnitModuleName = 6,
    UnitExistState = 7,
};

// The row's text of that column; empty when the row is shorter.
inline std::string UnitText(TListItem* row, UnitColumn column) {
    TStrings* items = row->SubItems();
    return column < items->Count() ? items->Get(column) : std::string();
}
