#pragma once
// Fields chosen in a dialog of boxes: a read-only edit that opens, on a
// click, or on Enter or Space in it, a modal dialog whose ticked boxes
// become its text. Typing reaches nothing there and a key may open a modal
// dialog, so players choose in it as a keyboard user does.

#include <string>
#include <vector>

#include "vcl/StdCtrls.h"

namespace apptest {

// The edit takes no typing and acts on a click: its value comes from a dialog.
bool ChosenInDialog(const TEdit& edit);

// The names of a text of them, as the edit and a case write them
// ("Port Description,System Name", with or without spaces around them).
std::vector<std::string> ChoiceNames(const std::string& text);

// A keyboard user's choice: Tab into the edit, Space opens the dialog, Space
// ticks the boxes named and unticks the others, Enter takes them. Returns
// what went wrong (no dialog, a name no box bears, a dialog Enter left
// open, which is then closed by Escape), or nothing.
std::string ChooseByKeyboard(TEdit& edit, const std::vector<std::string>& names);

} // namespace apptest
