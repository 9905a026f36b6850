#include "TablePlay.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "AgentValues.h"
#include "ChoiceDialogs.h"
#include "TableValues.h"
#include "TypedFields.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/Chart.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

int ModalAnswer(const std::string& button) {
    const std::pair<const char*, int> results[] = {{"Yes", mrYes}, {"No", mrNo}, {"OK", mrOk}, {"Cancel", mrCancel}};
    for (const auto& [name, result] : results)
        if (button == name)
            return result;
    return mrOk;
}

// Whether the request reads (not writes) an object under the OID.
bool Reads(const LoggedRequest& request, const std::string& oid) {
    return request.pdu != "set" &&
           std::any_of(request.bindings.begin(), request.bindings.end(), [&](const guitest::LoggedBinding& binding) {
               return binding.Oid == oid || binding.Oid.rfind(oid + ".", 0) == 0 ||
                      (request.pdu != "get" && oid.rfind(binding.Oid + ".", 0) == 0);
           });
}

// How long a step waits for what it brought about while the agent holds
// replies, which no wait would see end.
constexpr int HeldStepMs = 200;

// Every enabled timer the component owns, its own components' too.
void EnabledTimers(const TComponent& owner, std::vector<TTimer*>& timers) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* owned = owner.Components(i);
        if (auto* timer = dynamic_cast<TTimer*>(owned); timer && timer->Enabled())
            timers.push_back(timer);
        EnabledTimers(*owned, timers);
    }
}

// A chart's points as "1 0 12" (whole numbers without a fraction).
std::string PointsText(const TLineSeries& series) {
    std::ostringstream text;
    for (int i = 0; i < series.Count(); ++i)
        text << (i ? " " : "") << series.YValue(i);
    return text.str();
}

std::string SetsText(const std::vector<LoggedSet>& sets) {
    std::string text;
    for (const LoggedSet& set : sets)
        text += " [" + set.Text() + "]";
    return text.empty() ? " none" : text;
}

} // namespace

// One press as it went: what the window showed just before it, the SETs
// expected from that, and what came of it.
struct TablePlay::Press {
    bool pressed = false;
    std::string selectedBefore; // the selected row's first cell; empty: none
    bool rowBefore = false;
    // The selected row's cells by column caption as the button was pressed.
    std::map<std::string, std::string> rowCells;
    std::vector<std::vector<std::pair<std::string, std::string>>> expected; // per set: OID, value
    // Whether each question or notice with its own condition was due as
    // the button was pressed, by its text.
    std::map<std::string, bool> due;
    // The SETs of the case's steps before the judged press, and those of
    // the press.
    std::vector<LoggedSet> earlierSets;
    std::vector<LoggedSet> sets;
    std::vector<LoggedRequest> requests;
    std::vector<std::string> boxes;
    std::string status;
    bool dialogClosed = false;   // the dialog the button was pressed in closed by itself
    bool lookedInDialog = false; // the case's looks were at the dialog its last step opened
    // A close step ran, and whether the form it closed was gone after it.
    bool closeStep = false;
    bool closed = false;
};

TablePlay::TablePlay(const BehaviourTable& table, TForm& window, const std::string& agentLog, AgentMoods& moods,
                     int port)
    : Table(table), Window(window), AgentLog(agentLog), Moods(moods), Port(port) {}

TablePlay::~TablePlay() {
    if (LateRelease.joinable())
        LateRelease.join();
}

void TablePlay::Problem(const std::string& problem) { Found.push_back(Where + ": " + problem); }

void TablePlay::CheckColumns(const std::vector<LoggedRequest>& opening) {
    Where = "the list";
    if (Table.columns.empty())
        return;
    TListView* list = ListOf(Window);
    if (!list) {
        Problem("the window shows no list");
        return;
    }
    std::vector<std::string> shown;
    for (int i = 0; i < list->Columns()->Count(); ++i)
        if (vcl::testing::shownColumnWidth(list, i) > 0)
            shown.push_back(list->Columns()->Items(i)->Caption());
    std::vector<std::string> expected;
    for (const TableColumn& column : Table.columns)
        expected.push_back(column.caption);
    if (shown != expected) {
        std::string text;
        for (const std::string& caption : shown)
            text += " " + QuoteText(caption);
        Problem("the list's columns are" + text);
    }
    // A key column shows the row's instance: nothing is read for it.
    const auto isKey = [&](const TableColumn& column) {
        return std::any_of(Table.keys.begin(), Table.keys.end(),
                           [&](const TableKey& key) { return key.column == column.caption; });
    };
    for (const TableColumn& column : Table.columns)
        if (const TableObject* object = Table.Object(column.object); object && !isKey(column))
            if (std::none_of(opening.begin(), opening.end(),
                             [&](const LoggedRequest& request) { return Reads(request, object->oid); }))
                Problem("the column " + QuoteText(column.caption) + " was shown without a read of " + object->oid);
}

