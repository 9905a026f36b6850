#pragma once
// What a user reads in a list view: every cell painted whole, and the
// columns side by side within the list, none beyond its right edge.
#include <gtest/gtest.h>

#include <string>

#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace guitest {

inline std::string CellText(const TListView* view, int row, int column) {
    const TListItem* item = view->Items()->Item(row);
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

inline void ExpectCellsWhole(const TListView* view) {
    for (int row = 0; row < view->Items()->Count(); ++row)
        for (int column = 0; column < view->Columns()->Count(); ++column)
            EXPECT_TRUE(vcl::testing::cellShownWhole(view, row, column))
                << CellText(view, row, column) << " cut in column " << view->Columns()->Items(column)->Caption();
}

inline int ColumnsWidth(const TListView* view) {
    int width = 0;
    for (int column = 0; column < view->Columns()->Count(); ++column)
        width += view->Columns()->Items(column)->Width();
    return width;
}

} // namespace guitest
