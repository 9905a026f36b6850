#pragma once
// A user's scenario on one window, from a seed: a few dozen steps chosen at
// random among what the window offers at each moment (select a row, by a
// click or an arrow key, let go of it, type a value or a text no field
// takes, reach a field by Tab and type over it, empty a field, tick,
// choose, switch tabs, press a button or tick a box by the mouse or by the
// keyboard (Space, Enter for a default button), answer its question either
// way, work in the dialog it opens or give it up after typing in it, press a
// button while a read runs), the agent
// answering each step at random as usual, late, with a refusal or not at
// all. After every step the window is held to the scenario rules; each
// problem is kept with the steps that led to it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "AgentMoods.h"
#include "AgentValues.h"
#include "BehaviourTable.h"
#include "DrivenPollClock.h"
#include "GivenUpDialogs.h"
#include "RequestTimeouts.h"
#include "RowsUnderUser.h"
#include "ScenarioRules.h"
#include "Spellings.h"
#include "WriteHistory.h"
#include "vcl/Testing.h"

class TTimer;

namespace apptest {

// What a scenario needs of the agent it plays against.
struct ScenarioAgent {
    int port = 0;
    AgentMoods* moods = nullptr;
    RequestLog* log = nullptr;
    // The agent's objects as it loaded them, read once: a scenario that
    // begins after the agent's reset, with nothing written since, starts
    // from them instead of a walk of its own.
    std::shared_ptr<const AgentValues> loaded;
    // The window's behaviour table, which judges its presses as well; none
    // where it has none.
    const BehaviourTable* table = nullptr;
    // The columns into which the page's Add and Delete write a row's state
    // of the page's own choice (a generic page's), by OID.
    std::set<std::string> rowActionColumns;
    // Whether the scenario owes the window, once, a change written while its
    // write of another change is out, after a click on another row and back.
    bool owesAwayAndBack = true;
};

class UserScenario {
public:
    UserScenario(uint64_t seed, int steps, const ScenarioAgent& agent);

    // Plays on the window once it shows, and on the dialogs its buttons
    // open, until the steps are played or the window is closed.
    void Play(TForm& window);

    // Once the window has gone (it finishes a write still out as it goes):
    // a Close while a write was out is judged with every request it sent.
    void Gone();

    const std::vector<std::string>& Problems() const { return Found; }

    // How the polls meet time in a step of waiting for them.
    enum class PollTime : uint8_t { Refused, Paused, Late };
    // The steps played, one a line, numbered, each with what it left.
    std::string Steps() const;
    int Played() const { return Number; }

private:
    // One thing the user can do now, and its words.
    struct Action {
        std::string text;
        // The agent's answer the action needs; a random one otherwise.
        std::optional<AgentMood> mood;
        bool changes = false; // it changes what a field shows
        bool selects = false; // it selects a row or lets go of one
        std::function<void(StepOutcome&)> run;
        bool writes = false; // it presses a button that writes
    };

    void PlayIn(TForm& view);
    // The user types into an edit, reaching it half the time by the
    // keyboard (Tab or Shift+Tab, which select its whole text, so that what
    // is typed replaces it), else by the mouse.
    void TypeByHand(TEdit* edit, const std::string& text);
    // Once in each scenario from a step of its first third, on a view with a
    // button that writes: a field changed and written, the agent taking the
    // SETs and losing their replies (the window may not say the write was
    // not made); then twice, the agent answering the write and refusing the
    // read after it (the press again after it decides by what the switch
    // holds). True when a step was played for it.
    bool LosingWriteBetweenSteps(TForm& view);
    // After a write the switch took whose read after it failed, the user
    // presses the same button again (another manager changing a setting
    // between, half the time); false where the view no longer offers it.
    bool PressAgainAfterFailedRead(TForm& view);

