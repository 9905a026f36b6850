#include "UserScenario.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <utility>

#include "ChoiceDialogs.h"
#include "KeyPresses.h"
#include "Spellings.h"
#include "TableJudge.h"
#include "TypedFields.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ScopeExit.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

// A subtree the agent holds nothing under, read to know that the agent has
// answered every request before it.
const char* const SettleSubtree = "1.3.6.1.4.1.99.98";
// A silent agent is given up at once (hundredths of a second).
constexpr int32_t SilentTimeout = 10;
// An agent that loses some replies only answers the rest at once, however
// loaded the machine: they come well within this.
constexpr int32_t LosingTimeout = 40;
// Longer than such a window waits for a lost reply by those time-outs.
constexpr int LosingWaitMs = 2000;
// Longer than a write and the read after it can take where a window sets a
// request's time-out of its own as it writes (5 s, tried twice, each).
constexpr int QuietMs = 30000;
// How long a view closed while its write was out is given to send what
// followed the write's reply.
constexpr int CloseSettleMs = 300;
// Texts no field of a number, an address or a name should take as they are.
const char* const BadTexts[] = {"", "15o0", "-", "99999999999", "a b", "0.0.0.300"};
// More boxes than this on one panel are a port list's.
constexpr std::size_t PortGridBoxes = 12;
// How often a write pressed while another request is out comes between two
// steps, in percent, and the seed of the stream it comes from.
constexpr int SecondPressPercent = 4;
// How often another manager changes a setting between two steps, in percent.
constexpr int OtherManagerPercent = 3;
// How often, with a row selected, the user writes a change of it and looks
// at another row and back while the write is out, in percent.
constexpr int AwayAndBackPercent = 6;
// How many steps a scenario spends at most on the sequence it owes (a row
// clicked for it, the sequence tried): a press may open a dialog instead.
constexpr int AwayAndBackTriesAtMost = 4;
constexpr uint64_t ExtraStream = 0x5EC0D9E55ULL;
// How many steps a scenario spends at most on the writes whose replies are
// lost (a row clicked for them, a press that opened a dialog).
constexpr int LosingTriesAtMost = 7;
// How often another manager changes a table's rows under the selected row
// between two steps, in percent, and the seed of the stream it comes from.
constexpr int RowsChangePercent = 4;
constexpr uint64_t RowsChangeStream = 0x0A3C5E17ULL;
// The buttons that write what the view shows, or delete its row, unless
// they open a dialog.
const std::initializer_list<const char*> WriteCaptions = {"Set",  "Apply",  "Set Checked", "OK",  "Add",
                                                          "Save", "Update", "Delete",      "Edit"};

std::string Unmarked(const std::string& caption) {
    std::string bare;
    for (char c : caption)
        if (c != '&')
            bare += c;
    return bare;
}

bool CaptionIn(const std::string& caption, std::initializer_list<const char*> names) {
    const std::string bare = Unmarked(caption);
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return bare == name; });
}

bool Actionable(const TControl* control) { return control->Showing() && control->Enabled(); }

template <class T> std::vector<T*> ActionableOf(TForm& view) {
    std::vector<T*> found;
    EachControl(view, [&](TControl& control) {
        if (auto* typed = dynamic_cast<T*>(&control); typed && Actionable(typed) && WindowOf(*typed) == &view)
            found.push_back(typed);
    });
    return found;
}

int AnswerOf(const std::string& button) {
    const std::pair<const char*, int> results[] = {{"Yes", mrYes},       {"No", mrNo},       {"OK", mrOk},
                                                   {"Cancel", mrCancel}, {"Abort", mrAbort}, {"Retry", mrRetry},
                                                   {"Ignore", mrIgnore}, {"Close", mrClose}};
    for (const auto& [name, result] : results)
        if (button == name)
            return result;
    return mrOk;
}

std::string InQuotes(const std::string& text) { return "\"" + text + "\""; }

// Whether the view has a button that writes the selected row (no Add, no
// Delete).
bool WritesARow(TForm& view) {
    const std::vector<TButton*> buttons = ActionableOf<TButton>(view);
    return std::any_of(buttons.begin(), buttons.end(), [](const TButton* button) {
        return CaptionIn(button->Caption(), WriteCaptions) && !CaptionIn(button->Caption(), {"Add", "Delete"});
    });
}

std::vector<std::pair<std::string, std::string>> ShownValues(const std::vector<ShownField>& fields) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const ShownField& field : fields)
        shown.emplace_back(field.field.name, field.value);
    return shown;
}

// The words without the times of day they give ("Receive at 20:51:00."):
// the clock is no part of what the window said.
std::string WithoutTimes(const std::string& words) {
    static const std::regex time("[0-9]{1,2}:[0-9]{2}:[0-9]{1,2}");
    return std::regex_replace(words, time, "");
}

// The words with the typed text, where they name it whole (not within a
// longer number or word), spelt as the plain text.
std::string Respelt(std::string words, const std::string& typed, const std::string& plain) {
    const auto inWord = [&](std::size_t at) {
        return at < words.size() && std::isalnum(static_cast<unsigned char>(words[at]));
    };
    for (std::size_t at = words.find(typed); at != std::string::npos && typed != plain; at = words.find(typed, at + 1))
        if (!(at > 0 && inWord(at - 1)) && !inWord(at + typed.size())) {
            words.replace(at, typed.size(), plain);
            at += plain.size() - 1;
        }
    return words;
}

// The box at the start of the field's line that says whether the field is
// written, the nearest one before it; none where the line has none.
TCheckBox* WriteBoxOf(const TControl& field) {
    TCheckBox* nearest = nullptr;
    const TWinControl* parent = field.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        auto* box = dynamic_cast<TCheckBox*>(parent->Controls(i));
        if (box && box->Caption() != "No Limit" && std::abs(box->Top() - field.Top()) <= 8 &&
            box->Left() < field.Left() && (!nearest || box->Left() > nearest->Left()))
            nearest = box;
    }
    return nearest;
}

// What the user calls the control: its caption, else the words the window
// shows for it, else the name the window gives it.
std::string UserNameOf(const TControl& control) {
    const bool field = dynamic_cast<const TEdit*>(&control) || dynamic_cast<const TComboBox*>(&control);
    if (std::string caption = control.Caption(); !field && !caption.empty())
        return caption;
    if (std::string words = FieldCaption(control); !words.empty())
        return words;
    return control.Name();
}

// A request as KSW_SCENARIO_TRACE shows it: its kind, a SET's every
// binding with its value, a read's first binding and how many more, and
// the agent's answer.
std::string Traced(const LoggedRequest& request) {
    std::string line = request.pdu;
    if (request.pdu == "set")
        for (const guitest::LoggedBinding& binding : request.bindings)
            line += " " + binding.Oid + " = " + guitest::ReadableValue(binding);
    else if (!request.bindings.empty()) {
        line += " " + request.bindings.front().Oid;
        if (request.bindings.size() > 1)
            line += " and " + std::to_string(request.bindings.size() - 1) + " more";
    }
    return line + ": " + request.errorStatus;
}

} // namespace

UserScenario::UserScenario(uint64_t seed, int steps, const ScenarioAgent& agent)
    : Random(seed), Extra(seed ^ ExtraStream), RowsStream(seed ^ RowsChangeStream), PollStream(seed ^ PollTimeStream),
      Left(steps), Agent(agent), AwayAndBackAt(std::uniform_int_distribution<int>(0, std::max(0, steps / 2))(Extra)),
      LosingAt(std::uniform_int_distribution<int>(0, std::max(0, steps / 3))(Extra)) {
    Rules.RowActionColumns = agent.rowActionColumns;
    Boxes.choose([this](const vcl::testing::MessageBoxRecord& box) {
        std::vector<std::string> buttons;
        for (std::size_t start = 0; start <= box.buttons.size();) {
            const std::size_t comma = std::min(box.buttons.find(',', start), box.buttons.size());
            buttons.push_back(box.buttons.substr(start, comma - start));
            start = comma + 1;
        }
        // A question asked while a value is tried in two spellings is
        // declined, so that both presses meet the same checks.
        return AnswerOf(Declines ? buttons.back() : Accepts ? buttons.front() : Pick(buttons));
    });
}

std::string UserScenario::Steps() const {
    std::string steps;
    for (const std::string& line : Lines)
        steps += line + "\n";
    return steps;
}

bool UserScenario::WindowOpen() const { return !Views.empty() && Views.front()->ModalResult() == mrNone; }

std::vector<MxSNMPRequest2Edits*> UserScenario::Binders() const { return BindersOf(Views); }

void UserScenario::Problem(const std::string& problem) {
    Lines.push_back("   PROBLEM: " + problem);
    Found.push_back("step " + std::to_string(Number) + ": " + problem);
}

void UserScenario::ReadHeld() {
    Held = std::make_shared<const AgentValues>(Agent.port, Rules.Subtrees());
    // The walk's own requests are no step's.
    Agent.log->SkipToEnd();
}

void UserScenario::Play(TForm& window) {
    Views = {&window};
    WaitQuiet(window, QuietMs);
    for (const ShownField& shown : ShownFields(Binders(), window)) {
        Opening.emplace(shown.field.name, shown.value);
        OpeningLooks.emplace(shown.field.name, std::make_pair(shown.value, shown.field.control->Enabled()));
    }
    const std::vector<LoggedRequest> opened = Agent.log->New();
    if (Agent.loaded &&
        std::none_of(opened.begin(), opened.end(), [](const LoggedRequest& request) { return request.pdu == "set"; }))
        Held = Agent.loaded;
    else
        ReadHeld();
    Clean[&window] = true;
    const TypingHand hand([this](TEdit* edit, const std::string& text) { TypeByHand(edit, text); });
    try {
        PlayIn(window);
    } catch (const std::exception& error) {
        // The window's loop would swallow it and keep the window open.
        Problem(std::string("the scenario itself failed: ") + error.what());
    }
}

void UserScenario::Gone() {
    if (!ClosedStep)
        return;
    // The agent answers the check's read after every request before it.
    AgentValues(Agent.port, {SettleSubtree});
    for (const LoggedRequest& request : Agent.log->New())
        if (request.pdu == "set" || request.community != CheckCommunity)
            ClosedStep->requests.push_back(request);
    for (const std::string& problem : Rules.ClosedDuringWrite(*ClosedStep, false))
        Problem(problem);
    ClosedStep.reset();
}