void TablePlay::CheckRows() {
    TListView* list = ListOf(Window);
    if (!list || (!Table.withRow.given && !Table.withoutRow.given))
        return;
    const auto checkRules = [&](const RowRules& rules, TListItem* row) {
        for (const std::string& name : rules.enables) {
            std::string why;
            if (TControl* control = FindControl(Window, name, why); !control)
                Problem(why);
            else if (!TakesInput(*control))
                Problem(QuoteText(name) + " is disabled");
        }
        for (const std::string& name : rules.disables) {
            std::string why;
            if (TControl* control = FindControl(Window, name, why); !control)
                Problem(why);
            else if (TakesInput(*control))
                Problem(QuoteText(name) + " is enabled");
        }
        for (const std::string& name : rules.empties) {
            std::string why;
            if (TControl* control = FindControl(Window, name, why); !control)
                Problem(why);
            else if (!ShowsEmpty(*control))
                Problem(QuoteText(name) + " shows " + QuoteText(ShownText(*control)));
        }
        for (const auto& [field, column] : rules.shows) {
            std::string why;
            TControl* control = FindControl(Window, field, why);
            const int index = ColumnIndex(*list, column);
            if (!control)
                Problem(why);
            else if (index < 0)
                Problem("the list has no column " + QuoteText(column));
            else if (row && ShownText(*control) != CellOf(*row, index))
                Problem(QuoteText(field) + " shows " + QuoteText(ShownText(*control)) + ", the row's " +
                        QuoteText(column) + " is " + QuoteText(CellOf(*row, index)));
        }
    };
    // As the window opened, before any row was selected.
    if (Table.withoutRow.given && !list->Selected()) {
        Where = "as the window opened";
        checkRules(Table.withoutRow, nullptr);
    }
    const int rows = list->Items()->Count();
    if (Table.withRow.given && rows > 0) {
        std::vector<int> picked{0};
        for (int row = 1; row < rows && picked.size() < 2; ++row)
            if (list->Items()->Item(row)->Caption() != list->Items()->Item(0)->Caption())
                picked.push_back(row);
        for (int row : picked) {
            Where = "row " + std::to_string(row + 1) + " selected";
            vcl::testing::selectItem(list, row);
            WaitQuiet(Window);
            checkRules(Table.withRow, list->Items()->Item(row));
            for (const TableButton& button : Table.buttons)
                if (button.dialog.empty() && button.enabled == TableButton::Enabled::WithoutRow)
                    if (std::string why; TControl* control = FindControl(Window, button.caption, why))
                        if (TakesInput(*control))
                            Problem(QuoteText(button.caption) + " is enabled");
        }
    }
    if (Table.withoutRow.given || rows > 0) {
        Where = "no row selected";
        if (rows > 0 && !LetGoOfRow(list)) {
            Problem("the row could not be let go of");
            return;
        }
        WaitQuiet(Window);
        checkRules(Table.withoutRow, nullptr);
        for (const TableButton& button : Table.buttons)
            if (button.dialog.empty() && button.enabled == TableButton::Enabled::WithRow)
                if (std::string why; TControl* control = FindControl(Window, button.caption, why))
                    if (TakesInput(*control))
                        Problem(QuoteText(button.caption) + " is enabled");
    }
}

void TablePlay::CheckRefresh() {
    for (const TableButton& button : Table.buttons) {
        if (!button.reads || !button.dialog.empty())
            continue;
        Where = "the read of " + QuoteText(button.caption);
        std::string why;
        TControl* control = FindControl(Window, button.caption, why);
        if (!control) {
            Problem(why);
            continue;
        }
        if (TListView* list = ListOf(Window); list && list->Items()->Count() > 0) {
            vcl::testing::selectItem(list, 0);
            WaitQuiet(Window);
        }
        RequestLog log(AgentLog);
        log.SkipToEnd();
        vcl::testing::MessageBoxResponder boxes([this](const std::string& problem) { Problem(problem); });
        vcl::testing::click(control);
        WaitQuiet(Window);
        const std::vector<LoggedRequest> requests = log.New();
        if (std::none_of(requests.begin(), requests.end(), [](const LoggedRequest& r) { return r.pdu != "set"; }))
            Problem("nothing was read");
        JudgeShown(Window, button, {}, " after the read");
    }
}

void TablePlay::CheckWhileReading() {
    const auto reading = std::find_if(Table.buttons.begin(), Table.buttons.end(),
                                      [](const TableButton& button) { return button.reads && button.dialog.empty(); });
    if (reading == Table.buttons.end())
        return;
    for (const TableButton& button : Table.buttons) {
        // A read empties the list: a button of the selected row has no row
        // to be pressed for while it runs (the scenarios press it so).
        if ((!button.refusedWhileReading && !button.ignoredWhileReading) ||
            button.enabled == TableButton::Enabled::WithRow)
            continue;
        Where = QuoteText(button.caption) + (button.dialog.empty() ? "" : " of " + QuoteText(button.dialog)) +
                " while a read runs";
        // A dialog's button is pressed in the dialog its opener shows.
        const auto opener = std::find_if(Table.buttons.begin(), Table.buttons.end(), [&](const TableButton& other) {
            return !button.dialog.empty() && other.dialog.empty() && other.opens == button.dialog;
        });
        std::string why;
        TControl* read = FindControl(Window, reading->caption, why, Want::Button);
        TControl* control = read ? FindControl(Window, opener != Table.buttons.end() ? opener->caption : button.caption,
                                               why, Want::Button)
                                 : nullptr;
        if (!control) {
            Problem(why);
            continue;
        }
        SetLog sets(AgentLog);
        sets.SkipToEnd();
        vcl::testing::MessageBoxResponder boxes([](const std::string&) {});
        boxes.affirm("");
        bool enabled = control->Enabled();
        Moods.Set({AgentMood::Silent, ""});
        vcl::testing::click(read);
        if (enabled && opener != Table.buttons.end()) {
            vcl::testing::whileModal([&] { vcl::testing::click(control); },
                                     [&](TForm& dialog) {
                                         TControl* inDialog = FindControl(dialog, button.caption, why, Want::Button);
                                         if (!inDialog)
                                             Problem(why);
                                         else if ((enabled = inDialog->Enabled()))
                                             vcl::testing::click(inDialog);
                                         if (dialog.ModalResult() == mrNone)
                                             dialog.Close();
                                     });
        } else if (enabled) {
            vcl::testing::click(control);
        }
        vcl::testing::clearModalActions();
        Moods.Set({});
        WaitQuiet(Window);
        const std::vector<std::string> texts = boxes.texts();
        if (!sets.New().empty())
            Problem("a SET was sent");
        if (button.refusedWhileReading && std::find(texts.begin(), texts.end(), button.whileReading) == texts.end())
            Problem("no box " + QuoteText(button.whileReading) + (enabled ? "" : " (the button is disabled)"));
        if (button.ignoredWhileReading && !texts.empty())
            Problem("a box " + QuoteText(texts.front()));
    }
}