    void Step(TForm& view);
    std::vector<Action> ActionsIn(TForm& view);
    // The boxes the user may tick or untick, a port list's as one box.
    std::vector<TCheckBox*> BoxesToTick(TForm& view);
    void AddTickActions(std::vector<Action>& actions, TForm& view);
    // After a Delete: a click on a row, then Delete again (a window that
    // remembers the row it deleted first writes that one again).
    std::vector<Action> DeleteAgainActions(TForm& view);
    void AddPress(std::vector<Action>& actions, TForm& view, TButton* button, bool close);
    // Each write press of the presses (no Add, no Delete) after a change of
    // a field, as one step; the presses themselves where there is none.
    std::vector<Action> ChangeThenWriteActions(TForm& view, const std::vector<Action>& presses);
    void AddRowActions(std::vector<Action>& actions, TForm& view, TListView* list);
    void AddFieldActions(std::vector<Action>& actions, TForm& view);
    // Before a change that is written at once, ticks the box on the field's
    // line that says whether the field is written.
    void TickWriteBox(TControl& field);
    void AddReadAction(std::vector<Action>& actions, TForm& view, TButton* refresh);
    // The view's timers that run (its polls).
    static std::vector<TTimer*> RunningTimers(const TForm& view);
    // The user waits for the view's polls: after a first, the agent leaves
    // each object it read out of one reply in turn, answering the poll
    // after it as usual.
    void AddPollAction(std::vector<Action>& actions, TForm& view);
    // The longest period of the view's timers that run.
    static unsigned PollPeriod(const TForm& view);
    // The time passes on the poll clock, then the view's timers fire.
    void TickPolls(TForm& view, unsigned advanceMs);
    // Now and then, before a step, in a view that polls, the user waits for
    // its polls as the clock moves on, each poll a step (UserScenarioPolls.cpp):
    // after a poll, one the switch refuses (the figures shown stay), or
    // Pause (or Stop) with two periods passing and Start, or one whose reply
    // comes after the clock moved two periods on; then a poll. Every rate
    // shown is its increase per second of the time between the two polls
    // that gave it, never of one period. True when played (from a stream of
    // its own).
    bool PollsMeetTimeBetweenSteps(TForm& view);
    void PollsMeetTime(TForm& view, PollTime time);
    // A step of its own that makes the view read (a tick, a press), the agent
    // in the mood: whether the view's reads were all answered, none where it
    // read nothing.
    std::optional<bool> PollStep(TForm& view, const AgentMood& mood, const std::string& text,
                                 const std::function<void()>& act);
    // The user types a value that checks single out into an address or
    // number field and presses its write, then the same value spelt
    // otherwise and presses again: a refusal of the one is a refusal of
    // the other, in the same words.
    void AddSpellingActions(std::vector<Action>& actions, TForm& view);
    void PlaySpellings(StepOutcome& step, TForm& view, TEdit& edit, const Spelling& spelling,
                       const std::function<void(StepOutcome&)>& press);
    // Stop pressed while a read runs and, while the read's last reply is
    // out, another button.
    void PressAfterStop(StepOutcome& step, TForm& view, TButton* stop);
    // A write pressed, and while its request is out another button, a
    // click on another row and back, or a Close; with awayAndBack, a change
    // written and, while it is out, a click on another row and back.
    void AddSecondPress(std::vector<Action>& actions, TForm& view, TButton* button, bool awayAndBack = false);
    // While the button's write is out, a click on another row and one back
    // on the row selected, and, with the write still out, a change written
    // again; false where the view has no such rows.
    bool AwayAndBack(StepOutcome& step, TForm& view, TButton* button);
    // Whether the scenario still owes the view that sequence (every scenario
    // plays it once on a window that offers it, from a step of its first half).
    bool AwayAndBackOwed(const TForm& view) const;
    // Still owed, now or at a later step of the scenario.
    bool AwayAndBackLeft(const TForm& view) const;
    // Owed now or later in the scenario, and the window offers it: a list of
    // two rows or more and a button that writes a row.
    bool AwayAndBackOffered(TForm& view) const;
    // Owed the sequence with no row selected, the user clicks a row first;
    // with no field to change in sight, switches to another tab.
    std::vector<Action> RowForAwayAndBack(TForm& view);
    // A valid change of a field (when: its words in the step), as a step
    // that writes it next makes it; false where the view has none.
    bool ChangeAField(StepOutcome& step, TForm& view, const std::string& when);
    // The changes of a field to a valid value the view offers now.
    std::vector<Action> ValidChanges(TForm& view);
    // While the write of the button is out, the view closed with its Close
    // button or Escape, as its modal loop closes it.
    void CloseWhileOut(StepOutcome& step, TForm& view, const TButton& pressed);
    // Each other tab of the view's page controls, switched to.
    void AddTabActions(std::vector<Action>& actions, TForm& view);
    // A read-only edit the user clicks: it may open a dialog of its own.
    void AddEditClicks(std::vector<Action>& actions, TForm& view);
    // What the user sees on the view and, under a dialog, on the window.
    std::vector<ShownField> ShownOn(TForm& view) const;
    // A button of the view (or a row, with rows; or again the button given)
    // pressed while a request is out; a write pressed so is counted in the
    // step.
    void PressWhileOut(StepOutcome& step, TForm& view, bool rows, TButton* again = nullptr);
    // The agent answers the step a moment late, or later than the window's
    // own waits.
    AgentMood LateOrSlow();
    bool RequestOut() const;
    // Runs the click; a dialog it opens is played in, the step that opened
    // it ending as the dialog shows. True when a dialog opened.
    bool Click(StepOutcome& step, const std::function<void()>& click);
    void PlayDialog(StepOutcome& step, TForm& dialog);
    // The press of a button as the user makes it: a click half the time,
    // else by the keyboard: Enter in a field where the button is the view's
    // default one, else Space on the button.
    void PressByHand(TButton& button, TForm& view);
    // A box ticked or unticked by a click half the time, else by Space.
    void TickByHand(TCheckBox& box);
    // In a dialog, a few valid changes of its fields (typed half by Tab and
    // Shift+Tab) and the dialog given up by its Cancel or Close button or by
    // Escape.
    void AddGiveUpActions(std::vector<Action>& actions, TForm& view);
    void GiveUpAfterTyping(StepOutcome& step, TForm& dialog);
    // Notes what the view under the dialog shows as the user gives it up.
    void NoteGivingUp(const TForm& dialog);
    // A dialog given up: its step and the rest of the step that opened it
    // write nothing, the dialog closes (unless a box said why not), and the
    // view under it shows what it showed before the dialog.
    void JudgeGivenUp(const StepOutcome& step);
    // A row selected while the rows were read leaves its fields, once the
    // read has ended, as a selection of the row when nothing runs does: the
    // check lets go of the row and selects it again.
    void SelectedDuringRead(TForm& view);