void UserScenario::PlayIn(TForm& view) {
    while (Left > 0 && !Stuck && WindowOpen() && view.ModalResult() == mrNone)
        Step(view);
}

void UserScenario::TypeByHand(TEdit* edit, const std::string& text) {
    const int roll = Roll(4);
    const bool tabbed =
        roll < 2 && Actionable(edit) && (roll == 0 ? vcl::testing::tabInto(edit) : vcl::testing::backTabInto(edit));
    if (!tabbed) {
        vcl::testing::typeOver(edit, text);
        vcl::testing::exitFocus(edit);
        return;
    }
    const std::string shown = edit->Text();
    // Backspace takes away the selected text: the edit is emptied.
    vcl::testing::typeText(edit, text.empty() ? "\b" : text);
    // Typing that went before or after the old value leaves the edit longer
    // than what was typed.
    if (!shown.empty() && edit->Text().size() > text.size())
        Untyped.push_back(std::string(roll == 0 ? "Tab" : "Shift+Tab") + " into " + InQuotes(UserNameOf(*edit)) +
                          " left its text " + InQuotes(shown) + " unselected: typing " + InQuotes(text) +
                          " over it gave " + InQuotes(edit->Text()));
    vcl::testing::exitFocus(edit);
}

bool UserScenario::LosingWriteBetweenSteps(TForm& view) {
    if (&view != Views.front() || LosingWritesLeft == 0 || Number < LosingAt || LosingTries >= LosingTriesAtMost)
        return false;
    std::vector<TButton*> writes = ActionableOf<TButton>(view);
    std::erase_if(writes, [](const TButton* button) {
        return !CaptionIn(button->Caption(), WriteCaptions) || CaptionIn(button->Caption(), {"Add", "Delete"});
    });
    if (writes.empty())
        return false;
    ++LosingTries;
    --Left;
    // A table's write acts on the row selected: a row is clicked first, and
    // again after a try that wrote nothing (the entry held a text no check
    // takes), as the user starts again from the row's own values.
    for (TListView* list : ActionableOf<TListView>(view)) {
        const int rows = list->Items()->Count();
        if ((list->Selected() && LosingEntryFresh) || rows == 0 || WindowOf(*list) != &view)
            continue;
        std::vector<Action> click;
        AddRowActions(click, view, list);
        StepOutcome step;
        Begin(step, view, AgentMood{}, click.front().text + ", to write it");
        step.selects = true;
        step.stopsReads = true;
        click.front().run(step);
        Finish(step);
        LosingEntryFresh = true;
        return true;
    }
    LosingEntryFresh = false;
    TButton* button = Pick(writes);
    // The agent loses the replies to the SETs once in a scenario, then
    // answers them and refuses the reads after them.
    const AgentMood mood =
        LosingWritesLeft == LosingWrites ? AgentMood{AgentMood::LostReplies, {}} : RefusingReadsMood(*Stream);
    std::vector<Action> press;
    AddPress(press, view, button, false);
    StepOutcome step;
    Begin(step, view, mood, "changed a field and " + press.front().text);
    // The user means to write: a question is answered going on.
    Accepts = true;
    const ScopeExit answers([this] { Accepts = false; });
    FirstChange.clear();
    ChangeAField(step, view, "");
    press.front().run(step);
    Finish(step);
    if (Opened)
        return true;
    // A write sent is one of them, whether its replies were lost or came
    // late (a window that waits longer by a time-out of its own).
    const bool sent = std::any_of(step.requests.begin(), step.requests.end(), [](const LoggedRequest& request) {
        return request.pdu == "set" && !request.Refused();
    });
    const bool readFailed = std::any_of(step.requests.begin(), step.requests.end(), [](const LoggedRequest& request) {
        return request.pdu != "set" && request.Refused();
    });
    if (!sent)
        return true;
    --LosingWritesLeft;
    // A write answered whose read after it failed: the user presses the
    // button again, which decides by what the switch holds now.
    if (readFailed)
        PressAgain = Unmarked(button->Caption());
    return true;
}

bool UserScenario::PressAgainAfterFailedRead(TForm& view) {
    const std::string caption = std::exchange(PressAgain, {});
    if (caption.empty() || &view != Views.front())
        return false;
    std::vector<Action> presses;
    for (TButton* button : ActionableOf<TButton>(view))
        if (Unmarked(button->Caption()) == caption)
            AddPress(presses, view, button, false);
    if (presses.empty())
        return false;
    if (Roll(2) == 0)
        OtherManagerBetweenSteps(view, true);
    --Left;
    StepOutcome step;
    Begin(step, view, AgentMood{}, presses.front().text + " again");
    Accepts = true;
    const ScopeExit answers([this] { Accepts = false; });
    presses.front().run(step);
    Finish(step);
    return true;
}

void UserScenario::Begin(StepOutcome& step, TForm& view, const AgentMood& mood, const std::string& text) {
    step = StepOutcome{};
    step.view = &view;
    step.mood = mood;
    const std::string where = &view == Views.front() ? "" : "[dialog " + InQuotes(view.Caption()) + "] ";
    Lines.push_back(std::to_string(++Number) + ". " + where + text + "; the agent " + mood.Text());
    // A scenario that hangs prints no failure: KSW_SCENARIO_TRACE shows each
    // step as it begins.
    if (std::getenv("KSW_SCENARIO_TRACE"))
        std::fprintf(stderr, "%s\n", Lines.back().c_str());
    for (const TForm* shown : Views)
        BlankStatusLines(*shown);
    BoxesBefore = Boxes.boxes().size();
    Snapshot(step, view);
    Agent.moods->Set(mood);
    if (mood.kind == AgentMood::Silent)
        Timeouts.Change(Binders(), [](int32_t) { return SilentTimeout; });
    else if (mood.LosesReplies())
        Timeouts.Change(Binders(), [](int32_t) { return LosingTimeout; });
    // A late or held reply comes within the request's own time-out.
    if (mood.kind == AgentMood::Late || mood.kind == AgentMood::Held)
        Timeouts.Change(Binders(), [](int32_t timeout) { return std::max(timeout, LateTimeout); });
}

void UserScenario::Snapshot(StepOutcome& step, TForm& view) {
    const std::vector<MxSNMPRequest2Edits*> binders = Binders();
    for (MxSNMPRequest2Edits* binder : binders) {
        if (binder->Request.VarList.IsTable())
            step.entryKeys[binder] = EntryKeys(*binder);
        if (binder->Request.VarList.IsTable() && binder->ListView)
            step.selected[binder] =
                binder->ListView->Selected() ? RowCells(*binder->ListView->Selected()) : std::vector<std::string>{};
    }
    step.before = ShownOn(view);
    for (const TForm* shown : Views)
        EachControl(*shown, [&](TControl& control) {
            const auto* radio = dynamic_cast<const TRadioButton*>(&control);
            const auto* box = dynamic_cast<const TCheckBox*>(&control);
            if (((radio && radio->Checked()) || (box && box->Checked())) && InView(control))
                step.ticked.insert(control.Caption());
            if (const auto* combo = dynamic_cast<const TComboBox*>(&control); combo && InView(control))
                step.chosen.insert(combo->Text());
            if (auto* list = dynamic_cast<TListView*>(&control); list && list->Showing())
                for (int row = 0; row < list->Items()->Count(); ++row)
                    for (const std::string& cell : RowCells(*list->Items()->Item(row)))
                        step.listed.insert(cell);
        });
}

std::vector<ShownField> UserScenario::ShownOn(TForm& view) const {
    const std::vector<MxSNMPRequest2Edits*> binders = Binders();
    std::vector<ShownField> shown = ShownFields(binders, *Views.front());
    if (&view != Views.front()) {
        std::vector<ShownField> dialog = ShownFields(binders, view);
        shown.insert(shown.end(), dialog.begin(), dialog.end());
    }
    return shown;
}

void UserScenario::Finish(StepOutcome& step) {
    // Replies the step held and did not let go of (its sequence ended early) go out now.
    if (step.mood.kind == AgentMood::Held)
        Agent.moods->EndHold();
    // A window that waits for a lost reply by a time-out of its own is not
    // waited for as long as for a silent agent: its replies come late.
    const bool losesSome = step.mood.LosesReplies() && step.mood.kind != AgentMood::Silent;
    bool quiet = WaitQuiet(*Views.front(), losesSome ? LosingWaitMs : QuietMs);
    // A window that waits longer than a silent agent's shortened wait by a
    // time-out of its own (a slow write under a progress dialog) gets the
    // replies late instead: the step is one of a late agent.
    if (!quiet && step.mood.LosesReplies()) {
        Agent.moods->EndHold();
        step.mood.kind = AgentMood::Slow;
        Lines.back() += " (the window waited longer: its replies came late)";
        quiet = WaitQuiet(*Views.front(), QuietMs);
    }
    if (!quiet) {
        Problem("the window's requests did not end");
        Stuck = true;
    }
    Agent.moods->EndHold();
    Timeouts.Restore(Binders());
    Agent.moods->Set(AgentMood{});
    WaitQuiet(*Views.front(), QuietMs);
    // A view closed while its write was out waits for nothing the check
    // sees: the agent's own answer to a read of the check's comes after
    // every reply it kept, and the window's next stage has had its turn.
    if (step.closedWhileOut) {
        AgentValues(Agent.port, {SettleSubtree});
        vcl::testing::waitUntil([] { return false; }, CloseSettleMs);
        WaitQuiet(*Views.front(), QuietMs);
        AgentValues(Agent.port, {SettleSubtree});
    }
    // The replies a silent agent kept go out as the hold ends, after the
    // window has given them up: a read of the check's own, which the agent
    // answers after them, waits until they are in its log.
    if (step.mood.LosesReplies())
        AgentValues(Agent.port, {SettleSubtree});
    // The check's own reads of what the agent holds are no requests of the window.
    step.requests = std::exchange(Stashed, {});
    const std::vector<LoggedRequest> logged = Agent.log->New();
    step.requests.insert(step.requests.end(), logged.begin(), logged.end());
    std::erase_if(step.requests, [](const LoggedRequest& request) {
        return request.pdu != "set" && request.community == CheckCommunity;
    });
    if (std::getenv("KSW_SCENARIO_TRACE"))
        for (const LoggedRequest& request : step.requests)
            std::fprintf(stderr, "   %s\n", Traced(request).c_str());
    const auto& boxes = Boxes.boxes();
    step.boxes.assign(boxes.begin() + static_cast<long>(std::min(BoxesBefore, boxes.size())), boxes.end());
    for (const auto& box : step.boxes)
        Lines.back() += "; box " + InQuotes(box.text) + " (" + box.buttons + ") answered " + std::to_string(box.answer);
    for (const TForm* shown : Views)
        if (shown->ModalResult() == mrNone || shown == step.view)
            step.status += (step.status.empty() ? "" : " | ") + StatusLines(*shown);
    step.closedView = step.view != Views.front() && step.view->ModalResult() != mrNone;
    Check(step);
}