void TablePlay::PlayCases() {
    for (const TableCase& tableCase : Table.cases) {
        const std::string where =
            "case " + QuoteText(tableCase.title) + " (" + Table.file + ":" + std::to_string(tableCase.line) + ")";
        // The case as written, then once for each other spelling of a text
        // it types in every spelling.
        std::vector<std::pair<TableCase, std::string>> plays{{tableCase, ""}};
        for (size_t i = 0; i < tableCase.steps.size(); ++i) {
            const CaseStep& step = tableCase.steps[i];
            if (!step.otherSpellings)
                continue;
            const std::vector<std::string> spellings = OtherSpellings(step.args[1]);
            if (spellings.empty())
                Found.push_back(where + ": " + QuoteText(step.args[1]) + " has no other spelling");
            for (const std::string& spelling : spellings) {
                TableCase respelt = tableCase;
                respelt.steps[i].args[1] = spelling;
                plays.emplace_back(respelt, ", " + QuoteText(step.args[1]) + " typed as " + QuoteText(spelling));
            }
        }
        for (const auto& [play, spelt] : plays) {
            if (Window.ModalResult() != mrNone)
                return;
            Where = where + spelt;
            PlayCase(play);
        }
        ++Played;
    }
}

void TablePlay::PlayCase(const TableCase& tableCase) {
    const TableButton* button = Table.Pressed(tableCase);
    // A table read with errors fails on them; its cases are not played.
    const bool looksOnly = std::all_of(tableCase.expectations.begin(), tableCase.expectations.end(),
                                       [](const CaseExpectation& expectation) { return LooksOnly(expectation); });
    if (!button && !looksOnly) {
        Problem("the case presses no button of the table");
        return;
    }
    // The last press is the one whose outcome the case expects; a case
    // without one looks at what its steps show.
    size_t last = tableCase.steps.size();
    for (size_t i = 0; i < tableCase.steps.size(); ++i)
        if (tableCase.steps[i].kind == CaseStep::Press)
            last = i;
    SetLog sets(AgentLog);
    sets.SkipToEnd();
    CaseSets = &sets;
    RequestLog requests(AgentLog);
    requests.SkipToEnd();
    vcl::testing::MessageBoxResponder boxes([this](const std::string& problem) { Problem(problem); });
    const std::string answer = !tableCase.answer.empty() ? tableCase.answer : button ? button->goesOn : "";
    boxes.choose([&](const vcl::testing::MessageBoxRecord& box) {
        if (button && !button->question.empty() && box.text == button->question)
            return ModalAnswer(answer);
        return box.buttons.find("Yes") != std::string::npos ? mrYes : mrOk;
    });
    BlankStatusLines(Window);
    CaseReleases = std::any_of(tableCase.steps.begin(), tableCase.steps.end(),
                               [](const CaseStep& step) { return step.kind == CaseStep::Release; });
    Press press;
    RunSteps(Window, "", tableCase, 0, last, press);
    if (LateRelease.joinable())
        LateRelease.join();
    if (!Held() && Window.ModalResult() == mrNone)
        WaitQuiet(Window);
    std::vector<LoggedSet> sent = std::move(KeptSets);
    KeptSets.clear();
    for (LoggedSet& set : sets.New())
        sent.push_back(std::move(set));
    CaseSets = nullptr;
    // A SET sent again for a reply that came late is the one sent before:
    // an earlier press's, or the press's own just before it.
    for (LoggedSet& set : sent) {
        const auto same = [&](const LoggedSet& other) { return other.Text() == set.Text(); };
        if ((press.sets.empty() && std::any_of(press.earlierSets.begin(), press.earlierSets.end(), same)) ||
            (!press.sets.empty() && same(press.sets.back())))
            continue;
        press.sets.push_back(std::move(set));
    }
    // The check's own reads of what the agent holds are no requests of the window.
    press.requests = requests.New();
    std::erase_if(press.requests, [](const LoggedRequest& request) {
        return request.pdu != "set" && request.community == CheckCommunity;
    });
    press.boxes = boxes.texts();
    if (Window.ModalResult() == mrNone)
        press.status = StatusLines(Window);
    if (button && !press.pressed)
        Problem("the case's button was not pressed");
    else
        Judge(tableCase, button, press);
    // The agent's faults last to the case's end.
    if (!Faults.empty()) {
        Faults.clear();
        Moods.Set({});
        if (Window.ModalResult() == mrNone)
            WaitQuiet(Window);
    }
    Timeouts.Restore(BindersOf(Window));
    Released = false;
}

std::optional<std::string> TablePlay::Shown(const TForm& form, const ShownValue& value, Want want) {
    if (value.kind == ShownValue::Ports) {
        const TWinControl* picker = ContainerOf(form, value.name);
        if (!picker)
            Problem("the window shows no ports " + QuoteText(value.name));
        return picker ? std::optional(TickedPorts(*picker)) : std::nullopt;
    }
    if (value.kind == ShownValue::Field) {
        std::string why;
        const TControl* field = FindControl(form, value.name, why, want);
        if (!field)
            Problem(why);
        return field ? std::optional(ShownText(*field)) : std::nullopt;
    }
    const TListView* list = ListOf(Window);
    TListItem* selected = list ? list->Selected() : nullptr;
    const int column = list ? ColumnIndex(*list, value.name) : -1;
    if (!selected || column < 0) {
        Problem("no row is selected to take " + QuoteText(value.name) + " from");
        return std::nullopt;
    }
    return CellOf(*selected, column);
}

std::string TablePlay::KeyValue(const TForm& form, const ShownValue& value) {
    const TableObject* object = Table.Object(value.name);
    if (value.kind == ShownValue::Row)
        for (const TableColumn& column : Table.columns)
            if (column.caption == value.name)
                object = Table.Object(column.object);
    return ValueOfText(object, Shown(form, value).value_or(""));
}

bool TablePlay::Holds(const TForm& form, const TableCase& tableCase, const BindingCondition& condition) {
    switch (condition.kind) {
    case BindingCondition::Ticked:
        return Shown(form, condition.shown, Want::Box).value_or("") == "ticked";
    case BindingCondition::Shows:
        return Shown(form, condition.shown).value_or("") == ValueOfConstant(condition.text);
    case BindingCondition::DoesNotShow:
        return Shown(form, condition.shown).value_or("") != ValueOfConstant(condition.text);
    case BindingCondition::Changes: {
        // The value the button writes there, against the switch's now.
        const TableButton* button = Table.Pressed(tableCase);
        for (const TableSet& set : button ? button->sets : std::vector<TableSet>{})
            for (const TableBinding& binding : set.bindings)
                if (binding.object == condition.object) {
                    const std::string oid = Table.Object(binding.object)->oid;
                    const std::string instance = oid + "." + InstanceOf(form, binding.instance);
                    const AgentValues now(Port, {oid});
                    const HeldValue* held = now.Find(instance);
                    return !held || !HoldsExpected(*held, ValueOf(form, tableCase, binding));
                }
        Problem("the button writes no " + QuoteText(condition.object) + " to compare");
        return false;
    }
    case BindingCondition::Always:
        break;
    }
    return true;
}

