#include "TablePlay.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "TableValues.h"
#include "TypedFields.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "framework/MxSNMPRequest2Edits.h"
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
    std::vector<std::vector<std::pair<std::string, std::string>>> expected; // per set: OID, value
    std::vector<LoggedSet> sets;
    std::vector<LoggedRequest> requests;
    std::vector<std::string> boxes;
    std::string status;
    bool dialogClosed = false;   // the dialog the button was pressed in closed by itself
    bool lookedInDialog = false; // the case's looks were at the dialog its last step opened
};

TablePlay::TablePlay(const BehaviourTable& table, TForm& window, const std::string& agentLog, AgentMoods& moods)
    : Table(table), Window(window), AgentLog(agentLog), Moods(moods) {}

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
        for (const FollowUp& follow : button.then)
            if (follow.kind == FollowUp::Empties)
                for (const std::string& name : follow.names) {
                    if (TControl* field = FindControl(Window, name, why); !field)
                        Problem(why);
                    else if (!ShowsEmpty(*field))
                        Problem(QuoteText(name) + " shows " + QuoteText(ShownText(*field)));
                }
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
        if (Window.ModalResult() != mrNone)
            return;
        Where = "case " + QuoteText(tableCase.title) + " (" + Table.file + ":" + std::to_string(tableCase.line) + ")";
        PlayCase(tableCase);
        ++Played;
    }
}

void TablePlay::PlayCase(const TableCase& tableCase) {
    const TableButton* button = Table.Pressed(tableCase);
    // A table read with errors fails on them; its cases are not played.
    const bool looksOnly = std::all_of(
        tableCase.expectations.begin(), tableCase.expectations.end(), [](const CaseExpectation& expectation) {
            return expectation.kind == CaseExpectation::Shows || expectation.kind == CaseExpectation::Enabled ||
                   expectation.kind == CaseExpectation::Disabled || expectation.kind == CaseExpectation::Cell;
        });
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
    Press press;
    RunSteps(Window, "", tableCase, 0, last, press);
    if (!Held())
        WaitQuiet(Window);
    press.sets = sets.New();
    press.requests = requests.New();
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
        WaitQuiet(Window);
    }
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

bool TablePlay::Holds(const TForm& form, const BindingCondition& condition) {
    switch (condition.kind) {
    case BindingCondition::Ticked:
        return Shown(form, condition.shown, Want::Box).value_or("") == "ticked";
    case BindingCondition::Shows:
        return Shown(form, condition.shown).value_or("") == ValueOfConstant(condition.text);
    case BindingCondition::DoesNotShow:
        return Shown(form, condition.shown).value_or("") != ValueOfConstant(condition.text);
    case BindingCondition::Always:
        break;
    }
    return true;
}

std::string TablePlay::InstanceOf(const TForm& form, const TableBinding& binding) {
    std::string instance;
    for (const InstancePart& part : binding.instance) {
        std::string coded;
        if (part.kind == InstancePart::Number) {
            coded = part.number;
        } else if (part.kind == InstancePart::Coded) {
            coded = CodedKey(part.coding, KeyValue(form, part.value));
        } else {
            for (const TableKey& key : Table.keys)
                coded +=
                    (coded.empty() ? "" : ".") + CodedKey(key.coding, KeyValue(form, {ShownValue::Row, key.column}));
        }
        instance += (instance.empty() ? "" : ".") + coded;
    }
    return instance;
}

