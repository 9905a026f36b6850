#include "TableJudge.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "TableRule.h"
#include "TableValues.h"
#include "WindowControls.h"

namespace apptest {

namespace {

bool Under(const std::string& oid, const std::string& object) { return oid.rfind(object + ".", 0) == 0; }

// Whether the logged SET writes only objects of the table's SET.
bool WritesObjectsOf(const BehaviourTable& table, const LoggedRequest& request, const TableSet& set) {
    return std::all_of(request.bindings.begin(), request.bindings.end(), [&](const guitest::LoggedBinding& binding) {
        return std::any_of(set.bindings.begin(), set.bindings.end(), [&](const TableBinding& written) {
            const TableObject* object = table.Object(written.object);
            return object && Under(binding.Oid, object->oid);
        });
    });
}

// Whether the logged SETs follow one another as the sets do: each stands
// for one of them, never for one before the one the SET before stood for.
bool InOrder(const BehaviourTable& table, const std::vector<const LoggedRequest*>& sent,
             const std::vector<const TableSet*>& sets) {
    size_t at = 0;
    for (const LoggedRequest* request : sent) {
        while (at < sets.size() && !WritesObjectsOf(table, *request, *sets[at]))
            ++at;
        if (at == sets.size())
            return false;
    }
    return true;
}

// What the step tells of a condition as the button was pressed: whether it
// held, or nothing where the step does not show it (a field changed in the
// step that the press does not write, a value written nowhere).
class PressLook {
public:
    PressLook(const BehaviourTable& table, const TableButton& button, const StepOutcome& step, const AgentValues* held)
        : Table(table), Button(button), Step(step), Held(held) {}

    std::optional<bool> Holds(const BindingCondition& condition) const {
        if (condition.kind == BindingCondition::Always)
            return true;
        if (condition.kind == BindingCondition::Changes)
            return Changes(condition.object);
        const std::optional<std::string> shown = ShownBefore(condition.shown.name);
        if (!shown)
            return std::nullopt;
        if (condition.kind == BindingCondition::Ticked)
            return *shown == "ticked";
        const std::string value = ValueOfText(ObjectShowing(condition.shown.name), condition.text);
        const bool shows = *shown == value || *shown == condition.text;
        return condition.kind == BindingCondition::Shows ? shows : !shows;
    }

    // The number the field showed as the button was pressed; none where it
    // showed none, or the step does not tell.
    std::optional<long long> Number(const std::string& name) const {
        const std::optional<std::string> shown = ShownBefore(name);
        if (!shown || shown->empty() || shown->size() > 18 ||
            !std::all_of(shown->begin() + ((*shown)[0] == '-' ? 1 : 0), shown->end(),
                         [](unsigned char c) { return std::isdigit(c); }) ||
            *shown == "-")
            return std::nullopt;
        return std::stoll(*shown);
    }

    std::optional<bool> AllHold(const std::vector<BindingCondition>& conditions) const {
        bool all = true;
        for (const BindingCondition& condition : conditions) {
            const std::optional<bool> holds = Holds(condition);
            if (!holds)
                return std::nullopt;
            all = all && *holds;
        }
        return all;
    }

private:
    // The value the field showed as the button was pressed, in the form the
    // scenario keeps it; unknown where the user changed a field in the step.
    std::optional<std::string> ShownBefore(const std::string& name) const {
        std::string why;
        const TControl* control = Step.view && !Step.changes ? FindControl(*Step.view, name, why) : nullptr;
        for (const ShownField& field : Step.before)
            if (control && field.field.control == control)
                return field.value;
        return std::nullopt;
    }

    // The object the button writes from the field.
    const TableObject* ObjectShowing(const std::string& name) const {
        for (const TableSet& set : Button.sets)
            for (const TableBinding& binding : set.bindings)
                if (binding.source.kind == ValueSource::Shown && binding.source.shown.name == name)
                    return Table.Object(binding.object);
        return nullptr;
    }