std::string TablePlay::InstanceOf(const TForm& form, const std::vector<InstancePart>& instance) {
    std::string coded;
    for (const InstancePart& part : instance) {
        std::string text;
        if (part.kind == InstancePart::Number) {
            text = part.number;
        } else if (part.kind == InstancePart::Coded) {
            text = CodedKey(part.coding, KeyValue(form, part.value));
        } else {
            for (const TableKey& key : Table.keys)
                text += (text.empty() ? "" : ".") + CodedKey(key.coding, KeyValue(form, {ShownValue::Row, key.column}));
        }
        coded += (coded.empty() ? "" : ".") + text;
    }
    return coded;
}

std::string TablePlay::ValueOf(const TForm& form, const TableCase& tableCase, const TableBinding& binding) {
    const ValueSource& source = binding.source;
    // The case knows the value better than the fields where it gives one.
    if (const auto given = tableCase.given.find(binding.object); given != tableCase.given.end())
        return ValueOfConstant(given->second);
    switch (source.kind) {
    case ValueSource::Constant:
        return ValueOfConstant(source.constant);
    case ValueSource::Given:
        // Only a case that expects the write gives the value.
        break;
    case ValueSource::Ports:
        return Shown(form, {ShownValue::Ports, source.shown.name}).value_or("");
    case ValueSource::Shown:
        return ValueOfText(Table.Object(binding.object), Shown(form, source.shown).value_or(""));
    case ValueSource::Ticked:
        return Shown(form, source.shown, Want::Box).value_or("") == "ticked" ? source.ticked : source.unticked;
    }
    return {};
}

std::vector<std::vector<std::pair<std::string, std::string>>> TablePlay::ExpectedSets(const TForm& form,
                                                                                      const TableCase& tableCase) {
    std::vector<std::vector<std::pair<std::string, std::string>>> sets;
    for (const TableSet* set : OrderedSets(*Table.Pressed(tableCase), tableCase.order)) {
        sets.emplace_back();
        for (const TableBinding& binding : set->bindings) {
            const bool leftOut = std::find(tableCase.leftOut.begin(), tableCase.leftOut.end(), binding.object) !=
                                 tableCase.leftOut.end();
            if (leftOut ||
                !std::all_of(binding.conditions.begin(), binding.conditions.end(),
                             [&](const BindingCondition& condition) { return Holds(form, tableCase, condition); }))
                continue;
            sets.back().emplace_back(Table.Object(binding.object)->oid + "." + InstanceOf(form, binding.instance),
                                     ValueOf(form, tableCase, binding));
        }
        // A set whose bindings all stay out is not sent.
        if (sets.back().empty())
            sets.pop_back();
    }
    return sets;
}

void TablePlay::RunSteps(TForm& form, const std::string& dialog, const TableCase& tableCase, size_t from, size_t last,
                         Press& press) {
    for (size_t i = from; i < tableCase.steps.size(); ++i) {
        const CaseStep& step = tableCase.steps[i];
        const TableButton* pressed = step.kind == CaseStep::Press ? Table.Button(step.args[0], dialog) : nullptr;
        const std::string opens = pressed                                                         ? pressed->opens
                                  : step.kind == CaseStep::DoubleClickRow && step.args.size() > 1 ? step.args[1]
                                                                                                  : "";
        if (!opens.empty()) {
            TControl* control = nullptr;
            if (pressed) {
                std::string why;
                if (!(control = FindControl(form, step.args[0], why, Want::Button))) {
                    Problem(why);
                    return;
                }
                if (i == last)
                    RecordPress(form, tableCase, press);
            }
            // The steps after a step that opens a dialog play in it; where no
            // press follows, the case's looks are at the dialog.
            const bool looksHere =
                std::none_of(tableCase.steps.begin() + static_cast<long>(i) + 1, tableCase.steps.end(),
                             [](const CaseStep& later) { return later.kind == CaseStep::Press; });
            const bool opened = vcl::testing::whileModal(
                [&] {
                    if (control)
                        vcl::testing::click(control);
                    else
                        Step(form, step, press);
                },
                [&](TForm& shown) {
                    WaitQuiet(shown);
                    if (pressed)
                        JudgeShown(shown, *pressed, SelectedCells(), " as " + QuoteText(opens) + " opened");
                    RunSteps(shown, opens, tableCase, i + 1, last, press);
                    if (looksHere && shown.ModalResult() == mrNone) {
                        for (const CaseExpectation& expectation : tableCase.expectations)
                            Look(shown, expectation);
                        press.lookedInDialog = true;
                    }
                    if (shown.ModalResult() == mrNone)
                        shown.Close();
                });
            if (!opened)
                Problem(QuoteText(step.args[0]) + " opened no dialog");
            return;
        }
        if (step.kind != CaseStep::Press || i != last) {
            if (step.kind == CaseStep::Press) {
                std::string why;
                if (TControl* control = FindControl(form, step.args[0], why, Want::Button))
                    vcl::testing::click(control);
                else
                    Problem(why);
                Settle(form);
            } else {
                Step(form, step, press);
            }
            continue;
        }
        std::string why;
        TControl* control = FindControl(form, step.args[0], why, Want::Button);
        if (!control) {
            Problem(why);
            return;
        }
        if (!control->Enabled()) {
            Problem(QuoteText(step.args[0]) + " is disabled");
            return;
        }
        RecordPress(form, tableCase, press);
        // A dialog the table does not say the button opens is closed.
        vcl::testing::whenModal([](TForm& dialog) { dialog.Close(); });
        vcl::testing::click(control);
        vcl::testing::clearModalActions();
        press.dialogClosed = &form != &Window && form.ModalResult() != mrNone;
        // A held read is looked at while the agent keeps its replies. A
        // dialog the press closed goes at once, as the user sees it go: the
        // replies to its requests come in while the window goes on after it.
        if (!Held() && !press.dialogClosed)
            WaitQuiet(form);
        // The steps after the press: the agent's, a close, polls; in the
        // window where the press closed its dialog.
        TForm& after = press.dialogClosed ? Window : form;
        for (size_t j = i + 1; j < tableCase.steps.size() && after.ModalResult() == mrNone; ++j)
            Step(after, tableCase.steps[j], press);
        return;
    }
}

