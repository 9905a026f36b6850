#pragma once
// The rules a window is held to after every step of a user's scenario:
// every SET carries what the user saw in that field or what the agent held
// there; the fields show the agent's values once a read has ended and the
// selected row's values while a row is selected; a box that stands for a
// value is ticked only over that value; every refusal or silence of the
// agent is told and never shown as success; a value refused before anything
// is sent keeps the dialog open.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "AgentMoods.h"
#include "AgentValues.h"
#include "TypedFields.h"
#include "vcl/Testing.h"

class MxSNMPRequest2Edits;
class TCheckBox;
class TListItem;

namespace apptest {

// What a press says when it found nothing changed to write.
inline constexpr const char* NothingToSet = "Nothing to set.";

// A field and what it showed.
struct ShownField {
    TypedField field;
    std::string value;
};

// The fields of the binders that the user sees on the view, as they show now.
std::vector<ShownField> ShownFields(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& view);

// One step as it went.
struct StepOutcome {
    TForm* view = nullptr; // where the user acted: the window or a dialog on it
    std::string button;    // the caption of the button pressed; empty for no press
    bool writes = false;   // the button writes what the view shows (Set, Add, Apply, OK, a dialog's Edit)
    bool adds = false;     // it makes a new row: an Add button, or the write of an Add dialog
    bool deletes = false;  // a Delete was pressed, first or while another press's request was out
    bool closedView = false;
    // Every button pressed in the step, in order: a press while another
    // press's request was out comes after it.
    std::vector<std::string> pressed;
    // Writes pressed one while the request of another press was out; each
    // is to go out or be refused where the user sees it.
    int writePresses = 0;
    // The step stops a read by design: a row selected, a tab left, Stop.
    bool stopsReads = false;
    // The press in button came while a request of an earlier press of the
    // step was out.
    bool whileOut = false;
    // It came after Stop, while the last reply of the read stopped was out.
    bool afterStop = false;
    AgentMood mood;
    std::vector<vcl::testing::MessageBoxRecord> boxes;
    std::vector<LoggedRequest> requests;
    std::vector<ShownField> before; // what the user saw on the view and the window before the step
    // What they saw at an earlier press of the step, where the user changed
    // a field after it and pressed again.
    std::vector<ShownField> earlier;
    // When the step's first press came, on the clock of the history of
    // values (WriteHistory::Now); -1 for none.
    int pressedAt = -1;
    std::string status;   // the status lines of the window and the view after the step
    bool changes = false; // the user changed what a field shows
    bool selects = false; // the user selected a row or let go of one
    bool letsGo = false;  // the user let go of the selected row (a click below the rows)
    // The rows selected or let go of are of a list that no table binder
    // fills (a window's counters): none of the window's rows was chosen.
    bool otherRows = false;
    // After selecting a row the user changed a field of it (and wrote it
    // again while an earlier write was out): what the field shows is theirs.
    bool changedAfterSelecting = false;
    // The cells of the row selected in each table binder's list as the
    // step began; none where no row was.
    std::map<const MxSNMPRequest2Edits*, std::vector<std::string>> selected;
    // The keys each table binder's entry showed as the step began.
    std::map<const MxSNMPRequest2Edits*, std::vector<std::string>> entryKeys;
    // The user closed the view while the write of the step's press was
    // out: with its Close button (else Escape).
    bool closedWhileOut = false;
    bool closeButton = false;
    // The fields the user had changed, and the press writes, that no write
    // or read had met as the press came.
    std::vector<ShownField> unwritten;
    // The captions of the radio buttons and boxes the user saw ticked
    // before the step.
    std::set<std::string> ticked;
    // The polls of the step left this object (or these) out of a reply;
    // empty for none.
    std::string leftOut;
    // The user typed a value that checks single out (in two spellings):
    // where the window knows no range for it, only the switch judges it.
    bool typedSingledOut = false;
    // The numbers the window's lists showed before the step.
    std::set<std::string> listed;
    // The texts the combo boxes the user saw showed before the step (or its
    // press): a row state chosen there is the user's.
    std::set<std::string> chosen;
    // The fields the user typed into after the step's presses and the reads
    // that followed them (a text put back after two spellings of it were
    // refused): they show the user's text, not the read's.
    std::set<std::string> typedAfterReads;
};

// The texts of the controls bound to the binder's keys, in key order;
// empty for a key with none.
std::vector<std::string> EntryKeys(const MxSNMPRequest2Edits& binder);

// Whether the text tells the framework's refusal of a value it cannot
// convert (a number emptied, or too large for its type, told after the
// field's name as the numbers it takes), which the general rules judge: it
// must name the field and send nothing.
bool IsConversionRefusal(const std::string& text);

// The cells of the list's row, in the list's columns.
std::vector<std::string> RowCells(TListItem& row);

// What the window's fields showed as it opened: field name and value.
using OpeningFields = std::set<std::pair<std::string, std::string>>;
// The same with each field's value and whether it was enabled, by name.
using OpeningLook = std::map<std::string, std::pair<std::string, bool>>;

class ScenarioRules {
public:
    // The views: the window, then the dialogs open on it, as the scenario
    // keeps them.
    explicit ScenarioRules(const std::vector<TForm*>& views) : Views(views) {}