    void Begin(StepOutcome& step, TForm& view, const AgentMood& mood, const std::string& text);
    // What the step judges the view by: the rows selected, the keys and
    // the fields it shows.
    void Snapshot(StepOutcome& step, TForm& view);
    // Waits for the window, reads what reached the agent, checks the rules.
    void Finish(StepOutcome& step);
    void Check(StepOutcome& step);
    // The objects the behaviour table has the step's presses write values
    // of their own into (an Add's "add" in a column no control shows).
    std::set<std::string> OwnValuesWritten(const StepOutcome& step) const;
    // Whether the step left a row selected other than the one selected as
    // it began (a click on the row already selected shows nothing anew).
    bool SelectionMoved(const StepOutcome& step) const;
    // Whether a table binder's list has a row selected.
    bool RowSelected() const;
    void Problem(const std::string& problem);
    void ReadHeld();
    std::vector<MxSNMPRequest2Edits*> Binders() const;
    bool WindowOpen() const;
    // Now and then, before a step, a write pressed while another request is
    // out; true when one was played. It comes from a stream of its own: the
    // steps of the scenario are those it had without it.
    bool SecondPressBetweenSteps(TForm& view);
    // Now and then, before a step, another manager sets a setting the
    // window shows to another of its options at the switch, between the
    // window's read and the user's next press (from the stream of its own).
    void OtherManagerBetweenSteps(TForm& view, bool always = false);
    // Now and then, before a step, with a row selected in a window with
    // Edit or Delete, another manager changes the table's rows at the
    // switch (RowsUnderUser.h), the user reads again (Refresh or a poll) and
    // presses Edit or Delete: the row acted on is the one selected now.
    // True when played (from a stream of its own).
    bool RowsChangeBetweenSteps(TForm& view);
    // Each SET of the step at the row another manager removed while the
    // window listed it, unless the step makes a row.
    void RemovedRowWritten(const StepOutcome& step);
    template <class T> T& Pick(std::vector<T>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(*Stream)];
    }
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(*Stream); }

    std::mt19937_64 Random;
    // The stream of the presses while a request is out and of their moods.
    std::mt19937_64 Extra;
    // The stream of another manager's changes of a table's rows.
    std::mt19937_64 RowsStream;
    // The stream of the polls that meet time, and its seed.
    static constexpr uint64_t PollTimeStream = 0x7013C10CULL;
    std::mt19937_64 PollStream;
    // The row another manager removed from under the selection, and at which step.
    std::optional<RowsChange> Removed;
    int RemovedAt = 0;
    // The stream the current step draws from.
    std::mt19937_64* Stream = &Random;
    int Left;
    ScenarioAgent Agent;
    std::vector<TForm*> Views;
    ScenarioRules Rules{Views};
    std::shared_ptr<const AgentValues> Held;
    // What the switch held before each change it took, and what the user typed since.
    WriteHistory History{[this](const std::string& oid) { return Rules.WritesRowState(oid); }};
    // The last step that wrote or read the window's objects.
    int LastSync = 0;
    // A click back on the row whose write was out: the user changes the
    // row next and writes it again.
    bool BackOnRow = false;
    // The button to press again after a write whose read after it failed.
    std::string PressAgain;
    // The step from which the scenario owes that sequence, whether it has
    // played it, and the steps it spent on it.
    int AwayAndBackAt;
    bool AwayAndBackPlayed = false;
    int AwayAndBackTries = 0;
    // The writes whose replies are lost that the scenario still owes, from
    // which step, and the steps it spent on them.
    static constexpr int LosingWrites = 3;
    int LosingWritesLeft = LosingWrites;
    int LosingAt;
    int LosingTries = 0;
    // A row was clicked for the next of them.
    bool LosingEntryFresh = false;
    // The first change of a step that changes fields twice.
    std::string FirstChange;
    // The step that closed the window while its write was out, judged once
    // the window has gone.
    std::optional<StepOutcome> ClosedStep;
    vcl::testing::MessageBoxResponder Boxes;
    std::size_t BoxesBefore = 0;
    RequestTimeouts Timeouts;
    // Whether the fields of the view show what the window put there since
    // the last selection or read, no change of the user's.
    std::map<const TForm*, bool> Clean;
    // The window's last read failed (the agent refused it or did not
    // answer): a window may empty the entry of the selected row it could
    // not read, once it has said so.
    bool RowUnread = false;
    // A press came since the user last selected a row or let go of one: what
    // it left enabled (a Set greying itself until a row is chosen again) is
    // its table's to judge, not the lines for a selected row.
    bool PressedSinceSelection = false;
    // The dialogs open for a new row.
    std::set<const TForm*> NewRowDialogs;
    // Dialogs a read-only edit opened: pickers whose OK gives the edit a
    // value and writes nothing.
    std::set<const TForm*> PickerDialogs;
    bool OpeningPicker = false;
    // What the window's fields showed as it opened (field name and value).
    OpeningFields Opening;
    OpeningLook OpeningLooks;
    // The view where the step selected a row while a read ran.
    const TForm* Selected = nullptr;
    std::vector<std::string> Lines;
    std::vector<std::string> Found;
    int Number = 0;
    bool Stuck = false;
    // What the last step makes a user likely to do next.
    enum class FollowUp : uint8_t { None, ActOnRow, Write, Reopen };
    FollowUp Follows = FollowUp::None;
    // The button whose press opened the dialog of the last step on a row.
    std::string OpenedBy;
    // The last dialog opened was one of a new row.
    bool NewRowOpened = false;
    // The last dialog closed with a change of the user's neither written
    // nor read over.
    bool GaveUpChange = false;
    // The Delete to press again, and the steps left before it is pressed.
    TButton* DeleteAgain = nullptr;
    int DeleteAgainSteps = 0;
    // The last click opened a dialog.
    bool Opened = false;
    // The change being played is written at once.
    bool WritesChange = false;
    // What typing by the keyboard met during the step, told with its problems.
    std::vector<std::string> Untyped;
    // Questions are declined (a value tried in two spellings), or answered
    // going on (a write the user means).
    bool Declines = false;
    bool Accepts = false;
    // The dialog given up at the last step, judged again with the rest of
    // the step that opened it.
    std::optional<GivenUpDialog> GivenUp;
    // The requests of the step read from the log as they went (polls, a
    // value's spellings).
    std::vector<LoggedRequest> Stashed;
    // The clock the windows time their polls by: it moves only as the
    // scenario lets a period pass before each tick.
    guitest::DrivenPollClock PollClock;
};

} // namespace apptest