void TablePlay::RecordPress(const TForm& form, const TableCase& tableCase, Press& press) {
    // What the window shows just before the press decides the values.
    const TListView* list = ListOf(Window);
    TListItem* selected = list ? list->Selected() : nullptr;
    press.rowBefore = selected != nullptr;
    press.selectedBefore = selected ? selected->Caption() : "";
    press.rowCells = SelectedCells();
    // Only a case that expects the write reads its values.
    if (std::any_of(tableCase.expectations.begin(), tableCase.expectations.end(),
                    [](const CaseExpectation& expectation) { return expectation.kind == CaseExpectation::Writes; }))
        press.expected = ExpectedSets(form, tableCase);
    // Whether the question and the notices that say when they are due are.
    const TableButton& button = *Table.Pressed(tableCase);
    const auto due = [&](const std::vector<BindingCondition>& conditions) {
        return std::all_of(conditions.begin(), conditions.end(),
                           [&](const BindingCondition& condition) { return Holds(form, tableCase, condition); });
    };
    if (!button.askedWhen.empty())
        press.due[button.question] = due(button.askedWhen);
    for (const TableCheck& notice : button.notices)
        if (!notice.due.empty())
            press.due[notice.message] = due(notice.due);
    press.pressed = true;
    // The SETs so far were the steps' before the press.
    press.earlierSets = std::move(KeptSets);
    KeptSets.clear();
    for (LoggedSet& set : CaseSets->New())
        press.earlierSets.push_back(std::move(set));
}

std::map<std::string, std::string> TablePlay::SelectedCells() const {
    std::map<std::string, std::string> cells;
    const TListView* list = ListOf(Window);
    TListItem* selected = list ? list->Selected() : nullptr;
    for (int i = 0; selected && i < list->Columns()->Count(); ++i)
        cells[list->Columns()->Items(i)->Caption()] = CellOf(*selected, i);
    return cells;
}

bool TablePlay::RefusedByCase(const LoggedSet& set) const {
    return std::any_of(Faults.begin(), Faults.end(), [&](const std::string& fault) {
        const size_t at = fault.find('@');
        const std::string name = fault.substr(0, std::min(at, fault.find(':')));
        const std::string oid = at == std::string::npos ? "" : fault.substr(at + 1);
        return (name == "error" || name == "seterror") &&
               std::any_of(set.bindings.begin(), set.bindings.end(), [&](const SetBinding& binding) {
                   return oid.empty() || binding.oid == oid || binding.oid.starts_with(oid + ".");
               });
    });
}

bool TablePlay::Held() const {
    return !Released && std::any_of(Faults.begin(), Faults.end(), [](const std::string& fault) {
        const std::string name = fault.substr(0, fault.find_first_of(":@"));
        return name == "hold" || name == "sethold";
    });
}

void TablePlay::AwaitReleasedReplies() {
    Timeouts.Change(BindersOf(Window), [](int32_t timeout) { return std::max(timeout, LateTimeout); });
}

void TablePlay::Settle(const TForm& form) { WaitQuiet(form, Held() ? HeldStepMs : vcl::testing::ReplyLimitMs); }

void TablePlay::AgentStep(const TForm& form, const CaseStep& step) {
    switch (step.kind) {
    case CaseStep::Agent: {
        const TableObject* object = Table.Object(step.args[1]);
        Faults.push_back(step.args[0] + (object ? "@" + object->oid : ""));
        Moods.Faults(Faults);
        Released = false;
        // A write held to be let go: its time-out is no part of the case.
        if (CaseReleases && step.args[0] == "sethold")
            AwaitReleasedReplies();
        break;
    }
    case CaseStep::AgentAnswers:
        Faults.clear();
        Moods.Set({});
        break;
    case CaseStep::AgentSets:
    case CaseStep::AgentHolds: {
        const std::string column = Table.Object(step.args[0])->oid;
        const std::string oid = column + "." + InstanceOf(form, step.instance);
        const AgentValues before(Port, {column});
        const AgentChange change = ChangeTo(oid, before.Find(oid), step.args[1]);
        if (step.kind == CaseStep::AgentHolds) {
            // A value no manager may write: kswsim's control file gives it.
            Faults.push_back(ValueLine(change));
            Moods.Faults(Faults);
            break;
        }
        // The window's own SETs so far are kept; the other manager's is none of them.
        const std::vector<LoggedSet> sets = CaseSets->New();
        KeptSets.insert(KeptSets.end(), sets.begin(), sets.end());
        if (ChangeAgent(Port, {change}).empty())
            Problem("the agent did not take " + oid + "=" + change.value + " from another manager");
        CaseSets->New();
        break;
    }
    case CaseStep::Release:
        if (step.args.empty()) {
            Moods.EndHold();
        } else {
            // A step that waits for the replies gets them, however it waits.
            LateRelease = std::thread([this] {
                std::this_thread::sleep_for(LateReply);
                Moods.EndHold();
            });
        }
        Released = true;
        // What the next steps send is answered, however late they come.
        AwaitReleasedReplies();
        break;
    default:
        break;
    }
}

void TablePlay::CloseStep(TForm& form, const CaseStep& step, Press& press) {
    if (step.args[0] == "button") {
        std::string why;
        if (TControl* control = FindControl(form, step.args[1], why, Want::Button))
            vcl::testing::click(control);
        else
            Problem(why);
    } else if (step.args[0] == "Escape") {
        vcl::testing::pressKey(&form, VK_ESCAPE);
    } else {
        form.Close();
    }
    CloseAsModalLoop(form);
    press.closeStep = true;
    press.closed = form.ModalResult() != mrNone;
}

