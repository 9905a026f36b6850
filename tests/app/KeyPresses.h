#pragma once
// A keyboard user's presses: Space on the button or box that has the focus,
// Enter in a field of a window with a default button, Escape in a dialog.
// The focus moves as a click would move it: a field whose check will not
// let it go keeps it, and the key then reaches nothing.

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace apptest {

// The button Enter presses in the view: its default one, shown and
// enabled; none where the view has none.
TButton* DefaultButtonOf(const TForm& view);

// The field of the view the user presses Enter in: the control that has
// the focus where it passes Enter on to the default button (no button, no
// memo, no edit that opens a dialog on Enter), else the first such field the
// view offers; none where it offers none.
TWinControl* EnterFieldOf(TForm& view);

// The button that gives the dialog up: its cancel button, else the one
// captioned "Cancel" or "Close"; none where it has none.
TButton* GiveUpButtonOf(const TForm& view);

// Space on the control, once the focus has reached it; false where it did
// not (nothing pressed then).
bool PressSpace(TWinControl& control);

// Enter in the field, once the focus has reached it; false where it did not.
bool PressEnter(TWinControl& field);

} // namespace apptest