std::set<std::string> UserScenario::OwnValuesWritten(const StepOutcome& step) const {
    std::set<std::string> oids;
    if (Agent.table)
        for (const std::string& caption : step.pressed)
            oids.merge(Agent.table->OwnValuesWritten(caption));
    return oids;
}

void UserScenario::Check(StepOutcome& step) {
    const auto report = [this](const std::vector<std::string>& problems) {
        for (const std::string& problem : problems)
            Problem(problem);
    };
    report(std::exchange(Untyped, {}));
    JudgeGivenUp(step);
    // A view closed while its write was out may have let go of its
    // binders: what it sent is judged by what the user changed and what the
    // switch held.
    const bool gone = step.closedWhileOut && (!WindowOpen() || step.view->ModalResult() != mrNone);
    if (!gone) {
        report(Rules.Writes(step, *Held));
        report(Rules.RowStatesWritten(step, *Held));
        report(Rules.HiddenWritten(step, *Held, OwnValuesWritten(step)));
        report(Rules.WritesAtSelectedRow(step, *Held));
        report(Rules.PressesAnswered(step));
        report(ScenarioRules::ObjectsNamed(step));
    }
    if (WindowOpen())
        report(Rules.NoFalseNumbers(step, *Views.front(), *Held));
    // A window whose last read went unanswered, as the user was told, shows
    // what it knew: the user presses on what they see, not knowing better.
    if (!RowUnread)
        report(History.PutBack(step, *Held, Number));
    RemovedRowWritten(step);
    report(Rules.Told(step));
    report(Rules.RefusalKeepsDialog(step));
    report(Rules.FreedByStop(step));
    // A window's table speaks of one press at a time (its check plays what a
    // press while a read runs says).
    if (Agent.table && !step.button.empty() && !step.whileOut)
        report(JudgeByTable(*Agent.table, step, step.view != Views.front(), Held.get()));
    const bool written = std::any_of(step.requests.begin(), step.requests.end(), [](const LoggedRequest& request) {
        return request.pdu == "set" && !request.Refused();
    });
    if (written) {
        const std::shared_ptr<const AgentValues> before = Held;
        ReadHeld();
        History.Took(step, *before, *Held, Number);
    }
    if (WindowOpen() && !Stuck)
        report(Rules.ListsReadWhole(step, *Held));
    const bool read = std::any_of(step.requests.begin(), step.requests.end(), [this](const LoggedRequest& request) {
        return request.pdu != "set" && Rules.IsWindows(request);
    });
    // The read after a write whose replies were lost is answered.
    if (read)
        RowUnread = !step.mood.Answers() && step.mood.kind != AgentMood::LostReplies;
    if (read && (step.mood.Answers() || step.mood.kind == AgentMood::LostReplies))
        History.Read(step);
    if (step.closedWhileOut && WindowOpen() && step.view->ModalResult() == mrNone)
        report(Rules.ClosedDuringWrite(step, true));
    else if (step.closedWhileOut)
        ClosedStep = step;
    const bool sent = std::any_of(step.requests.begin(), step.requests.end(),
                                  [](const LoggedRequest& request) { return request.pdu == "set"; });
    if (read || sent)
        LastSync = Number;
    if (!WindowOpen() || Stuck)
        return;
    // A press that changed the entry without reading (Check All, Clear
    // Checks) leaves it showing the user's choice, no longer the row's.
    if (!read && !step.button.empty() && step.view->ModalResult() == mrNone) {
        const std::vector<ShownField> after = ShownOn(*step.view);
        // The user's choice, as a press that writes nothing makes it.
        if (!sent)
            History.Typed(step.before, after, Number);
        if (ShownValues(after) != ShownValues(step.before))
            Clean[step.view] = false;
    }
    for (TForm* view : Views) {
        // A dialog of a new row shows the row's presets and what the user
        // typed, not the agent's values nor the selected row's.
        if (view->ModalResult() != mrNone || NewRowDialogs.contains(view))
            continue;
        report(Rules.ReadShown(step, *view, *Held, Opening));
        report(Rules.WrittenShown(step, *view, *Held, Opening));
        report(Rules.LetGoEntry(step, *view, Opening));
        // A read of the fields' own objects, or another row the user
        // selected, shows what the window holds; a change the user left in
        // a field stays over a read of other objects (a row's counters).
        const bool fieldsRead =
            std::any_of(step.requests.begin(), step.requests.end(),
                        [&](const LoggedRequest& request) { return Rules.ReadsFieldsShownIn(request, *view); });
        if (!step.changedAfterSelecting && (fieldsRead || (step.selects && SelectionMoved(step))))
            Clean[view] = true;
        if (Clean[view]) {
            report(Rules.SelectedRowShown(*view, RowUnread));
            report(Rules.UnnamedNotTicked(*view));
        }
        if (view == Views.front())
            report(Rules.LookAsOpened(*view, OpeningLooks));
    }
    // A row whose read failed may leave its writes greyed: the table's lines
    // speak of rows the window has read, and of the steps from a selection up
    // to the next press.
    if (step.selects && !step.otherRows)
        PressedSinceSelection = false;
    if (!step.button.empty())
        PressedSinceSelection = true;
    if (Agent.table && Views.size() == 1 && step.mood.Answers() && step.boxes.empty() && !step.closedWhileOut &&
        !RowUnread && !PressedSinceSelection)
        report(JudgeRowStates(*Agent.table, *Views.front(), step.letsGo));
    // A table window shows the selected row anew as the user selects it,
    // and as the read after a write lists it again.
    const bool wroteAndRead = read && std::any_of(step.requests.begin(), step.requests.end(),
                                                  [](const LoggedRequest& request) { return request.pdu == "set"; });
    report(Rules.NoLimitBoxes((step.selects && SelectionMoved(step)) || (wroteAndRead && RowSelected())));
}

bool UserScenario::RowSelected() const {
    const std::vector<MxSNMPRequest2Edits*> binders = Binders();
    return std::any_of(binders.begin(), binders.end(), [](const MxSNMPRequest2Edits* binder) {
        return binder->Request.VarList.IsTable() && binder->ListView && binder->ListView->Selected();
    });
}

bool UserScenario::SelectionMoved(const StepOutcome& step) const {
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const auto before = step.selected.find(binder);
        if (before == step.selected.end())
            continue;
        TListItem* now = binder->ListView->Selected();
        if (now && RowCells(*now) != before->second)
            return true;
    }
    return false;
}

bool UserScenario::SecondPressBetweenSteps(TForm& view) {
    if (PickerDialogs.contains(&view))
        return false;
    const int roll = std::uniform_int_distribution<int>(0, 99)(Extra);
    const std::vector<TListView*> lists = ActionableOf<TListView>(view);
    // With a row selected, the user changes it, writes it and, while the
    // write is out, looks at another row and comes back to change it again;
    // once in every scenario where the window offers it.
    const bool rowSelected = std::any_of(
        lists.begin(), lists.end(), [](TListView* list) { return list->Selected() && list->Items()->Count() > 1; });
    const bool awayAndBack =
        rowSelected && ((roll >= SecondPressPercent && roll < SecondPressPercent + AwayAndBackPercent) ||
                        (AwayAndBackOwed(view) && !ValidChanges(view).empty()));
    if (roll >= SecondPressPercent && !awayAndBack)
        return false;
    std::vector<Action> presses;
    for (TButton* button : ActionableOf<TButton>(view))
        if (CaptionIn(button->Caption(), WriteCaptions) &&
            !(awayAndBack && CaptionIn(button->Caption(), {"Add", "Delete"})))
            AddSecondPress(presses, view, button, awayAndBack);
    if (presses.empty())
        return false;
    Stream = &Extra;
    const ScopeExit scenariosOwn([this] { Stream = &Random; });
    Action& action = Pick(presses);
    if (awayAndBack)
        ++AwayAndBackTries;
    StepOutcome step;
    Begin(step, view, *action.mood, action.text);
    action.run(step);
    Finish(step);
    if (BackOnRow)
        Follows = FollowUp::ActOnRow;
    return true;
}

void UserScenario::OtherManagerBetweenSteps(TForm& view, bool always) {
    if (&view != Views.front() || (std::uniform_int_distribution<int>(0, 99)(Extra) >= OtherManagerPercent && !always))
        return;
    std::vector<std::pair<std::string, AgentChange>> changes;
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        if (vars.IsTable())
            continue;
        for (const ShownField& shown : ShownFields({binder}, view)) {
            const MxSNMPVarDef& def = *vars.GetVar(shown.field.var);
            const std::string oid = shown.field.oid + ".0";
            const HeldValue* held = Held->Find(oid);
            if (!def.Options || def.Options->GetCount() < 2 || !held || held->type != "INTEGER" ||
                !shown.field.control->Enabled())
                continue;
            const int at = def.Options->IndexOfValue(held->value);
            if (at >= 0)
                changes.push_back(
                    {shown.field.name, {oid, 'i', def.Options->GetItem((at + 1) % def.Options->GetCount()).ValueText}});
        }
    }
    if (changes.empty())
        return;
    const auto& [name, change] = changes[std::uniform_int_distribution<std::size_t>(0, changes.size() - 1)(Extra)];
    const HeldValue before = *Held->Find(change.oid);
    const bool taken = !ChangeAgent(Agent.port, {change}).empty();
    // The other manager's requests are none of the window's.
    Agent.log->SkipToEnd();
    if (!taken)
        return;
    ReadHeld();
    if (const HeldValue* now = Held->Find(change.oid))
        History.Replaced(change.oid, before, *now, Number, "another manager's write");
    Lines.push_back("   another manager set " + InQuotes(name) + " (" + change.oid + ") to " + change.value +
                    " at the switch");
    if (Follows == FollowUp::None)
        Follows = FollowUp::Write;
}