void TablePlay::Step(TForm& form, const CaseStep& step, Press& press) {
    std::string why;
    switch (step.kind) {
    case CaseStep::Agent:
    case CaseStep::AgentAnswers:
    case CaseStep::AgentSets:
    case CaseStep::AgentHolds:
    case CaseStep::Release:
        AgentStep(form, step);
        return;
    case CaseStep::Close:
        CloseStep(form, step, press);
        break;
    case CaseStep::Poll:
        for (int i = 0; i < std::stoi(step.args[0]); ++i) {
            std::vector<TTimer*> timers;
            EnabledTimers(form, timers);
            if (timers.empty())
                Problem("the window polls nothing: it runs no timer");
            unsigned period = 0;
            for (const TTimer* timer : timers)
                period = std::max(period, timer->Interval());
            PollClock.Advance(period);
            for (TTimer* timer : timers)
                vcl::testing::tick(timer);
            Settle(form);
        }
        break;
    case CaseStep::SelectRow:
    case CaseStep::DoubleClickRow:
    case CaseStep::LetGoOfRow:
        SelectStep(form, step);
        break;
    default:
        FieldStep(form, step);
        break;
    }
    // A step the agent's replies were let go of for has had them.
    if (LateRelease.joinable())
        LateRelease.join();
}

void TablePlay::SelectStep(TForm& form, const CaseStep& step) {
    TListView* list = ListOf(form);
    if (!list) {
        Problem("the window shows no list");
        return;
    }
    if (step.kind == CaseStep::LetGoOfRow) {
        if (!LetGoOfRow(list))
            Problem("the row could not be let go of");
        Settle(form);
        return;
    }
    // A double-click's row is its first argument; the dialog it opens
    // follows.
    TListItem* row =
        ListRowOf(*list, step.kind == CaseStep::DoubleClickRow ? std::vector<std::string>{step.args[0]} : step.args);
    if (!row) {
        std::string rows;
        for (int i = 0; i < list->Items()->Count(); ++i)
            rows += " " + QuoteText(list->Items()->Item(i)->Caption());
        Problem("the list shows no row " + QuoteText(step.args[0]) + "; its rows:" + rows);
        return;
    }
    vcl::testing::selectItem(list, row->Index());
    if (step.kind == CaseStep::DoubleClickRow)
        vcl::testing::doubleClick(list);
    Settle(form);
}

void TablePlay::FieldStep(TForm& form, const CaseStep& step) {
    std::string why;
    const bool box = step.kind == CaseStep::Tick || step.kind == CaseStep::Untick;
    for (const std::string& name : box ? step.args : std::vector<std::string>{step.args[0]}) {
        TControl* control = FindControl(form, name, why, box ? Want::Box : Want::Field);
        if (!control) {
            Problem(why);
            return;
        }
        ShowTabsOf(*control);
        if (!control->Enabled()) {
            Problem(QuoteText(name) + " is disabled");
            return;
        }
        switch (step.kind) {
        case CaseStep::Type:
            if (auto* edit = dynamic_cast<TEdit*>(control); edit && ChosenInDialog(*edit)) {
                Problem(QuoteText(name) + " takes no typing: its value is chosen in its dialog (choose)");
            } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
                TypeInto(edit, step.args[1]);
            } else if (auto* combo = dynamic_cast<TComboBox*>(control); combo && combo->Style() == csDropDown) {
                // Over the box's own text, and the box left.
                vcl::testing::pressKey(combo, VK_END);
                vcl::testing::typeText(combo, std::string(combo->Text().size(), '\b') + step.args[1]);
                vcl::testing::exitFocus(combo);
            } else {
                Problem(QuoteText(name) + " takes no typing");
            }
            break;
        case CaseStep::Choose: {
            if (auto* edit = dynamic_cast<TEdit*>(control); edit && ChosenInDialog(*edit)) {
                if (const std::string problem = ChooseByKeyboard(*edit, ChoiceNames(step.args[1])); !problem.empty())
                    Problem(QuoteText(name) + ": " + problem);
                break;
            }
            auto* combo = dynamic_cast<TComboBox*>(control);
            int item = -1;
            for (int i = 0; combo && i < combo->Items()->Count(); ++i)
                if (combo->Items()->Get(i) == step.args[1])
                    item = i;
            if (item < 0)
                Problem(QuoteText(name) + " offers no " + QuoteText(step.args[1]));
            else
                vcl::testing::selectItem(combo, item);
            break;
        }
        default: {
            const bool tick = step.kind == CaseStep::Tick;
            if (auto* box = dynamic_cast<TCheckBox*>(control)) {
                if (box->Checked() != tick)
                    vcl::testing::click(box);
            } else if (auto* radio = dynamic_cast<TRadioButton*>(control); radio && tick) {
                if (!radio->Checked())
                    vcl::testing::click(radio);
            } else {
                Problem(QuoteText(name) + " is no box to " + (tick ? "tick" : "untick"));
            }
        }
        }
    }
    Settle(form);
}

void TablePlay::JudgeNotices(const TableCase& tableCase, const TableButton& button, const Press& press,
                             std::vector<std::string>& boxes) {
    // The question comes first where the button asks one; one asked only
    // at times, where the case expects it or its condition holds.
    const bool asked = !boxes.empty() && !button.question.empty() && boxes.front() == button.question;
    const auto due = press.due.find(button.question);
    const bool expected =
        !button.question.empty() &&
        (button.askedIf.empty() || (due != press.due.end() && due->second) ||
         std::any_of(tableCase.expectations.begin(), tableCase.expectations.end(),
                     [](const CaseExpectation& expectation) { return expectation.kind == CaseExpectation::Asked; }));
    // A check that refused the press may come before the question.
    const bool refused = std::any_of(
        tableCase.expectations.begin(), tableCase.expectations.end(), [](const CaseExpectation& expectation) {
            return expectation.kind == CaseExpectation::Refused || expectation.kind == CaseExpectation::Says;
        });
    if (expected && !asked && !refused)
        Problem("no question " + QuoteText(button.question));
    if (asked && !expected)
        Problem("the question " + QuoteText(button.question) + " was not due");
    if (asked)
        boxes.erase(boxes.begin());
    // A notice that says when it is due comes then, and only then.
    for (const TableCheck& notice : button.notices) {
        const auto noticeDue = press.due.find(notice.message);
        if (noticeDue == press.due.end())
            continue;
        const bool shown = std::find(boxes.begin(), boxes.end(), notice.message) != boxes.end();
        if (shown != noticeDue->second)
            Problem("the notice " + QuoteText(notice.message) + (shown ? " was not due (" : " was due (") +
                    notice.when + ")");
    }
}

