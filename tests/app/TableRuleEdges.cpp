// The rules between fields that a behaviour table gives a button, played at
// their edges (TablePlay::PlayRuleEdges).

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TablePlay.h"
#include "TableRule.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

CaseStep MadeStep(CaseStep::Kind kind, std::vector<std::string> args) {
    CaseStep step;
    step.kind = kind;
    step.args = std::move(args);
    return step;
}

CaseExpectation MadeExpectation(CaseExpectation::Kind kind, std::vector<std::string> args) {
    CaseExpectation expectation;
    expectation.kind = kind;
    expectation.args = std::move(args);
    return expectation;
}

std::optional<long long> NumberIn(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                     [](unsigned char c) { return std::isdigit(c); }) ||
        text == "-")
        return std::nullopt;
    return std::stoll(text);
}

const TableBinding* WrittenFrom(const TableButton& button, const std::string& field) {
    for (const TableSet& set : button.sets)
        for (const TableBinding& binding : set.bindings)
            if (binding.source.kind == ValueSource::Shown && binding.source.shown.kind == ShownValue::Field &&
                binding.source.shown.name == field)
                return &binding;
    return nullptr;
}

// The numbers a case gives one field: the ends of its edit's range and the
// numbers just inside them, typed; where the switch may hold it, the
// numbers just past them, held.
std::vector<EdgeNumber> EdgesOf(const RuleField& field, bool held) {
    std::vector<EdgeNumber> edges;
    for (long long number : {field.low, field.low + 1, field.high - 1, field.high})
        if (std::none_of(edges.begin(), edges.end(), [&](const EdgeNumber& edge) { return edge.number == number; }))
            edges.push_back({number, false});
    if (held && field.written)
        for (long long number : {field.low - 1, field.high + 1})
            edges.push_back({number, true});
    return edges;
}

} // namespace

void TablePlay::PlayRuleEdges() {
    const auto reads = std::find_if(Table.buttons.begin(), Table.buttons.end(),
                                    [](const TableButton& button) { return button.reads && button.dialog.empty(); });
    for (const TableButton& button : Table.buttons) {
        if (button.rules.empty() || Window.ModalResult() != mrNone)
            continue;
        Where = "the rules of " + QuoteText(button.caption);
        if (!button.dialog.empty()) {
            Problem("the rules of a dialog's button are not played at their edges");
            continue;
        }
        // Each field the rules read, its range and what the window shows in
        // it now (the number the cases give it where they vary others).
        std::map<std::string, RuleField> fields;
        std::map<std::string, long long> base;
        for (const TableRule& rule : button.rules)
            for (const std::string& name : RuleFields(rule)) {
                std::string why;
                auto* edit = dynamic_cast<TEdit*>(FindControl(Window, name, why, Want::Field));
                const _EditConstraint_s* range = nullptr;
                for (const MxSNMPRequest2Edits* binder : BindersOf(Window))
                    if (const _EditConstraint_s* found =
                            edit ? FindConstraint(binder->Constraints.get(), edit) : nullptr;
                        found && found->Max > found->Min)
                        range = found;
                if (!range) {
                    Problem("the rule at line " + std::to_string(rule.line) + " reads " + QuoteText(name) +
                            ", no edit of a range" + (why.empty() ? "" : ": " + why));
                    return;
                }
                RuleField& field = fields[name];
                field = {static_cast<long long>(range->Min), static_cast<long long>(range->Max),
                         WrittenFrom(button, name)};
                const std::optional<long long> shown = NumberIn(edit->Text());
                base[name] = shown && *shown >= field.low && *shown <= field.high ? *shown : field.low;
            }
        for (const TableRule& rule : button.rules)
            PlayRuleEdgesOf(button, rule, fields, base, reads == Table.buttons.end() ? nullptr : &*reads);
    }
}