bool UserScenario::RowsChangeBetweenSteps(TForm& view) {
    if (&view != Views.front() || std::uniform_int_distribution<int>(0, 99)(RowsStream) >= RowsChangePercent)
        return false;
    std::vector<TButton*> actOnRow;
    TButton* refresh = nullptr;
    for (TButton* button : ActionableOf<TButton>(view)) {
        if (CaptionIn(button->Caption(), {"Edit", "Delete"}))
            actOnRow.push_back(button);
        if (CaptionIn(button->Caption(), {"Refresh", "Get", "Refresh All"}))
            refresh = button;
    }
    const bool polls = !RunningTimers(view).empty();
    if (actOnRow.empty() || (!refresh && !polls))
        return false;
    std::optional<RowsChange> change;
    for (MxSNMPRequest2Edits* binder : Binders())
        if (binder->Request.VarList.IsTable() && binder->ListView && Actionable(binder->ListView) &&
            WindowOf(*binder->ListView) == &view && !change)
            change = ChangeOfRows(*binder, *Held, RowsStream);
    if (!change)
        return false;
    Agent.moods->Faults(change->lines);
    ReadHeld();
    Agent.moods->Faults({});
    if (!change->removed.empty()) {
        Removed = change;
        RemovedAt = Number;
    }
    Lines.push_back("   another manager " + change->text + " at the switch");
    if (std::getenv("KSW_SCENARIO_TRACE"))
        std::fprintf(stderr, "%s\n", Lines.back().c_str());
    // The user reads again, by Refresh or by waiting for a poll.
    StepOutcome read;
    const bool byRefresh = refresh && (!polls || std::uniform_int_distribution<int>(0, 1)(RowsStream) == 0);
    Begin(read, view, AgentMood{},
          byRefresh ? "pressed " + InQuotes(Unmarked(refresh->Caption())) : "waited for a poll");
    if (byRefresh) {
        read.button = Unmarked(refresh->Caption());
        Click(read, [refresh] { vcl::testing::click(refresh); });
    } else
        TickPolls(view, PollPeriod(view));
    Finish(read);
    if (!WindowOpen() || Stuck || view.ModalResult() != mrNone)
        return true;
    // Then Edit or Delete, on whatever row the window shows selected now.
    std::vector<Action> presses;
    for (TButton* button : actOnRow)
        if (Actionable(button))
            AddPress(presses, view, button, false);
    if (presses.empty())
        return true;
    Action& press = presses[std::uniform_int_distribution<std::size_t>(0, presses.size() - 1)(RowsStream)];
    StepOutcome step;
    Begin(step, view, AgentMood{}, press.text);
    press.run(step);
    Finish(step);
    return true;
}

void UserScenario::RemovedRowWritten(const StepOutcome& step) {
    if (!Removed || step.adds)
        return;
    // A row made at its place since (by the user, or by another manager) is
    // another row.
    const auto& held = Held->All();
    for (auto cell = held.lower_bound(Removed->entry + ".");
         cell != held.end() && cell->first.starts_with(Removed->entry + "."); ++cell)
        if (CellOfRow(cell->first, Removed->entry, Removed->removed)) {
            Removed.reset();
            return;
        }
    for (const LoggedRequest& request : step.requests)
        for (const guitest::LoggedBinding& binding : request.bindings)
            if (request.pdu == "set" && CellOfRow(binding.Oid, Removed->entry, Removed->removed))
                Problem("a SET writes " + binding.Oid + " at the row another manager removed before step " +
                        std::to_string(RemovedAt + 1) + ", which the window no longer lists");
}

void UserScenario::Step(TForm& view) {
    if (PressAgainAfterFailedRead(view) || LosingWriteBetweenSteps(view))
        return;
    OtherManagerBetweenSteps(view);
    if (RowsChangeBetweenSteps(view) || SecondPressBetweenSteps(view) || PollsMeetTimeBetweenSteps(view))
        return;
    std::vector<Action> actions = DeleteAgainActions(view);
    if (actions.empty())
        actions = RowForAwayAndBack(view);
    // A user who selected a row mostly acts on it next, one who changed a
    // field writes it half the time.
    const FollowUp follows = actions.empty() ? std::exchange(Follows, FollowUp::None) : FollowUp::None;
    // One who closed a dialog opens it again half the time, and always
    // after giving up a change in it: it shows the row anew, nothing of
    // what was given up.
    if (follows == FollowUp::Reopen && (Roll(2) == 0 || GaveUpChange))
        for (TButton* button : ActionableOf<TButton>(view))
            if (Unmarked(button->Caption()) == OpenedBy)
                AddPress(actions, view, button, false);
    const bool acts = follows == FollowUp::ActOnRow || follows == FollowUp::Write;
    // One who came back to a row whose write was out changes it and writes again.
    const bool backOnRow = std::exchange(BackOnRow, false) && follows == FollowUp::ActOnRow;
    const bool followsUp = acts && (backOnRow || Roll(follows == FollowUp::Write ? 2 : 3) != 0);
    // A new row is no act on the selected one.
    const bool front = &view == Views.front();
    if (followsUp)
        for (TButton* button : ActionableOf<TButton>(view))
            if (CaptionIn(button->Caption(), {"Set", "Edit", "Apply", "Set Checked", "OK"}) ||
                (CaptionIn(button->Caption(), {"Add"}) && !(front && follows == FollowUp::ActOnRow)) ||
                (CaptionIn(button->Caption(), {"Delete"}) && front))
                AddPress(actions, view, button, false);
    // Half of those change the selected row first, and all in a dialog
    // opened on a row: the write then carries the row's own values and the
    // change, at the row selected.
    if (followsUp && follows == FollowUp::ActOnRow && (backOnRow || &view != Views.front() || Roll(2) == 0))
        actions = ChangeThenWriteActions(view, actions);
    // One who did not act on the row often looks at another row next, and
    // one who did not write a change always, comparing them: whatever the
    // row before or the change left in a field (a box ticked) shows then.
    if (acts && !followsUp && (follows == FollowUp::Write || Roll(2) == 0)) {
        for (TListView* list : ActionableOf<TListView>(view))
            AddRowActions(actions, view, list);
        std::erase_if(actions, [](const Action& action) { return action.text.rfind("let go", 0) == 0; });
    }
    if (actions.empty())
        actions = ActionsIn(view);
    if (actions.empty()) {
        // A dialog that offers nothing (a progress shown for a while) is
        // closed; a window that offers nothing ends the scenario.
        if (&view != Views.front())
            view.Close();
        else
            Left = 0;
        return;
    }
    --Left;
    Action& action = Pick(actions);
    // The write of what the user has just changed is refused more often
    // than other steps: only a refusal shows whether the window then shows
    // what the agent kept rather than what the user typed.
    const bool refuseChange =
        !action.mood && followsUp && (follows == FollowUp::Write || action.changes) && Roll(2) == 0;
    StepOutcome step;
    Begin(step, view,
          action.mood    ? *action.mood
          : refuseChange ? RefusingSetsMood(Random)
                         : RandomMood(Random),
          action.text);
    Selected = nullptr;
    step.changes = action.changes;
    step.selects = action.selects;
    if (action.changes)
        Clean[&view] = false;
    step.stopsReads = action.selects;
    OpenedBy.clear();
    const std::vector<ShownField> shownBefore = step.before;
    action.run(step);
    if (action.changes && step.button.empty())
        History.Typed(shownBefore, ShownOn(view), Number);
    Finish(step);
    Follows = action.changes                           ? FollowUp::Write
              : action.selects && SelectionMoved(step) ? FollowUp::ActOnRow
              : !OpenedBy.empty()                      ? FollowUp::Reopen
                                                       : FollowUp::None;
    if (Selected == &view && !Stuck && WindowOpen() && view.ModalResult() == mrNone)
        SelectedDuringRead(view);
}

void UserScenario::SelectedDuringRead(TForm& view) {
    for (MxSNMPRequest2Edits* binder : Binders()) {
        TListView* list = binder->ListView;
        if (!list || !list->Selected() || WindowOf(*list) != &view || !list->Showing())
            continue;
        const int row = list->Selected()->Index();
        const auto enabled = [&] {
            std::vector<std::pair<std::string, bool>> states;
            for (const ShownField& shown : ShownFields({binder}, view))
                states.emplace_back(shown.field.name, shown.field.control->Enabled());
            return states;
        };
        const auto during = enabled();
        StepOutcome again;
        Begin(again, view, AgentMood{}, "let go of the row and clicked it again, to compare its fields");
        again.stopsReads = true;
        if (!vcl::testing::clickBelowRows(list))
            vcl::testing::clickRow(list, row, ssCtrl);
        if (row < list->Items()->Count())
            vcl::testing::clickRow(list, row);
        Finish(again);
        if (enabled() != during)
            for (std::size_t i = 0; i < during.size() && i < enabled().size(); ++i)
                if (during[i].second != enabled()[i].second)
                    Problem("with row " + std::to_string(row + 1) + " selected while the list was read, " +
                            InQuotes(during[i].first) + " was " + (during[i].second ? "enabled" : "disabled") +
                            "; selected again it is " + (enabled()[i].second ? "enabled" : "disabled"));
    }
}

std::vector<UserScenario::Action> UserScenario::DeleteAgainActions(TForm& view) {
    std::vector<Action> actions;
    if (DeleteAgainSteps == 0 || &view != Views.front())
        return actions;
    // A window may grey Delete until a row is selected: the click gives it back.
    if (--DeleteAgainSteps == 1) {
        for (TListView* list : ActionableOf<TListView>(view))
            AddRowActions(actions, view, list);
        std::erase_if(actions, [](const Action& action) { return action.text.rfind("clicked row", 0) != 0; });
        if (actions.empty())
            DeleteAgainSteps = 0;
        return actions;
    }
    const std::vector<TButton*> buttons = ActionableOf<TButton>(view);
    if (std::find(buttons.begin(), buttons.end(), DeleteAgain) != buttons.end())
        AddPress(actions, view, DeleteAgain, false);
    return actions;
}