void TablePlay::Judge(const TableCase& tableCase, const TableButton* button, const Press& press) {
    std::vector<std::string> boxes = press.boxes;
    if (button)
        JudgeNotices(tableCase, *button, press, boxes);
    // A rule's refusal is said in a box or the status line.
    for (const CaseExpectation& expectation : tableCase.expectations) {
        if (expectation.kind != CaseExpectation::Says && expectation.kind != CaseExpectation::SaysNot)
            continue;
        const std::string& message = expectation.args[0];
        auto boxed = std::find(boxes.begin(), boxes.end(), message);
        // A field held past its range may be refused by its own check
        // first, in a box that names it.
        if (boxed == boxes.end() && expectation.kind == CaseExpectation::Says && expectation.args.size() > 1)
            boxed = std::find_if(boxes.begin(), boxes.end(), [&](const std::string& box) {
                return box.find(expectation.args[1]) != std::string::npos;
            });
        const bool said = boxed != boxes.end() || press.status.find(message) != std::string::npos;
        if (said != (expectation.kind == CaseExpectation::Says))
            Problem((said ? "the press said " : "the press did not say ") + QuoteText(message) + "; status " +
                    QuoteText(press.status));
        if (boxed != boxes.end())
            boxes.erase(boxed);
    }
    // Every box the press brought is one the case expects, in order.
    std::vector<std::string> expectedBoxes;
    for (const CaseExpectation& expectation : tableCase.expectations)
        if (expectation.kind == CaseExpectation::Refused || expectation.kind == CaseExpectation::Box)
            expectedBoxes.push_back(expectation.args[0]);
    if (boxes != expectedBoxes) {
        const auto list = [](const std::vector<std::string>& texts) {
            std::string text;
            for (const std::string& box : texts)
                text += " " + QuoteText(box);
            return text.empty() ? std::string(" none") : text;
        };
        Problem("the boxes were" + list(boxes) + ", not" + list(expectedBoxes) + "; status " + QuoteText(press.status));
    }
    // The form a close step closed, else the window.
    const bool closed = press.closeStep ? press.closed : Window.ModalResult() != mrNone;
    for (const CaseExpectation& expectation : tableCase.expectations) {
        switch (expectation.kind) {
        case CaseExpectation::Writes:
            JudgeWrites(tableCase, *button, press);
            break;
        case CaseExpectation::Says:
        case CaseExpectation::SaysNot:
            break;
        case CaseExpectation::Refused:
        case CaseExpectation::Nothing:
            if (!press.sets.empty())
                Problem("SETs were sent:" + SetsText(press.sets));
            // What follows a press of a button that never writes (Clear
            // Checked) follows it here; a writing button's follow a write.
            if (expectation.kind == CaseExpectation::Nothing && button && button->sets.empty())
                JudgeFollowUps(*button, press, false);
            break;
        case CaseExpectation::Box:
        case CaseExpectation::Asked:
            break;
        case CaseExpectation::Closed:
        case CaseExpectation::Open:
            if (closed != (expectation.kind == CaseExpectation::Closed))
                Problem(closed ? "the window closed" : "the window stayed open");
            break;
        case CaseExpectation::Chart:
            JudgeChart(expectation);
            break;
        case CaseExpectation::Status:
            if (press.status.find(expectation.args[0]) == std::string::npos)
                Problem("the status line says " + QuoteText(press.status) + ", not " + QuoteText(expectation.args[0]));
            break;
        case CaseExpectation::Shows:
        case CaseExpectation::Enabled:
        case CaseExpectation::Disabled:
            if (!press.lookedInDialog && !closed)
                Look(Window, expectation);
            break;
        case CaseExpectation::Cell: {
            // The list that has the column, where the window shows several.
            TListView* list = nullptr;
            EachControl(Window, [&](TControl& control) {
                if (auto* shown = dynamic_cast<TListView*>(&control);
                    shown && !list && shown->Showing() && ColumnIndex(*shown, expectation.args[1]) >= 0)
                    list = shown;
            });
            const int column = list ? ColumnIndex(*list, expectation.args[1]) : -1;
            TListItem* row = list ? ListRowOf(*list, {expectation.args[0]}) : nullptr;
            if (!row || column < 0)
                Problem("the list shows no row " + QuoteText(expectation.args[0]) + " with a column " +
                        QuoteText(expectation.args[1]));
            else if (CellOf(*row, column) != expectation.args[2])
                Problem("the row " + QuoteText(expectation.args[0]) + " shows " + QuoteText(CellOf(*row, column)) +
                        " under " + QuoteText(expectation.args[1]) + ", not " + QuoteText(expectation.args[2]));
            break;
        }
        }
    }
}

void TablePlay::JudgeChart(const CaseExpectation& expectation) {
    std::vector<std::string> titles;
    const TLineSeries* found = nullptr;
    EachControl(Window, [&](TControl& control) {
        if (auto* chart = dynamic_cast<TChart*>(&control))
            for (int i = 0; i < chart->SeriesCount(); ++i) {
                titles.push_back(chart->Series(i)->Title());
                if (chart->Series(i)->Title() == expectation.args[0])
                    found = chart->Series(i);
            }
    });
    if (!found) {
        std::string names;
        for (const std::string& title : titles)
            names += " " + QuoteText(title);
        Problem("no chart shows " + QuoteText(expectation.args[0]) + "; its series:" + names);
    } else if (PointsText(*found) != expectation.args[1]) {
        Problem("the chart's " + QuoteText(expectation.args[0]) + " shows " + QuoteText(PointsText(*found)) + ", not " +
                QuoteText(expectation.args[1]));
    }
}

