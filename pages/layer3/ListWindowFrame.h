#pragma once
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

// The frame the list windows of the menu share: the status line along the
// bottom, the row counter with its "Samples" label at the top of the button
// column, and the list between the left edge and that column.
struct ListWindowFrame {
    TStatusBar* StatusLine = nullptr;
    TStaticText* Counter = nullptr;
    // Where the first button of the column goes.
    int FirstButtonTop = 0;
};

// The status line and the counter of a window whose button column starts
// at buttonLeft and is buttonWidth wide.
ListWindowFrame BuildListWindowFrame(TWinControl* window, int buttonLeft, int buttonWidth, int buttonGap);

// The list, left of the button column and above the status line.
TListView* BuildListWindowRows(TWinControl* window, int buttonLeft, const TStatusBar* statusLine);