std::vector<TCheckBox*> UserScenario::BoxesToTick(TForm& view) {
    // The boxes of a port list (a grid of many on one panel) count as one
    // box: the window's own boxes ("No Limit", a week day) are as likely as
    // a port.
    std::vector<std::pair<const TWinControl*, std::vector<TCheckBox*>>> byParent;
    for (TCheckBox* box : ActionableOf<TCheckBox>(view)) {
        auto group = std::find_if(byParent.begin(), byParent.end(),
                                  [box](const auto& entry) { return entry.first == box->Parent(); });
        if (group == byParent.end())
            group = byParent.emplace(byParent.end(), box->Parent(), std::vector<TCheckBox*>{});
        group->second.push_back(box);
    }
    std::vector<TCheckBox*> boxes;
    for (auto& [parent, siblings] : byParent) {
        if (siblings.size() > PortGridBoxes)
            boxes.push_back(Pick(siblings));
        else
            boxes.insert(boxes.end(), siblings.begin(), siblings.end());
    }
    return boxes;
}

void UserScenario::AddTickActions(std::vector<Action>& actions, TForm& view) {
    for (TCheckBox* box : BoxesToTick(view))
        actions.push_back({(box->Checked() ? "unticked " : "ticked ") + InQuotes(UserNameOf(*box)), std::nullopt, true,
                           false, [this, box](StepOutcome&) { TickByHand(*box); }});
}

std::vector<UserScenario::Action> UserScenario::ActionsIn(TForm& view) {
    // Each kind of action is as likely as the window allows, however many
    // controls of the kind it has (a port picker has hundreds of boxes).
    std::vector<std::pair<int, std::vector<Action>>> kinds(7);
    kinds[0].first = 14;
    for (TListView* list : ActionableOf<TListView>(view))
        AddRowActions(kinds[0].second, view, list);
    kinds[1].first = 20;
    AddFieldActions(kinds[1].second, view);
    kinds[2].first = 8;
    AddTickActions(kinds[2].second, view);
    for (TRadioButton* radio : ActionableOf<TRadioButton>(view))
        if (!radio->Checked())
            kinds[2].second.push_back({"chose " + InQuotes(UserNameOf(*radio)), std::nullopt, true, false,
                                       [radio](StepOutcome&) { vcl::testing::click(radio); }});
    kinds[3].first = 4;
    AddTabActions(kinds[3].second, view);
    kinds[4].first = 36;
    AddEditClicks(kinds[4].second, view);
    kinds[5].first = 2;
    // The window's own Close ends the scenario: seldom chosen, and not
    // before the write again after a click away and back, where owed.
    const bool closable = !AwayAndBackOffered(view);
    for (TButton* button : ActionableOf<TButton>(view)) {
        const bool closes = CaptionIn(button->Caption(), {"Close", "Cancel", "Exit", "Quit"});
        if (closes && &view == Views.front() && !closable)
            continue;
        AddPress(kinds[closes && &view == Views.front() ? 5 : 4].second, view, button, closes);
    }
    kinds[6].first = 8;
    for (TButton* button : ActionableOf<TButton>(view))
        if (CaptionIn(button->Caption(), {"Refresh", "Get", "Refresh All"}))
            AddReadAction(kinds[6].second, view, button);
    // A user of a window that polls mostly watches its polls.
    kinds.emplace_back(24, std::vector<Action>{});
    AddPollAction(kinds.back().second, view);
    kinds.emplace_back(6, std::vector<Action>{});
    AddSpellingActions(kinds.back().second, view);
    kinds.emplace_back(12, std::vector<Action>{});
    AddGiveUpActions(kinds.back().second, view);
    int total = 0;
    for (const auto& [weight, actions] : kinds)
        total += actions.empty() ? 0 : weight;
    if (total == 0)
        return {};
    int roll = Roll(total);
    for (auto& [weight, actions] : kinds) {
        if (actions.empty())
            continue;
        if (roll < weight)
            return std::move(actions);
        roll -= weight;
    }
    return {};
}

void UserScenario::AddRowActions(std::vector<Action>& actions, TForm& view, TListView* list) {
    const int rows = list->Items()->Count();
    if (rows == 0)
        return;
    const std::size_t first = actions.size();
    // Another row than the one selected, where the list has one.
    const int selectedRow = list->Selected() && rows > 1 ? list->Selected()->Index() : -1;
    int row = Roll(selectedRow >= 0 ? rows - 1 : rows);
    if (selectedRow >= 0 && row >= selectedRow)
        ++row;
    const std::string name = InQuotes(list->Items()->Item(row)->Caption());
    actions.push_back(
        {"clicked row " + std::to_string(row + 1) + " (" + name + ")", std::nullopt, false, true,
         [this, list, row](StepOutcome& step) { Click(step, [list, row] { vcl::testing::clickRow(list, row); }); }});
    actions.push_back({"double-clicked row " + std::to_string(row + 1) + " (" + name + ")", std::nullopt, false, true,
                       [this, list, row](StepOutcome& step) {
                           vcl::testing::clickRow(list, row);
                           Click(step, [list] { vcl::testing::doubleClick(list); });
                       }});
    // A keyboard user moves to the next row (the one before, from the last)
    // with the arrow keys: the row chosen so is judged as a clicked one.
    if (TListItem* selected = list->Selected(); selected && rows > 1) {
        const bool down = selected->Index() + 1 < rows;
        actions.push_back({std::string("pressed ") + (down ? "Down" : "Up") + " in the list from row " +
                               std::to_string(selected->Index() + 1),
                           std::nullopt, false, true, [this, list, down](StepOutcome& step) {
                               Click(step, [list, down] { vcl::testing::pressKey(list, down ? VK_DOWN : VK_UP); });
                           }});
    }
    if (TListItem* selected = list->Selected())
        actions.push_back(
            {"let go of row " + InQuotes(selected->Caption()), std::nullopt, false, true, [list](StepOutcome& step) {
                 step.letsGo = true;
                 if (!vcl::testing::clickBelowRows(list) && list->Selected())
                     vcl::testing::clickRow(list, list->Selected()->Index(), ssCtrl);
             }});
    const std::vector<MxSNMPRequest2Edits*> binders = Binders();
    if (std::any_of(binders.begin(), binders.end(), [list](const auto* binder) { return binder->ListView == list; }))
        return;
    for (std::size_t i = first; i < actions.size(); ++i)
        actions[i].run = [run = std::move(actions[i].run)](StepOutcome& step) {
            step.otherRows = true;
            run(step);
        };
    (void)view;
}

void UserScenario::TickWriteBox(TControl& field) {
    TCheckBox* box = WritesChange ? WriteBoxOf(field) : nullptr;
    if (!box || !Actionable(box) || box->Checked())
        return;
    TickByHand(*box);
    Lines.back() += " (ticked the box of " + InQuotes(UserNameOf(field)) + ")";
}

void UserScenario::AddFieldActions(std::vector<Action>& actions, TForm& view) {
    // A box beside a field ("No Limit") changes what the field stands for.
    AddTickActions(actions, view);
    std::vector<std::string> notDriven;
    for (TypedField& field : TypedFieldsOf(Binders(), view, notDriven))
        actions.push_back({"changed " + InQuotes(field.name), std::nullopt, true, false, [this, field](StepOutcome&) {
                               TickWriteBox(*field.control);
                               if (field.change())
                                   Lines.back() += " to " + InQuotes(*field.typed);
                               else
                                   Lines.back() += " (it has no other value)";
                           }});
    for (TEdit* edit : ActionableOf<TEdit>(view)) {
        if (edit->ReadOnly())
            continue;
        const std::string text = BadTexts[Roll(static_cast<int>(std::size(BadTexts)))];
        actions.push_back({"typed " + InQuotes(text) + " into " + InQuotes(UserNameOf(*edit)), std::nullopt, true,
                           false, [this, edit, text](StepOutcome&) {
                               TickWriteBox(*edit);
                               TypeInto(edit, text);
                           }});
    }
    // A keyboard user reaches an edit with Tab and types over its value:
    // Tab selects the whole text, so what is typed replaces it. Typed here
    // is the value it shows, in characters that any of its filters took
    // when the value came; typing that went before or after the old value
    // would leave the edit longer than it.
    for (TEdit* edit : ActionableOf<TEdit>(view)) {
        const std::string text = edit->Text();
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
        if (edit->ReadOnly() || text.empty() || !plain || edit->PasswordChar() || edit->CharCase() != ecNormal)
            continue;
        actions.push_back(
            {"tabbed into " + InQuotes(UserNameOf(*edit)) + " and typed its " + InQuotes(text) + " over it",
             std::nullopt, true, false, [this, edit, text](StepOutcome&) {
                 if (!vcl::testing::tabInto(edit)) {
                     Lines.back() += " (Tab did not bring the focus back to it)";
                     return;
                 }
                 vcl::testing::typeText(edit, text);
                 if (edit->Text().size() > text.size())
                     Problem("Tab into " + InQuotes(UserNameOf(*edit)) + " left its text unselected: typing " +
                             InQuotes(text) + " over it gave " + InQuotes(edit->Text()));
                 vcl::testing::exitFocus(edit);
             }});
    }
    for (TComboBox* combo : ActionableOf<TComboBox>(view)) {
        const int count = combo->Items()->Count();
        if (count == 0)
            continue;
        const int item = Roll(count);
        actions.push_back({"chose " + InQuotes(combo->Items()->Get(item)) + " in " + InQuotes(UserNameOf(*combo)),
                           std::nullopt, true, false, [this, combo, item](StepOutcome&) {
                               TickWriteBox(*combo);
                               vcl::testing::selectItem(combo, item);
                           }});
    }
}