void TablePlay::Look(const TForm& form, const CaseExpectation& expectation) {
    std::string why;
    if (expectation.kind == CaseExpectation::Shows) {
        // A tick is a box's: the box beside a field that bears its caption.
        const bool tick = expectation.args[1] == "ticked" || expectation.args[1] == "unticked";
        if (TControl* field = FindControl(form, expectation.args[0], why, tick ? Want::Box : Want::Any); !field)
            Problem(why);
        else if (ShownText(*field) != expectation.args[1])
            Problem(QuoteText(expectation.args[0]) + " shows " + QuoteText(ShownText(*field)) + ", not " +
                    QuoteText(expectation.args[1]));
    } else if (expectation.kind == CaseExpectation::Enabled || expectation.kind == CaseExpectation::Disabled) {
        for (const std::string& name : expectation.args) {
            if (TControl* control = FindControl(form, name, why); !control)
                Problem(why);
            else if (TakesInput(*control) != (expectation.kind == CaseExpectation::Enabled))
                Problem(QuoteText(name) + (TakesInput(*control) ? " takes input" : " takes no input"));
        }
    }
}

void TablePlay::JudgeWrites(const TableCase&, const TableButton& button, const Press& press) {
    std::string expectedText;
    for (const auto& set : press.expected) {
        expectedText += " [";
        for (const auto& [oid, value] : set)
            expectedText += (expectedText.back() == '[' ? "" : " ") + oid + "=" + value;
        expectedText += "]";
    }
    bool same = press.sets.size() == press.expected.size();
    for (size_t i = 0; same && i < press.sets.size(); ++i) {
        const auto& logged = press.sets[i].bindings;
        const auto& expected = press.expected[i];
        same = logged.size() == expected.size();
        for (size_t j = 0; same && j < logged.size(); ++j)
            same = logged[j].oid == expected[j].first && CarriesExpected(logged[j].Logged(), expected[j].second);
    }
    if (!same)
        Problem("expected the SETs" + expectedText + ", sent" + SetsText(press.sets));
    for (const LoggedSet& set : press.sets)
        if (!set.Taken() && !RefusedByCase(set))
            Problem("the agent refused " + set.Text());
    JudgeFollowUps(button, press, true);
}

void TablePlay::JudgeFollowUps(const TableButton& button, const Press& press, bool wrote) {
    // A button that opens a dialog says what the dialog shows as it opens.
    if (!button.opens.empty())
        return;
    const bool open = Window.ModalResult() == mrNone;
    const TListView* list = open ? ListOf(Window) : nullptr;
    for (const FollowUp& follow : button.then) {
        switch (follow.kind) {
        case FollowUp::Reread: {
            // A window closed while its write was out has no list left to read into.
            if (!wrote || !open)
                break;
            const auto lastSet = std::find_if(press.requests.rbegin(), press.requests.rend(),
                                              [](const LoggedRequest& request) { return request.pdu == "set"; });
            const bool read = std::any_of(press.requests.rbegin(), lastSet, [&](const LoggedRequest& request) {
                return std::any_of(Table.objects.begin(), Table.objects.end(),
                                   [&](const TableObject& object) { return Reads(request, object.oid); });
            });
            if (!read)
                Problem("nothing was read again after the write");
            break;
        }
        case FollowUp::Close:
            if (button.dialog.empty() ? open : !press.dialogClosed)
                Problem(button.dialog.empty() ? "the window stayed open" : "the dialog stayed open");
            break;
        case FollowUp::KeepsRow:
            if (list && (!list->Selected() || list->Selected()->Caption() != press.selectedBefore))
                Problem("the row " + QuoteText(press.selectedBefore) + " is no longer selected");
            break;
        case FollowUp::LetsGoOfRow:
            if (list && list->Selected())
                Problem("the row " + QuoteText(list->Selected()->Caption()) + " is still selected");
            break;
        case FollowUp::Status:
            if (press.status.find(follow.names[0]) == std::string::npos)
                Problem("the status line says " + QuoteText(press.status) + ", not " + QuoteText(follow.names[0]));
            break;
        case FollowUp::Empties:
        case FollowUp::Enables:
        case FollowUp::Disables:
        case FollowUp::Shows:
            break;
        }
    }
    if (open)
        JudgeShown(Window, button, press.rowCells, wrote ? " after the write" : " after the press");
}

void TablePlay::JudgeShown(const TForm& form, const TableButton& button,
                           const std::map<std::string, std::string>& rowCells, const std::string& after) {
    for (const FollowUp& follow : button.then) {
        if (follow.kind == FollowUp::Shows) {
            std::string why;
            const std::string& name = follow.names[0];
            const auto cell = rowCells.find(follow.column);
            const std::string expected = follow.column.empty()    ? follow.names[1]
                                         : cell != rowCells.end() ? cell->second
                                                                  : "";
            if (!follow.column.empty() && cell == rowCells.end())
                Problem("no row with a column " + QuoteText(follow.column) + " was selected" + after);
            else if (TControl* control = FindControl(form, name, why); !control)
                Problem(why);
            else if (ShownText(*control) != expected)
                Problem(QuoteText(name) + " shows " + QuoteText(ShownText(*control)) + after + ", not " +
                        QuoteText(expected));
            continue;
        }
        if (follow.kind != FollowUp::Empties && follow.kind != FollowUp::Enables && follow.kind != FollowUp::Disables)
            continue;
        for (const std::string& name : follow.names) {
            std::string why;
            TControl* control = FindControl(form, name, why);
            if (!control)
                Problem(why);
            else if (follow.kind == FollowUp::Empties && !ShowsEmpty(*control))
                Problem(QuoteText(name) + " shows " + QuoteText(ShownText(*control)) + after);
            else if (follow.kind == FollowUp::Enables && !TakesInput(*control))
                Problem(QuoteText(name) + " is disabled" + after);
            else if (follow.kind == FollowUp::Disables && TakesInput(*control))
                Problem(QuoteText(name) + " is enabled" + after);
        }
    }
}

} // namespace apptest