    // The columns into which Add and Delete write a row's state of the
    // window's own choice, by OID.
    std::set<std::string> RowActionColumns;

    // Whether the request reads or writes an object of the window's binders.
    bool IsWindows(const LoggedRequest& request) const;
    // Whether the request reads an object of a binder with a field shown in
    // the view: such a read shows the binder's values anew, where a read of
    // other objects (a row's counters) leaves the fields as they were.
    bool ReadsFieldsShownIn(const LoggedRequest& request, const TForm& view) const;
    // Whether the object is a row's state (its values make and end rows).
    bool WritesRowState(const std::string& oid) const;
    // The subtrees that hold the window's objects, for a walk of what the
    // agent holds.
    std::vector<std::string> Subtrees() const;

    // Every binding of every SET of the step carries what the agent held
    // there before, or what the field showed the user before the press; an
    // option of a list the user could not change is the window's own
    // choice (a row status, an action). A row that the step does not make
    // anew is one the agent holds, or the one whose keys the entry shows.
    // An agent that answers as usual refuses no SET for its syntax, but
    // one of values only the switch can judge.
    std::vector<std::string> Writes(const StepOutcome& step, const AgentValues& held) const;
    // A SET at a row the agent holds, of a step that makes no row, writes
    // the row selected as the step began, or the row whose keys the entry
    // shows.
    std::vector<std::string> WritesAtSelectedRow(const StepOutcome& step, const AgentValues& held) const;
    // After a write that the window did not follow with a read: each field
    // of an object it wrote shows what was written there, what the agent
    // holds, or nothing; a table's entry with no row selected may show
    // what it showed as the window opened.
    std::vector<std::string> WrittenShown(const StepOutcome& step, const TForm& view, const AgentValues& held,
                                          const OpeningFields& opening) const;
    // After a step that left no row selected where one was (the user let
    // go of it, Refresh, Delete), unless the user changed a field in it,
    // each field of the binder shows nothing, what it showed as the window
    // opened, a drop-down list's first option (where the window resets its
    // entry), every port greyed and ticked, or (for a field or, after a
    // write, an entry that the window keeps, listed with the reason)
    // anything.
    std::vector<std::string> LetGoEntry(const StepOutcome& step, const TForm& view, const OpeningFields& opening) const;
    // A refused or unanswered request of the window is told: a box for a
    // write, a box or a status line for a read; never a success line. An
    // unanswered write, which the switch may have taken, is never said as
    // not written or not deleted.
    std::vector<std::string> Told(const StepOutcome& step) const;
    // A value refused before anything was sent (in the status line or a
    // box that asks nothing) leaves the dialog open and names the field it
    // refuses.
    std::vector<std::string> RefusalKeepsDialog(const StepOutcome& step) const;
    // Each write pressed while another request was out went out, or was
    // refused in a box or a status line: none is dropped in silence, and
    // none is shown as done.
    std::vector<std::string> PressesAnswered(const StepOutcome& step) const;
    // Every object a request names is one below iso (the Internet's, the
    // IEEE's): an OID built from a text that codes no instance ("0.0")
    // names none.
    static std::vector<std::string> ObjectsNamed(const StepOutcome& step);
    // A Close (button or Escape) while a write is out: the window waits
    // for the write and closes, or refuses where the user sees it (a Close
    // button never does nothing without a word); once it closed, every
    // field the user changed that the press writes went out in a SET, or a
    // box said why (no stage of the write is dropped).
    std::vector<std::string> ClosedDuringWrite(const StepOutcome& step, bool open) const;
    // Whether the agent holds the scalar the field shows, as it shows it: a
    // change back to what the switch holds leaves nothing to write.
    static bool HeldAsShown(const ShownField& shown, const AgentValues& held);
    // Stop frees the buttons at once: a press after it is never refused
    // for the read it stopped, however late that read's last reply.
    std::vector<std::string> FreedByStop(const StepOutcome& step) const;
    // Unless the step stopped a read by design, or a dialog is open on the
    // window, each table the window read in the step was read to its end:
    // the last walk request of its columns asked past every row the agent
    // holds, so the list is whole.
    std::vector<std::string> ListsReadWhole(const StepOutcome& step, const AgentValues& held) const;
    // A "No Limit" box is ticked only over the number it stands for, and
    // ticked where a row holding that number has just been shown: selected
    // by the user, or listed again by the read after a write (with the
    // number written, the box shows what was written). A row shown with the
    // box clear before the box was first seen ticked is judged once it is.
    std::vector<std::string> NoLimitBoxes(bool rowShown);
    // In a window of settings (no table), where every field shows what it
    // showed as the window opened, each is enabled or greyed as it was then.
    std::vector<std::string> LookAsOpened(const TForm& view, const OpeningLook& opening) const;
    // The fields of each table binder with a selected row show that row;
    // after a failed read they may show nothing.
    std::vector<std::string> SelectedRowShown(const TForm& view, bool unread = false) const;
    // No SET writes a row the state that no manager may write (notReady),
    // unless the user chose it (a field showed it over another state the
    // agent held): neither a row the agent holds so written back, nor a
    // state no field showed.
    std::vector<std::string> RowStatesWritten(const StepOutcome& step, const AgentValues& held) const;
    // Where the selected row holds a value its list does not name, no
    // radio button the user sees that names one of the list's options is
    // ticked: none is left ticked from the row shown before.
    std::vector<std::string> UnnamedNotTicked(const TForm& view) const;
    // No written value comes from a control the user cannot see (hidden,
    // or not in view), unless the agent held it there untouched, a radio
    // button or box the user saw ticked names it, or it is a row's state or
    // the option a Delete writes (or Add, in a column of RowActionColumns),
    // or a value of the press's own (ownValues: the objects the window's
    // table says the button writes a value of its own to).
    std::vector<std::string> HiddenWritten(const StepOutcome& step, const AgentValues& held,
                                           const std::set<std::string>& ownValues) const;
    // After polls with an object left out of one reply, no list shows a
    // number of 2^31 or more that is no counter going on from what the
    // agent held or the list showed before: a value missing from a poll
    // makes no false increase or peak (0 - n modulo 2^32).
    std::vector<std::string> NoFalseNumbers(const StepOutcome& step, const TForm& view, const AgentValues& held) const;
    // After a read of the step has ended: a scalar field shows the agent's
    // value (none where the agent gives none); a table field with no row
    // selected shows nothing, a value of its column, or what it showed as
    // the window opened (field name and value in opening).
    std::vector<std::string> ReadShown(const StepOutcome& step, const TForm& view, const AgentValues& held,
                                       const OpeningFields& opening) const;

private:
    // The binders of the window and of its open dialogs.
    std::vector<MxSNMPRequest2Edits*> Binders() const;
    // The binder that reads the object (an instance under a column or
    // scalar of it), with the variable's index; nullptr for none.
    const MxSNMPRequest2Edits* BinderOf(const std::string& oid, int& var) const;
    // The binder a read came from: of those whose variables hold every
    // object it read, the one with the fewest (a window's read of one of its
    // values alone, at a press, is no read of its other fields).
    const MxSNMPRequest2Edits* ReaderOf(const LoggedRequest& request) const;
    // A binding a SET of the step carries, with the binder that reads its
    // object and the variable's index (binder nullptr for none).
    struct SetBinding {
        const guitest::LoggedBinding& binding;
        const MxSNMPRequest2Edits* binder;
        int var;
    };
    // Every binding of the step's SETs, in the order they were sent.
    std::vector<SetBinding> SetBindings(const StepOutcome& step) const;
    // Every value of the SET that the agent did not hold is one the user
    // typed into a field of no size the window knows, or a row state that
    // only the switch may set.
    bool OnlyTheSwitchJudges(const LoggedRequest& request, const StepOutcome& step, const AgentValues& held) const;

    const std::vector<TForm*>& Views;
    // For each "No Limit" box seen ticked, the number its edit showed then.
    std::map<const TCheckBox*, std::string> NoLimitNumbers;
    // For each "No Limit" box, the numbers of the rows shown while it was
    // clear and its number not yet known.
    std::map<const TCheckBox*, std::set<std::string>> ClearOverRows;
};

} // namespace apptest