std::vector<UserScenario::Action> UserScenario::ChangeThenWriteActions(TForm& view,
                                                                       const std::vector<Action>& presses) {
    std::vector<Action> changes;
    AddFieldActions(changes, view);
    if (changes.empty())
        return presses;
    // In a dialog the change is half the time a text no field takes, in one
    // field or, as often, in every field (the window's first check then
    // meets it, whichever field that check is of): only a refusal shows
    // whether the dialog keeps the entry.
    std::vector<Action> refused;
    std::copy_if(changes.begin(), changes.end(), std::back_inserter(refused),
                 [](const Action& change) { return change.text.rfind("typed ", 0) == 0; });
    const bool refuses = &view != Views.front() && !refused.empty() && Roll(2) == 0;
    if (refuses && refused.size() > 1 && Roll(2) == 0) {
        std::vector<TEdit*> edits = ActionableOf<TEdit>(view);
        std::erase_if(edits, [](const TEdit* edit) { return edit->ReadOnly(); });
        // Every field emptied may be nothing changed.
        const std::string text = BadTexts[1 + Roll(static_cast<int>(std::size(BadTexts)) - 1)];
        refused = {{"typed " + InQuotes(text) + " into every field", std::nullopt, true, false,
                    [this, edits, text](StepOutcome&) {
                        for (TEdit* edit : edits) {
                            TickWriteBox(*edit);
                            TypeInto(edit, text);
                        }
                    }}};
    }
    std::vector<Action> actions;
    for (const Action& press : presses) {
        if (press.text == "pressed \"Delete\"" || press.text == "pressed \"Add\"")
            continue;
        const Action& change = Pick(refuses ? refused : changes);
        actions.push_back({change.text + " and " + press.text, std::nullopt, true, false,
                           [this, &view, change = change.run, press = press.run](StepOutcome& step) {
                               // A field written only with its box ticked is ticked first.
                               WritesChange = true;
                               change(step);
                               WritesChange = false;
                               History.Typed(step.before, ShownOn(view), Number);
                               // The press writes what the fields show now.
                               Snapshot(step, view);
                               press(step);
                           }});
    }
    return actions.empty() ? presses : actions;
}

void UserScenario::AddPress(std::vector<Action>& actions, TForm& view, TButton* button, bool close) {
    const std::string caption = Unmarked(button->Caption());
    const bool dialog = &view != Views.front();
    actions.push_back(
        {"pressed " + InQuotes(caption), std::nullopt, false, false,
         [this, &view, button, caption, dialog, close](StepOutcome& step) {
             step.button = caption;
             step.pressed.push_back(caption);
             if (step.pressedAt < 0)
                 step.pressedAt = History.Now();
             // A press while another one's request is out adds to what that one did.
             step.writes =
                 step.writes ||
                 (!close && (CaptionIn(caption, {"Set", "Apply", "Set Checked", "OK", "Add", "Save", "Update"}) ||
                             (dialog && CaptionIn(caption, {"Edit"}))));
             step.adds = step.adds || caption.find("Add") != std::string::npos ||
                         view.Caption().find("(Add") != std::string::npos;
             step.deletes = step.deletes || caption.find("Del") != std::string::npos;
             // A dialog closed by its own button writes nothing of it.
             if (close && dialog && !GivenUp)
                 NoteGivingUp(view);
             if (Click(step, [this, button, &view] { PressByHand(*button, view); }) && !dialog && !NewRowOpened)
                 OpenedBy = caption;
             if (!dialog && CaptionIn(caption, {"Delete"}) && DeleteAgainSteps == 0) {
                 DeleteAgain = button;
                 DeleteAgainSteps = 2;
             }
         }});
}

bool UserScenario::RequestOut() const {
    const std::vector<MxSNMPRequest2Edits*> binders = Binders();
    return std::any_of(binders.begin(), binders.end(),
                       [](const MxSNMPRequest2Edits* binder) { return binder->Busy != 0; });
}

AgentMood UserScenario::LateOrSlow() {
    AgentMood mood;
    // Later than a second in one such step of eight (each costs that time):
    // past every wait of the window's own, which a reply a moment late never
    // meets.
    mood.kind = std::uniform_int_distribution<int>(0, 7)(Extra) == 0 ? AgentMood::Late : AgentMood::Slow;
    return mood;
}

void UserScenario::PressWhileOut(StepOutcome& step, TForm& view, bool rows, TButton* again) {
    std::vector<Action> during;
    if (rows)
        for (TListView* list : ActionableOf<TListView>(view))
            AddRowActions(during, view, list);
    // Half the time the same button once more, as an impatient user does.
    if (again && Actionable(again) && Roll(2) == 0)
        AddPress(during, view, again, false);
    else
        for (TButton* button : ActionableOf<TButton>(view))
            if (!CaptionIn(button->Caption(), {"Close", "Cancel", "Exit", "Quit"}) &&
                !(step.afterStop && CaptionIn(button->Caption(), {"Stop"})))
                AddPress(during, view, button, false);
    if (during.empty())
        return;
    Action& next = Pick(during);
    Lines.back() += " " + next.text;
    step.whileOut = true;
    next.run(step);
    Selected = next.selects ? &view : nullptr;
    step.stopsReads = step.stopsReads || next.selects;
    if (!next.selects && !Opened && CaptionIn(step.button, WriteCaptions))
        ++step.writePresses;
}

void UserScenario::AddReadAction(std::vector<Action>& actions, TForm& view, TButton* refresh) {
    const std::string caption = Unmarked(refresh->Caption());
    const std::vector<TButton*> buttons = ActionableOf<TButton>(view);
    const auto stop = std::find_if(buttons.begin(), buttons.end(),
                                   [](const TButton* button) { return CaptionIn(button->Caption(), {"Stop"}); });
    actions.push_back({"pressed " + InQuotes(caption) + " and, while it read,", LateOrSlow(), false, false,
                       [this, &view, refresh, stop = stop == buttons.end() ? nullptr : *stop](StepOutcome& step) {
                           vcl::testing::click(refresh);
                           if (!RequestOut()) {
                               Lines.back() += " (the read had ended)";
                               return;
                           }
                           // Half the time in a window with Stop, the user stops the read first.
                           if (stop && std::uniform_int_distribution<int>(0, 1)(Extra) == 0)
                               PressAfterStop(step, view, stop);
                           else
                               PressWhileOut(step, view, true);
                       }});
}

std::vector<TTimer*> UserScenario::RunningTimers(const TForm& view) {
    std::vector<TTimer*> timers;
    for (int i = 0; i < view.ComponentCount(); ++i)
        if (auto* timer = dynamic_cast<TTimer*>(view.Components(i)); timer && timer->Enabled())
            timers.push_back(timer);
    return timers;
}

void UserScenario::AddPollAction(std::vector<Action>& actions, TForm& view) {
    if (RunningTimers(view).empty())
        return;
    actions.push_back({"waited for the polls, the agent leaving each object the first read out of one reply in turn",
                       AgentMood{}, false, false, [this, &view](StepOutcome& step) {
                           const auto poll = [&] {
                               TickPolls(view, PollPeriod(view));
                               WaitQuiet(*Views.front(), QuietMs);
                               const std::vector<LoggedRequest> logged = Agent.log->New();
                               Stashed.insert(Stashed.end(), logged.begin(), logged.end());
                               return logged;
                           };
                           std::vector<std::string> read;
                           for (const LoggedRequest& request : poll())
                               if (request.pdu != "set" && !request.Refused() && Rules.IsWindows(request))
                                   for (const guitest::LoggedBinding& binding : request.bindings)
                                       read.push_back(binding.Oid);
                           if (read.empty()) {
                               Lines.back() += " (the first poll read nothing)";
                               return;
                           }
                           for (const std::string& oid : read) {
                               Agent.moods->Faults({"absent@" + oid});
                               poll();
                               Agent.moods->Faults({});
                               poll();
                           }
                           step.leftOut =
                               read.size() == 1 ? read.front() : "each of " + std::to_string(read.size()) + " objects";
                       }});
}

void UserScenario::AddSpellingActions(std::vector<Action>& actions, TForm& view) {
    for (MxSNMPRequest2Edits* binder : Binders())
        for (const auto& binding : binder->Bindings) {
            const MxSNMPVarDef& var = *binder->Request.VarList.GetVar(binding->VarIndex);
            auto* edit = binding->Controls.size() == 1 && binding->BitNumbers.empty() && binding->ByteOffset == 0
                             ? dynamic_cast<TEdit*>(binding->Controls.front())
                             : nullptr;
            const bool address = var.Syntax == SYN_IPADDRESS;
            const bool number =
                !var.Options && (var.Syntax == SYN_INTEGER || var.Syntax == SYN_UINTEGER || var.Syntax == SYN_GUAGE ||
                                 var.Syntax == SYN_INT16 || var.Syntax == SYN_UINT16);
            if (!edit || edit->ReadOnly() || !Actionable(edit) || WindowOf(*edit) != &view || !(address || number))
                continue;
            auto* button = dynamic_cast<TButton*>(NearestWriteButton(view, *edit));
            if (!button || !Actionable(button))
                continue;
            std::vector<Spelling> spellings = address ? AddressSpellings(DeviceSettings.Address) : NumberSpellings();
            const Spelling spelling = Pick(spellings);
            const std::string caption = Unmarked(button->Caption());
            std::vector<Action> press;
            AddPress(press, view, button, false);
            actions.push_back({"typed " + InQuotes(spelling.plain) + " into " + InQuotes(UserNameOf(*edit)) +
                                   " and pressed " + InQuotes(caption) + ", then its other spelling " +
                                   InQuotes(spelling.other) + " and pressed it again",
                               AgentMood{}, true, false,
                               [this, &view, edit, spelling, press = press.front().run](StepOutcome& step) {
                                   PlaySpellings(step, view, *edit, spelling, press);
                               }});
        }
}

