#pragma once
// A user's writes in a window, seen from the agent: the window's binders,
// its write buttons, a press of one of them with the sets it sent, the
// message boxes that came up and what its status lines said.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AgentLog.h"
#include "TypedFields.h"
#include "tests/gui/PageAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

class MxSNMPRequest2Edits;

namespace apptest {

// Every binder the window owns.
std::vector<MxSNMPRequest2Edits*> BindersOf(const TForm& window);
// Every binder the windows own (a window and the dialogs open on it), each once.
std::vector<MxSNMPRequest2Edits*> BindersOf(const std::vector<TForm*>& windows);

// The edits the index columns of the binder's table are bound to, one
// each, with their places in the list's columns, where the user sees them
// enabled; empty unless every index column has one.
std::vector<std::pair<TEdit*, size_t>> KeyEditsOf(const MxSNMPRequest2Edits& binder);

// The window the user sees the control on: its form, or the window that
// hosts its form (a port picker placed on a tab of the window); a modal
// dialog is a window of its own.
const TForm* WindowOf(const TControl& control);

// Whether the user sees the control, or would on choosing the tab it is on.
bool InView(const TControl& control);

// Visits every control below the parent, depth first.
void EachControl(const TWinControl& parent, const std::function<void(TControl&)>& visit);
// The window's status lines, joined; and emptied.
std::string StatusLines(const TWinControl& window);
void BlankStatusLines(const TWinControl& window);

// Waits until no request is outstanding and no binder of the window is
// busy; false when that did not come within the limit.
bool WaitQuiet(const TForm& window, int limitMs = vcl::testing::ReplyLimitMs);

// Selects the first row of every list view of the window's binders that
// shows rows.
void SelectFirstRows(const TForm& window);
// Selects the list's first row and then, where the list shows a later row
// whose cells differ from the first's, the first of those: the entry shows
// a second row after the first, with other values. Waits until the window
// is quiet after each selection.
void SelectSecondRow(const TForm& window, TListView* list);
// The same in every list view of the window's binders that shows rows.
void SelectSecondRows(const TForm& window);

// The buttons below the control that write what the window shows, shown
// and enabled: "Set", "Apply" and the like; not "Add" or "Delete".
std::vector<TButton*> WriteButtons(const TWinControl& window);

// The Add buttons below the control, shown (enabled or not).
std::vector<TButton*> AddButtons(const TWinControl& window);

// The Edit buttons below the control, shown and enabled.
std::vector<TButton*> EditButtons(const TWinControl& window);
// Clicks the button; look runs in the dialog it opens, which is closed
// afterwards unless look ended it. Whether a dialog opened.
bool InDialog(TButton& edit, const std::function<void(TForm&)>& look);
// An Edit button either writes the selected row itself or opens a dialog
// of the row: there its write button of the index is pressed, once every
// row is ticked where the dialog writes ticked rows. The number of write
// buttons of the dialog (1 without a dialog); pressed tells whether a write
// button was pressed (the dialog may show none enabled). Where fields is
// given, it receives the fields of the button pressed as it was pressed.
size_t PressEdit(TButton& edit, size_t index, bool& pressed, ButtonFields* fields = nullptr);

// Clicks the button; a dialog it opens (such as a progress) is closed.
void ClickClosingDialogs(TControl* button);

// What one press of a write button brought.
struct WritePress {
    std::vector<std::vector<guitest::LoggedBinding>> sets;
    std::vector<LoggedSet> logged;  // the same sets, with types and the agent's answers
    std::vector<std::string> boxes; // texts of the message boxes, answered Yes or OK
    std::string status;             // the window's status lines after the press, joined
    // Nothing was written, and the window said why: a box, or a status line
    // that is no report of success.
    bool SaidWhy() const;
};

// Empties the window's status lines, runs the press (a click by default,
// which closes a dialog it opens, such as a progress), answers every box,
// waits until the window is quiet and reads the sets the
// agent logged meanwhile.
WritePress Press(const std::string& agentLog, TForm& window, TControl* button, const std::function<void()>& press = {});

// "oid=value" of the bindings, for failure messages.
std::string BindingsText(const std::vector<guitest::LoggedBinding>& bindings);

} // namespace apptest
