#include "gui/ListColumns.h"

#include "vcl/ComCtrls.h"

void FitColumnsToCells(TListView* view) {
    TListColumns* columns = view->Columns();
    for (int i = 0; i < columns->Count(); ++i)
        if (columns->Items(i)->Width() != 0)
            columns->Items(i)->SetWidth(ColumnTextWidth);
}