void UserScenario::PlaySpellings(StepOutcome& step, TForm& view, TEdit& edit, const Spelling& spelling,
                                 const std::function<void(StepOutcome&)>& press) {
    struct Outcome {
        bool taken = true; // the edit kept the text as typed
        bool sent = false;
        std::string said;
        // What the other fields showed as the press came.
        std::vector<std::pair<std::string, std::string>> others;
    };
    Declines = true;
    const ScopeExit answers([this] { Declines = false; });
    step.typedSingledOut = true;
    // Types the text, presses, and tells what reached the agent and what the
    // window said (the typed text named as the plain spelling); none where
    // the press opened a dialog or closed the view.
    const auto typeAndPress = [&](const std::string& text) -> std::optional<Outcome> {
        if (!Actionable(&edit))
            return std::nullopt;
        TickWriteBox(edit);
        const std::vector<ShownField> before = ShownOn(view);
        TypeInto(&edit, text);
        History.Typed(before, ShownOn(view), Number);
        // An edit that cuts or refuses the text (its length, its own range
        // check) never lets a check meet it.
        if (edit.Text() != text)
            return Outcome{.taken = false, .sent = false, .said = {}, .others = {}};
        Snapshot(step, view);
        for (const TForm* shown : Views)
            BlankStatusLines(*shown);
        Outcome outcome;
        for (const ShownField& field : ShownOn(view))
            if (field.field.control != &edit)
                outcome.others.emplace_back(field.field.name, field.value);
        const std::size_t boxes = Boxes.boxes().size();
        press(step);
        WaitQuiet(*Views.front(), QuietMs);
        const std::vector<LoggedRequest> logged = Agent.log->New();
        Stashed.insert(Stashed.end(), logged.begin(), logged.end());
        outcome.sent = std::any_of(logged.begin(), logged.end(), [this](const LoggedRequest& request) {
            return request.pdu == "set" && Rules.IsWindows(request);
        });
        for (std::size_t i = boxes; i < Boxes.boxes().size(); ++i)
            outcome.said += InQuotes(Boxes.boxes()[i].text) + " ";
        if (!Opened && WindowOpen() && view.ModalResult() == mrNone)
            outcome.said += InQuotes(StatusLines(view));
        outcome.said = Respelt(WithoutTimes(outcome.said), text, spelling.plain);
        if (Opened || !WindowOpen() || view.ModalResult() != mrNone)
            return std::nullopt;
        return outcome;
    };
    const std::string shown = edit.Text();
    const bool rowSelected = RowSelected();
    const std::optional<Outcome> plain = typeAndPress(spelling.plain);
    if (!plain || !plain->taken || plain->sent) {
        Lines.back() += !plain         ? " (the press left the view)"
                        : plain->taken ? " (the plain spelling was written)"
                                       : " (the edit did not keep it)";
        return;
    }
    // A window that lets go of its row after every press (its read after a
    // write with nothing to send as well) leaves the row's field to no
    // other spelling.
    if (rowSelected && !RowSelected() && !Actionable(&edit)) {
        Lines.back() += " (the press let go of the row and its field)";
        return;
    }
    const std::optional<Outcome> other = typeAndPress(spelling.other);
    // Both refused (or neither had anything to write), the user puts back
    // what the field showed, after the reads the presses made.
    if (other && !other->sent && Actionable(&edit)) {
        TypeInto(&edit, shown);
        for (const ShownField& field : ShownOn(view))
            if (field.field.control == &edit)
                step.typedAfterReads.insert(field.field.name);
    }
    if (other && !other->taken)
        Lines.back() += " (the edit did not keep the other spelling)";
    // The first press's refusal put the switch's values into other fields
    // (a changed VLAN ID shown as the switch holds it): the second press
    // writes more than another spelling.
    else if (other && other->others != plain->others)
        Lines.back() += " (the first press changed other fields)";
    // A press with nothing to send ends as a write does: the window lets go
    // of the row, and the other spelling has no field to go in.
    else if (!other && plain->said.find("Nothing to set.") != std::string::npos)
        Lines.back() += " (nothing to set: the window let go of the row)";
    else if (!other)
        Problem(InQuotes(spelling.plain) + " was refused with " + plain->said + ", and " + InQuotes(spelling.other) +
                ", the same value, left the view");
    else if (other->sent || other->said != plain->said)
        Problem(InQuotes(spelling.plain) + " was refused with " + plain->said + ", and " + InQuotes(spelling.other) +
                ", the same value, " + (other->sent ? "was written" : "met " + other->said));
}

void UserScenario::PressAfterStop(StepOutcome& step, TForm& view, TButton* stop) {
    Lines.back() += " pressed \"Stop\" and, while the read's last reply was out,";
    vcl::testing::click(stop);
    step.stopsReads = true;
    if (!RequestOut()) {
        Lines.back() += " (the read had ended)";
        return;
    }
    step.afterStop = true;
    PressWhileOut(step, view, false);
}

void UserScenario::AddSecondPress(std::vector<Action>& actions, TForm& view, TButton* button, bool awayAndBack) {
    std::vector<Action> first;
    AddPress(first, view, button, false);
    // Replies held until the user's second press waits for them: the clicks
    // away and back and the change meet the first write out, however long
    // they take.
    const AgentMood mood = awayAndBack ? AgentMood{.kind = AgentMood::Held, .status = {}} : LateOrSlow();
    actions.push_back({first.front().text + " and, while its request was out,", mood, false, false,
                       [this, &view, button, awayAndBack, press = first.front().run](StepOutcome& step) {
                           // Half the time the user changes a field first: the write then
                           // changes what the switch holds, and a later write must keep it.
                           FirstChange.clear();
                           if (awayAndBack || Roll(2) == 0)
                               ChangeAField(step, view, "first ");
                           press(step);
                           if (Opened)
                               return;
                           // A press that opened no dialog wrote, or was refused, or had
                           // nothing to write: it said so, and reads again as a write does.
                           step.writePresses = StatusLines(view).find("Nothing to set.") == std::string::npos ? 1 : 0;
                           if (!WindowOpen() || view.ModalResult() != mrNone || !RequestOut()) {
                               Lines.back() += " (its request had ended)";
                               return;
                           }
                           const int roll = awayAndBack ? 0 : Roll(4);
                           if (roll == 0 && AwayAndBack(step, view, button))
                               return;
                           if (roll == 1)
                               CloseWhileOut(step, view, *button);
                           else
                               PressWhileOut(step, view, false, button);
                       }});
}

std::vector<UserScenario::Action> UserScenario::ValidChanges(TForm& view) {
    std::vector<Action> changes;
    AddFieldActions(changes, view);
    // A box unticked may be the one that has the field written: the press
    // would then have nothing to write.
    std::erase_if(changes, [](const Action& change) {
        return change.text.rfind("changed ", 0) != 0 && change.text.rfind("ticked ", 0) != 0;
    });
    return changes;
}

bool UserScenario::ChangeAField(StepOutcome& step, TForm& view, const std::string& when) {
    std::vector<Action> changes = ValidChanges(view);
    if (changes.empty())
        return false;
    // A second change of the step is of another field where there is one:
    // a write that put the first back would otherwise go unseen.
    if (changes.size() > 1 && !FirstChange.empty())
        std::erase_if(changes, [this](const Action& change) { return change.text == FirstChange; });
    const Action& change = Pick(changes);
    if (FirstChange.empty())
        FirstChange = change.text;
    Lines.back() += " (" + when + change.text;
    WritesChange = true;
    const std::vector<ShownField> before = ShownOn(view);
    change.run(step);
    WritesChange = false;
    Lines.back() += ")";
    History.Typed(before, ShownOn(view), Number);
    step.changes = true;
    Clean[&view] = false;
    if (!step.button.empty())
        step.earlier = step.before;
    Snapshot(step, view);
    return true;
}

bool UserScenario::AwayAndBackLeft(const TForm& view) const {
    return Agent.owesAwayAndBack && !AwayAndBackPlayed && AwayAndBackTries < AwayAndBackTriesAtMost &&
           &view == Views.front();
}

bool UserScenario::AwayAndBackOwed(const TForm& view) const { return AwayAndBackLeft(view) && Number >= AwayAndBackAt; }

bool UserScenario::AwayAndBackOffered(TForm& view) const {
    const std::vector<TListView*> lists = ActionableOf<TListView>(view);
    return AwayAndBackLeft(view) && WritesARow(view) &&
           std::any_of(lists.begin(), lists.end(), [](const TListView* list) { return list->Items()->Count() > 1; });
}

std::vector<UserScenario::Action> UserScenario::RowForAwayAndBack(TForm& view) {
    std::vector<Action> actions;
    if (!AwayAndBackOwed(view) || !WritesARow(view))
        return actions;
    const std::vector<TListView*> lists = ActionableOf<TListView>(view);
    const bool selected = std::any_of(lists.begin(), lists.end(), [](const TListView* list) {
        return list->Selected() && list->Items()->Count() > 1;
    });
    for (TListView* list : lists) {
        if (selected || list->Items()->Count() < 2)
            continue;
        AddRowActions(actions, view, list);
        std::erase_if(actions, [](const Action& action) { return action.text.rfind("clicked row", 0) != 0; });
    }
    // With a row selected and no field to change in sight, another tab.
    if (selected && ValidChanges(view).empty())
        AddTabActions(actions, view);
    // Owed, the sequence counts a try for each step taken for it.
    if (!actions.empty())
        ++AwayAndBackTries;
    return actions;
}

bool UserScenario::AwayAndBack(StepOutcome& step, TForm& view, TButton* button) {
    for (TListView* list : ActionableOf<TListView>(view)) {
        TListItem* selected = list->Selected();
        const int rows = list->Items()->Count();
        if (!selected || rows < 2)
            continue;
        const int back = selected->Index();
        int other = Roll(rows - 1);
        if (other >= back)
            ++other;
        Lines.back() += " clicked row " + std::to_string(other + 1) + " and back on row " + std::to_string(back + 1);
        step.whileOut = true;
        step.selects = true;
        step.stopsReads = true;
        Click(step, [list, other] { vcl::testing::clickRow(list, other); });
        if (!Opened && back < list->Items()->Count())
            Click(step, [list, back] { vcl::testing::clickRow(list, back); });
        // Back on the row while the write is still out, the user changes
        // it again and writes it: the second write starts from the first.
        if (!Opened && RequestOut() && Actionable(button) && ChangeAField(step, view, "then ")) {
            step.changedAfterSelecting = true;
            std::vector<Action> again;
            AddPress(again, view, button, false);
            Lines.back() += " and pressed " + InQuotes(Unmarked(button->Caption())) + " again";
            // The first write's reply goes out now: the press finds it still
            // to be read and waits for it, as it would for a reply on its way.
            Agent.moods->EndHold();
            again.front().run(step);
            if (!Opened)
                ++step.writePresses;
            AwayAndBackPlayed = !Opened;
            return true;
        }
        BackOnRow = !Opened;
        return true;
    }
    return false;
}

