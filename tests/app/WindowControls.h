#pragma once
// A window's controls as the user names them: a button, box or radio
// button by its caption, an edit, drop-down list or text by the caption
// beside it or the name of the object it shows, a box on a field's line as
// "box of" the field, a control on one tab or group of several as
// "Tab/Name", the parts of one field as "Name#1", "Name#2" from the left;
// what they show, and the list of the window with its rows and cells.

#include <string>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace apptest {

// The text in double quotes, for messages.
std::string QuoteText(const std::string& text);

// The text with each time of day in it ("12:09:17") as "[TIME]": a clock a
// window shows, or a status line's time of a reply, moves by itself.
std::string WithoutTimeOfDay(const std::string& text);

// The kinds of control a name may mean.
enum class Want { Any, Field, Box, Button };

// An edit, a drop-down list or a static text.
bool IsField(const TControl& control);

// The control the user knows by the name, shown ones before hidden ones
// (on a tab not in front, those the window shows there). Where a name
// means a box and a field (the box's caption beside the field), the field
// is meant unless a box is wanted. Nothing, and why (with the names the
// window shows), where none or several match.
TControl* FindControl(const TWinControl& parent, const std::string& name, std::string& why, Want want = Want::Any);

// The tab sheet or group box of the caption below the parent.
TWinControl* ContainerOf(const TWinControl& parent, const std::string& caption);

// Brings the tab sheets the control lies on to the front, as the user
// clicks their tabs before the control.
void ShowTabsOf(TControl& control);

// Whether the user can change or press the control: enabled, and no text
// shown for reading only (a static text, a read-only edit).
bool TakesInput(const TControl& control);

// What a field shows: an edit's, a drop-down list's or a text's text,
// "ticked" or "unticked" for a box or radio button.
std::string ShownText(const TControl& control);
// It shows no value: a text of blanks or none, no choice, an unticked box.
bool ShowsEmpty(const TControl& control);

// The port list of a picker's ticked boxes (numbered captions, in port
// order: 64 boxes a unit), as "0x" and 96 octets in hex.
std::string TickedPorts(const TWinControl& picker);

// After the user asked the form to close (its Close button, Escape, the
// close box), what its modal loop does at once: asks whether it may close
// and closes, or stays open where it refuses.
void CloseAsModalLoop(TForm& form);

// The first list the window shows.
TListView* ListOf(const TForm& form);
// Lets go of the selected row as the user does: a click below the rows,
// or, where the rows fill the list, a click on the row with Ctrl held.
bool LetGoOfRow(TListView* list);
// The column of the caption; -1 for none.
int ColumnIndex(const TListView& list, const std::string& caption);
std::string CellOf(TListItem& row, int column);
// The row named by its first cells, or else by its number from 1.
TListItem* ListRowOf(const TListView& list, const std::vector<std::string>& cells);

} // namespace apptest