    // Whether a SET of the step wrote the object a value the switch did not
    // hold; not where the press found nothing changed to write and the
    // field showed one of the object's values.
    std::optional<bool> Changes(const std::string& name) const {
        const TableObject* object = Table.Object(name);
        if (!Held || !object)
            return std::nullopt;
        for (const LoggedRequest& request : Step.requests)
            if (request.pdu == "set")
                for (const guitest::LoggedBinding& binding : request.bindings)
                    if (Under(binding.Oid, object->oid)) {
                        const HeldValue* value = Held->Find(binding.Oid);
                        return !value || !Carries(binding, *value);
                    }
        return Step.status.find(NothingToSet) != std::string::npos && ShowsAChoice(*object) ? std::optional(false)
                                                                                            : std::nullopt;
    }

    // Whether the object's field showed one of its values as the button was
    // pressed: a value held that none of a list's choices names leaves open
    // what the press took for a change.
    bool ShowsAChoice(const TableObject& object) const {
        return std::any_of(Step.before.begin(), Step.before.end(), [&](const ShownField& field) {
            const auto* combo = dynamic_cast<const TComboBox*>(field.field.control);
            return field.field.oid == object.oid && !field.value.empty() && (!combo || combo->ItemIndex() >= 0);
        });
    }

    const BehaviourTable& Table;
    const TableButton& Button;
    const StepOutcome& Step;
    const AgentValues* Held;
};

// The order problems of the SETs the press sent: none where they follow the
// button's SETs as the table lists them, or as one of its cases states.
std::vector<std::string> OrderProblems(const BehaviourTable& table, const TableButton& button,
                                       const std::vector<const LoggedRequest*>& sent, const std::string& pressed) {
    if (sent.empty() || button.sets.empty())
        return {};
    std::vector<std::vector<std::string>> orders{{}};
    for (const TableCase& tableCase : table.cases)
        if (!tableCase.order.empty() && table.Pressed(tableCase) == &button)
            orders.push_back(tableCase.order);
    if (std::any_of(orders.begin(), orders.end(), [&](const std::vector<std::string>& order) {
            return InOrder(table, sent, OrderedSets(button, order));
        }))
        return {};
    std::string text;
    for (const LoggedRequest* request : sent) {
        text += " [";
        for (const guitest::LoggedBinding& binding : request->bindings)
            text += (text.back() == '[' ? "" : " ") + binding.Oid + "=" + binding.Value;
        text += "]";
    }
    return {"the press of " + pressed + " sent its SETs in no order of the table's:" + text};
}

} // namespace

std::vector<std::string> JudgeByTable(const BehaviourTable& table, const StepOutcome& step, bool inDialog,
                                      const AgentValues* held) {
    std::vector<std::string> problems;
    std::vector<const TableButton*> buttons;
    for (const TableButton& button : table.buttons)
        if (button.caption == step.button && button.dialog.empty() != inDialog)
            buttons.push_back(&button);
    if (buttons.empty())
        return problems;
    std::vector<std::string> written;
    std::vector<std::string> messages;
    for (const TableButton* button : buttons) {
        for (const TableSet& set : button->sets)
            for (const TableBinding& binding : set.bindings)
                if (const TableObject* object = table.Object(binding.object))
                    written.push_back(object->oid + ".");
        for (const TableCheck& check : button->checks)
            messages.push_back(check.message);
        for (const TableCheck& notice : button->notices)
            messages.push_back(notice.message);
        messages.push_back(button->question);
        messages.push_back(button->whileReading);
    }
    const std::string pressed = "\"" + step.button + "\" (" + table.file + ")";
    std::vector<const LoggedRequest*> sent;
    for (const LoggedRequest& request : step.requests) {
        if (request.pdu != "set")
            continue;
        sent.push_back(&request);
        for (const guitest::LoggedBinding& binding : request.bindings)
            if (std::none_of(written.begin(), written.end(),
                             [&](const std::string& oid) { return binding.Oid.rfind(oid, 0) == 0; }))
                problems.push_back("the table's " + pressed +
                                   (written.empty() ? " writes nothing," : " writes no such object,") +
                                   " yet the press wrote " + binding.Oid + "=" + binding.Value);
    }
    if (!problems.empty())
        return problems;
    // Of the buttons of the caption, the one whose SETs and notices the press
    // followed: the first without a problem, else the first one's problems.
    std::vector<std::string> first;
    for (const TableButton* button : buttons) {
        std::vector<std::string> found = OrderProblems(table, *button, sent, pressed);
        const PressLook look(table, *button, step, held);
        const auto boxed = [&](const std::string& text) {
            return std::any_of(step.boxes.begin(), step.boxes.end(),
                               [&](const vcl::testing::MessageBoxRecord& box) { return box.text == text; });
        };
        if (!button->question.empty()) {
            const std::optional<bool> due = button->askedIf.empty()     ? std::optional(true)
                                            : button->askedWhen.empty() ? std::nullopt
                                                                        : look.AllHold(button->askedWhen);
            if (boxed(button->question) && due == false)
                found.push_back("the press of " + pressed + " asked " + QuoteText(button->question) +
                                ", which was not due (" + button->askedIf + ")");
            if (!boxed(button->question) && due == true && !sent.empty())
                found.push_back("the press of " + pressed + " wrote without asking " + QuoteText(button->question));
        }
        // A rule broken by what the fields showed refuses the press.
        for (const TableRule& rule : button->rules)
            if (!sent.empty() && look.AllHold(rule.conditions) == true &&
                RuleHolds(rule, [&](const std::string& field) { return look.Number(field); }) == false)
                found.push_back("the press of " + pressed + " wrote though the fields broke the rule " +
                                QuoteText(rule.text));
        for (const TableCheck& notice : button->notices) {
            const std::optional<bool> due = notice.due.empty() ? std::nullopt : look.AllHold(notice.due);
            if (boxed(notice.message) && due == false)
                found.push_back("the press of " + pressed + " said " + QuoteText(notice.message) +
                                ", which was not due (" + notice.when + ")");
            if (!boxed(notice.message) && due == true && !sent.empty())
                found.push_back("the press of " + pressed + " wrote without saying " + QuoteText(notice.message) +
                                " (" + notice.when + ")");
        }
        if (found.empty()) {
            first.clear();
            break;
        }
        if (button == buttons.front())
            first = found;
    }
    problems.insert(problems.end(), first.begin(), first.end());
    // A refused write is told in a box of its own, which the general rules
    // judge, as they judge the framework's refusal of a value it cannot
    // convert; the edit checks' own messages (" Please enter ...") begin
    // with a blank.
    const bool refused = std::any_of(step.requests.begin(), step.requests.end(),
                                     [](const LoggedRequest& request) { return request.Refused(); });
    if (step.mood.Answers() && !refused)
        for (const vcl::testing::MessageBoxRecord& box : step.boxes)
            if (!box.text.starts_with(" ") && !IsConversionRefusal(box.text) &&
                std::none_of(messages.begin(), messages.end(),
                             [&](const std::string& message) { return MessageSays(message, box.text); }))
                problems.push_back("the table's " + pressed + " says no \"" + box.text + "\"");
    return problems;
}

std::vector<std::string> JudgeRowStates(const BehaviourTable& table, const TForm& window, bool letGo) {
    std::vector<std::string> problems;
    const TListView* list = ListOf(window);
    const bool row = list && list->Selected() != nullptr;
    if (!list || (!row && !letGo))
        return problems;
    const RowRules& rules = row ? table.withRow : table.withoutRow;
    const std::string where = row ? "with a row selected, " : "with no row selected, ";
    const auto judge = [&](const std::vector<std::string>& names, bool enabled) {
        for (const std::string& name : names) {
            std::string why;
            if (const TControl* control = FindControl(window, name, why); control && TakesInput(*control) != enabled)
                problems.push_back(where + QuoteText(name) + " is " + (enabled ? "disabled" : "enabled") +
                                   ", where the window's table says it is " + (enabled ? "enabled" : "disabled"));
        }
    };
    judge(rules.enables, true);
    judge(rules.disables, false);
    return problems;
}

} // namespace apptest