void UserScenario::CloseWhileOut(StepOutcome& step, TForm& view, const TButton& pressed) {
    std::vector<TButton*> closes = ActionableOf<TButton>(view);
    std::erase_if(closes, [](const TButton* button) {
        return !CaptionIn(button->Caption(), {"Close", "Cancel", "Exit", "Quit"});
    });
    for (const ShownField& shown : step.before) {
        const std::string name = shown.field.name.substr(0, shown.field.name.rfind(" ("));
        const std::vector<std::string> writes = FieldsOfButton(Binders(), view, pressed).filled;
        // A field the user changed back to what the switch holds is left
        // out of a write that sends only changes; so is one whose typing a
        // row selected since replaced with the row's value.
        if (History.TypedAfter(shown, LastSync) && History.ShowsTyped(shown) &&
            !ScenarioRules::HeldAsShown(shown, *Held) &&
            std::find_if(writes.begin(), writes.end(), [&](const std::string& written) {
                return written == shown.field.name || written == name;
            }) != writes.end())
            step.unwritten.push_back(shown);
    }
    step.whileOut = true;
    step.closedWhileOut = true;
    step.closeButton = !closes.empty() && Roll(2) == 0;
    if (step.closeButton) {
        Lines.back() += " pressed " + InQuotes(Unmarked(closes.front()->Caption()));
        vcl::testing::click(closes.front());
    } else {
        Lines.back() += " pressed Escape";
        vcl::testing::pressKey(&view, VK_ESCAPE);
    }
    CloseAsModalLoop(view);
}

void UserScenario::PressByHand(TButton& button, TForm& view) {
    if (Roll(2) == 0) {
        vcl::testing::click(&button);
        return;
    }
    TWinControl* field = DefaultButtonOf(view) == &button ? EnterFieldOf(view) : nullptr;
    const bool pressed = field ? PressEnter(*field) : PressSpace(button);
    const std::string by = field ? "Enter in " + InQuotes(UserNameOf(*field)) : std::string("Space");
    // A field that kept the focus (its check refused the value) takes the
    // key, as it takes a click's press.
    Lines.back() += " (by " + by + (pressed ? ")" : ", which the focus did not reach)");
}

void UserScenario::TickByHand(TCheckBox& box) {
    if (Roll(2) == 0 || !PressSpace(box))
        vcl::testing::click(&box);
}

void UserScenario::AddGiveUpActions(std::vector<Action>& actions, TForm& view) {
    if (&view == Views.front() || ValidChanges(view).empty())
        return;
    actions.push_back({"changed fields of the dialog and gave it up", AgentMood{}, true, false,
                       [this, &view](StepOutcome& step) { GiveUpAfterTyping(step, view); }});
    // Enter in a dialog without a default button presses nothing.
    if (!DefaultButtonOf(view) && EnterFieldOf(view))
        actions.push_back({"changed fields of the dialog and pressed Enter", AgentMood{}, true, false,
                           [this, &view](StepOutcome& step) {
                               NoteGivingUp(view);
                               GivenUp->left = false;
                               FirstChange.clear();
                               if (!ChangeAField(step, view, "") || view.ModalResult() != mrNone)
                                   return;
                               if (TWinControl* field = EnterFieldOf(view)) {
                                   Lines.back() += " in " + InQuotes(UserNameOf(*field));
                                   PressEnter(*field);
                               }
                               CloseAsModalLoop(view);
                           }});
}

void UserScenario::NoteGivingUp(const TForm& dialog) {
    TForm* under = Views[Views.size() - 2];
    GivenUp = GivenUpDialog{dialog.Caption(), under, LookOf(*under, ShownFields(Binders(), *under))};
}

void UserScenario::GiveUpAfterTyping(StepOutcome& step, TForm& dialog) {
    NoteGivingUp(dialog);
    const int changes = 1 + Roll(3);
    FirstChange.clear();
    for (int i = 0; i < changes && dialog.ModalResult() == mrNone; ++i)
        if (!ChangeAField(step, dialog, ""))
            break;
    if (dialog.ModalResult() != mrNone)
        return;
    TButton* giveUp = GiveUpButtonOf(dialog);
    if (giveUp && Roll(2) == 0) {
        step.button = Unmarked(giveUp->Caption());
        Lines.back() += " by " + InQuotes(step.button);
        PressByHand(*giveUp, dialog);
    } else {
        Lines.back() += " by Escape";
        TWinControl* focused = vcl::testing::focusedControl();
        vcl::testing::pressKey(focused && WindowOf(*focused) == &dialog ? focused : &dialog, VK_ESCAPE);
    }
    CloseAsModalLoop(dialog);
}

void UserScenario::JudgeGivenUp(const StepOutcome& step) {
    if (!GivenUp)
        return;
    for (const std::string& problem : NothingWrittenOnGivingUp(*GivenUp, step.requests))
        Problem(problem);
    GivenUp->readSince = GivenUp->readSince ||
                         std::any_of(step.requests.begin(), step.requests.end(), [this](const LoggedRequest& request) {
                             return request.pdu != "set" && Rules.IsWindows(request);
                         });
    if (step.view != GivenUp->under) {
        // The dialog's own step: the dialog closes, unless a box said why not.
        if (step.view->ModalResult() == mrNone) {
            if (step.boxes.empty() && GivenUp->left)
                Problem("the dialog " + InQuotes(GivenUp->dialog) + " stayed open as the user gave it up");
            GivenUp.reset();
        }
        return;
    }
    // The rest of the step that opened it, once the dialog has gone.
    if (WindowOpen() && !Stuck && GivenUp->under->ModalResult() == mrNone && !GivenUp->readSince)
        for (const std::string& problem :
             LookAsBeforeDialog(*GivenUp, LookOf(*GivenUp->under, ShownFields(Binders(), *GivenUp->under))))
            Problem(problem);
    GivenUp.reset();
}

void UserScenario::AddTabActions(std::vector<Action>& actions, TForm& view) {
    for (TPageControl* pages : ActionableOf<TPageControl>(view))
        for (int i = 0; i < pages->PageCount(); ++i)
            if (TTabSheet* sheet = pages->Pages(i); sheet->TabVisible() && pages->ActivePageIndex() != i)
                actions.push_back({"switched to the tab " + InQuotes(sheet->Caption()), std::nullopt, false, false,
                                   [pages, sheet](StepOutcome& step) {
                                       // Leaving a tab stops its read.
                                       step.stopsReads = true;
                                       vcl::testing::selectTab(pages, sheet->TabIndex());
                                   }});
}

void UserScenario::AddEditClicks(std::vector<Action>& actions, TForm& view) {
    // A read-only edit whose value comes from a dialog is reached by the
    // mouse, or by the keyboard: Tab into it and Space (where the edit
    // answers the mouse alone, Space opens nothing).
    struct Opener {
        const char* before;
        const char* after;
        void (*open)(TEdit* edit);
    };
    static const Opener openers[] = {
        {"clicked the read-only ", "", [](TEdit* edit) { vcl::testing::click(edit); }},
        {"tabbed into the read-only ", " and pressed Space",
         [](TEdit* edit) {
             if (!vcl::testing::tabInto(edit))
                 vcl::testing::focus(edit);
             vcl::testing::pressKey(edit, VK_SPACE);
         }},
    };
    for (TEdit* edit : ActionableOf<TEdit>(view))
        for (const Opener& opener : openers)
            if (ChosenInDialog(*edit))
                actions.push_back({opener.before + InQuotes(UserNameOf(*edit)) + opener.after, std::nullopt, false,
                                   false, [this, edit, &view, &opener](StepOutcome& step) {
                                       const std::vector<ShownField> before = ShownFields(Binders(), view);
                                       OpeningPicker = true;
                                       const ScopeExit opened([this] { OpeningPicker = false; });
                                       if (Click(step, [edit, &opener] { opener.open(edit); }))
                                           OpenedBy.clear();
                                       // What the dialog put in the view is the user's choice, no longer the row's.
                                       const std::vector<ShownField> after = ShownFields(Binders(), view);
                                       History.Typed(before, after, Number);
                                       if (ShownValues(after) != ShownValues(before)) {
                                           Clean[&view] = false;
                                           step.changes = true;
                                       }
                                   }});
}

bool UserScenario::Click(StepOutcome& step, const std::function<void()>& click) {
    bool opened = false;
    vcl::testing::whenModal([this, &step, &opened](TForm& dialog) {
        opened = true;
        PlayDialog(step, dialog);
    });
    click();
    if (!opened)
        vcl::testing::clearModalActions();
    Opened = opened;
    return opened;
}

void UserScenario::PlayDialog(StepOutcome& step, TForm& dialog) {
    Views.push_back(&dialog);
    // A dialog of a new row shows the new row's presets, not the selected one.
    const bool adds = step.adds || dialog.Caption().find("Add") != std::string::npos;
    NewRowOpened = adds;
    if (adds)
        NewRowDialogs.insert(&dialog);
    if (OpeningPicker)
        PickerDialogs.insert(&dialog);
    OpeningPicker = false;
    try {
        Finish(step);
        Lines.push_back("   dialog " + InQuotes(dialog.Caption()) + " opened");
        Clean[&dialog] = true;
        if (!Stuck && !adds)
            for (const std::string& problem : Rules.SelectedRowShown(dialog))
                Problem("the dialog opened on the selected row, yet " + problem);
        // A dialog opened on a row is there to change the row.
        if (!adds)
            Follows = FollowUp::ActOnRow;
        // One dialog in four is given up after typing, first thing.
        std::vector<Action> giveUp;
        AddGiveUpActions(giveUp, dialog);
        if (!Stuck && Left > 0 && !giveUp.empty() && Roll(4) == 0) {
            --Left;
            StepOutcome first;
            Begin(first, dialog, *giveUp.front().mood, giveUp.front().text);
            giveUp.front().run(first);
            Finish(first);
        }
        PlayIn(dialog);
        if (dialog.ModalResult() == mrNone) {
            StepOutcome closing;
            Begin(closing, dialog, AgentMood{}, "closed the dialog (the scenario's steps are played)");
            dialog.Close();
            Finish(closing);
        }
    } catch (const std::exception& error) {
        // The dialog's loop would swallow it and keep the dialog open.
        Problem(std::string("the scenario itself failed: ") + error.what());
        Stuck = true;
    }
    if (dialog.ModalResult() == mrNone)
        dialog.Close();
    Views.pop_back();
    GaveUpChange = !Clean[&dialog];
    Clean.erase(&dialog);
    NewRowDialogs.erase(&dialog);
    PickerDialogs.erase(&dialog);
    // The rest of the step that opened the dialog: no step of its own.
    Begin(step, *Views.back(), AgentMood{}, "(the dialog has closed)");
    --Number;
    Lines.back() = "   " + Lines.back().substr(Lines.back().find(". ") + 2);
}

} // namespace apptest
