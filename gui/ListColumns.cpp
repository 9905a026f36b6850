#include "gui/ListColumns.h"

#include <algorithm>
#include <limits>

#include "vcl/ComCtrls.h"

void FitColumnsToCells(TListView* view) {
    FitColumnsToCells(view, [](int) { return std::numeric_limits<int>::max(); });
}

void FitColumnsToCells(TListView* view, const std::function<int(int column)>& widest) {
    TListColumns* columns = view->Columns();
    for (int i = 0; i < columns->Count(); ++i) {
        TListColumn* column = columns->Items(i);
        if (column->Width() == 0)
            continue;
        column->SetWidth(ColumnTextWidth);
        column->SetWidth(std::min(column->Width(), widest(i)));
    }
}