std::string TablePlay::ValueOf(const TForm& form, const TableCase& tableCase, const TableBinding& binding) {
    const ValueSource& source = binding.source;
    switch (source.kind) {
    case ValueSource::Constant:
        return ValueOfConstant(source.constant);
    case ValueSource::Given:
        // Only a case that expects the write gives the value.
        if (const auto given = tableCase.given.find(binding.object); given != tableCase.given.end())
            return ValueOfConstant(given->second);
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
    std::vector<TableSet> ordered = Table.Pressed(tableCase)->sets;
    const auto rank = [&](const TableSet& set) {
        const auto found = std::find(tableCase.order.begin(), tableCase.order.end(), set.bindings.front().object);
        return found - tableCase.order.begin();
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const TableSet& a, const TableSet& b) { return rank(a) < rank(b); });
    for (const TableSet& set : ordered) {
        sets.emplace_back();
        for (const TableBinding& binding : set.bindings) {
            const bool leftOut = std::find(tableCase.leftOut.begin(), tableCase.leftOut.end(), binding.object) !=
                                 tableCase.leftOut.end();
            if (leftOut || !std::all_of(binding.conditions.begin(), binding.conditions.end(),
                                        [&](const BindingCondition& condition) { return Holds(form, condition); }))
                continue;
            sets.back().emplace_back(Table.Object(binding.object)->oid + "." + InstanceOf(form, binding),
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
                        Step(form, step);
                },
                [&](TForm& shown) {
                    WaitQuiet(shown);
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
                WaitQuiet(form);
            } else {
                Step(form, step);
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
        return;
    }
}

void TablePlay::RecordPress(const TForm& form, const TableCase& tableCase, Press& press) {
    // What the window shows just before the press decides the values.
    const TListView* list = ListOf(Window);
    const TListItem* selected = list ? list->Selected() : nullptr;
    press.rowBefore = selected != nullptr;
    press.selectedBefore = selected ? selected->Caption() : "";
    // Only a case that expects the write reads its values.
    if (std::any_of(tableCase.expectations.begin(), tableCase.expectations.end(),
                    [](const CaseExpectation& expectation) { return expectation.kind == CaseExpectation::Writes; }))
        press.expected = ExpectedSets(form, tableCase);
    press.pressed = true;
}

bool TablePlay::Held() const {
    return std::any_of(Faults.begin(), Faults.end(), [](const std::string& fault) {
        const std::string name = fault.substr(0, fault.find_first_of(":@"));
        return name == "hold" || name == "sethold";
    });
}

void TablePlay::Step(TForm& form, const CaseStep& step) {
    std::string why;
    if (step.kind == CaseStep::Agent) {
        const TableObject* object = Table.Object(step.args[1]);
        Faults.push_back(step.args[0] + (object ? "@" + object->oid : ""));
        Moods.Faults(Faults);
        return;
    }
    if (step.kind == CaseStep::SelectRow || step.kind == CaseStep::DoubleClickRow ||
        step.kind == CaseStep::LetGoOfRow) {
        TListView* list = ListOf(form);
        if (!list) {
            Problem("the window shows no list");
            return;
        }
        if (step.kind == CaseStep::LetGoOfRow) {
            if (!LetGoOfRow(list))
                Problem("the row could not be let go of");
            WaitQuiet(form);
            return;
        }
        // A double-click's row is its first argument; the dialog it opens
        // follows.
        TListItem* row = ListRowOf(*list, step.kind == CaseStep::DoubleClickRow ? std::vector<std::string>{step.args[0]}
                                                                                : step.args);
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
        WaitQuiet(form);
        return;
    }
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
            if (auto* edit = dynamic_cast<TEdit*>(control))
                TypeInto(edit, step.args[1]);
            else
                Problem(QuoteText(name) + " takes no typing");
            break;
        case CaseStep::Choose: {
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
    WaitQuiet(form);
}

void TablePlay::Judge(const TableCase& tableCase, const TableButton* button, const Press& press) {
    std::vector<std::string> boxes = press.boxes;
    // The question comes first where the button asks one; one asked only
    // at times, where the case expects it.
    const bool asked = !boxes.empty() && button && boxes.front() == button->question;
    const bool expected =
        button && !button->question.empty() &&
        (button->askedIf.empty() ||
         std::any_of(tableCase.expectations.begin(), tableCase.expectations.end(),
                     [](const CaseExpectation& expectation) { return expectation.kind == CaseExpectation::Asked; }));
    if (expected && !asked)
        Problem("no question " + QuoteText(button->question));
    if (asked && (expected || !button->askedIf.empty()))
        boxes.erase(boxes.begin());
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
    for (const CaseExpectation& expectation : tableCase.expectations) {
        switch (expectation.kind) {
        case CaseExpectation::Writes:
            JudgeWrites(tableCase, *button, press);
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
        case CaseExpectation::Status:
            if (press.status.find(expectation.args[0]) == std::string::npos)
                Problem("the status line says " + QuoteText(press.status) + ", not " + QuoteText(expectation.args[0]));
            break;
        case CaseExpectation::Shows:
        case CaseExpectation::Enabled:
        case CaseExpectation::Disabled:
            if (!press.lookedInDialog)
                Look(Window, expectation);
            break;
        case CaseExpectation::Cell: {
            const TListView* list = ListOf(Window);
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
        if (!set.Taken())
            Problem("the agent refused " + set.Text());
    JudgeFollowUps(button, press, true);
}

void TablePlay::JudgeFollowUps(const TableButton& button, const Press& press, bool wrote) {
    const bool open = Window.ModalResult() == mrNone;
    const TListView* list = open ? ListOf(Window) : nullptr;
    for (const FollowUp& follow : button.then) {
        switch (follow.kind) {
        case FollowUp::Reread: {
            if (!wrote)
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
            for (const std::string& name : follow.names) {
                if (!open)
                    break;
                std::string why;
                TControl* control = FindControl(Window, name, why);
                if (!control)
                    Problem(why);
                else if (follow.kind == FollowUp::Empties && !ShowsEmpty(*control))
                    Problem(QuoteText(name) + " shows " + QuoteText(ShownText(*control)) + " after the write");
                else if (follow.kind == FollowUp::Enables && !TakesInput(*control))
                    Problem(QuoteText(name) + " is disabled after the write");
                else if (follow.kind == FollowUp::Disables && TakesInput(*control))
                    Problem(QuoteText(name) + " is enabled after the write");
            }
            break;
        }
    }
}

} // namespace apptest