void TablePlay::PlayRuleEdgesOf(const TableButton& button, const TableRule& rule,
                                const std::map<std::string, RuleField>& fields,
                                const std::map<std::string, long long>& base, const TableButton* reads) {
    Where = "the rule at " + Table.file + ":" + std::to_string(rule.line) + " (" + rule.text + ")";
    // The rule applies: its conditions are brought about first where a
    // drop-down list or a box gives them.
    for (const BindingCondition& condition : rule.conditions) {
        std::string why;
        if (condition.kind == BindingCondition::Ticked) {
            const auto* box = dynamic_cast<const TCheckBox*>(FindControl(Window, condition.shown.name, why));
            if (!box) {
                Problem("its condition on " + QuoteText(condition.shown.name) + " is none a box gives");
                return;
            }
            if (!box->Checked())
                FieldStep(Window, MadeStep(CaseStep::Tick, {condition.shown.name}));
            continue;
        }
        auto* combo = dynamic_cast<TComboBox*>(FindControl(Window, condition.shown.name, why, Want::Field));
        const bool shows = combo && combo->Text() == condition.text;
        if (!combo || (condition.kind != BindingCondition::Shows && condition.kind != BindingCondition::DoesNotShow)) {
            Problem("its condition on " + QuoteText(condition.shown.name) + " is none a drop-down list gives");
            return;
        }
        if (shows == (condition.kind == BindingCondition::Shows))
            continue;
        for (int i = 0; i < combo->Items()->Count(); ++i)
            if ((combo->Items()->Get(i) == condition.text) == (condition.kind == BindingCondition::Shows)) {
                FieldStep(Window, MadeStep(CaseStep::Choose, {condition.shown.name, combo->Items()->Get(i)}));
                break;
            }
    }
    // Every combination of the edges of the rule's fields, the others as
    // the window showed them, with one number held by the switch at most.
    const std::vector<std::string> names = RuleFields(rule);
    std::vector<std::vector<EdgeNumber>> edges;
    for (const std::string& name : names)
        edges.push_back(EdgesOf(fields.at(name), reads != nullptr));
    std::vector<size_t> at(names.size(), 0);
    for (bool more = true; more;) {
        std::map<std::string, EdgeNumber> given;
        for (const auto& [name, number] : base)
            given[name] = {number, false};
        int held = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            given[names[i]] = edges[i][at[i]];
            held += edges[i][at[i]].held ? 1 : 0;
        }
        if (held <= 1)
            PlayRuleEdgeCase(button, rule, given, reads);
        more = false;
        for (size_t i = 0; i < at.size() && !more; ++i) {
            more = ++at[i] < edges[i].size();
            if (!more)
                at[i] = 0;
        }
    }
}

void TablePlay::PlayRuleEdgeCase(const TableButton& button, const TableRule& rule,
                                 const std::map<std::string, EdgeNumber>& given, const TableButton* reads) {
    const FieldNumber number = [&](const std::string& name) -> std::optional<long long> {
        const auto found = given.find(name);
        return found == given.end() ? std::nullopt : std::optional(found->second.number);
    };
    // The first of the button's rules that applies and is broken refuses the press.
    const TableRule* broken = nullptr;
    for (const TableRule& other : button.rules) {
        const bool applies = std::all_of(other.conditions.begin(), other.conditions.end(), [&](const auto& condition) {
            std::string why;
            if (condition.kind == BindingCondition::Ticked) {
                const auto* box = dynamic_cast<const TCheckBox*>(FindControl(Window, condition.shown.name, why));
                return box && box->Checked();
            }
            const auto* combo = dynamic_cast<const TComboBox*>(FindControl(Window, condition.shown.name, why));
            return combo && (combo->Text() == condition.text) == (condition.kind == BindingCondition::Shows);
        });
        if (!broken && applies && RuleHolds(other, number) == false)
            broken = &other;
    }
    // A case of this rule: it refuses the press, or it holds at its bound
    // (both sides equal, or one apart for < and >) with every number typed
    // and no rule broken.
    const std::optional<long long> left = RuleValue(rule.left, number);
    const std::optional<long long> right = RuleValue(rule.right, number);
    const long long apart = rule.comparison.ends_with('=') ? 0 : 1;
    const bool atBound = !broken && left && right && (*left - *right == apart || *right - *left == apart) &&
                         std::none_of(given.begin(), given.end(), [](const auto& entry) { return entry.second.held; });
    if (broken != &rule && !atBound)
        return;
    TableCase made;
    made.title = "";
    for (const auto& [name, edge] : given) {
        if (!edge.held)
            continue;
        const TableBinding* written = WrittenFrom(button, name);
        CaseStep hold = MadeStep(CaseStep::AgentHolds, {written->object, std::to_string(edge.number)});
        hold.instance = written->instance;
        made.steps.push_back(hold);
        made.steps.push_back(MadeStep(CaseStep::Press, {reads->caption}));
        made.title += QuoteText(name) + " held at " + std::to_string(edge.number) + ", ";
    }
    for (const auto& [name, edge] : given)
        if (!edge.held) {
            made.steps.push_back(MadeStep(CaseStep::Type, {name, std::to_string(edge.number)}));
            made.title += QuoteText(name) + " " + std::to_string(edge.number) + ", ";
        }
    made.steps.push_back(MadeStep(CaseStep::Press, {button.caption}));
    if (broken) {
        made.expectations.push_back(MadeExpectation(CaseExpectation::Nothing, {}));
        // A number held past its field's range may be refused by the
        // field's own check, by name, before the rule is looked at.
        std::vector<std::string> says = {rule.message};
        for (const auto& [name, edge] : given)
            if (edge.held)
                says.push_back(name);
        made.expectations.push_back(MadeExpectation(CaseExpectation::Says, says));
    } else {
        made.expectations.push_back(MadeExpectation(CaseExpectation::SaysNot, {rule.message}));
    }
    const std::string where = Where;
    Where += ": " + made.title + (broken ? "broken" : "met at its bound");
    PlayCase(made);
    Where = where;
    ++Played;
}

} // namespace apptest
