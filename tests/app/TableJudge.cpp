#include "TableJudge.h"

#include <algorithm>

namespace apptest {

std::vector<std::string> JudgeByTable(const BehaviourTable& table, const StepOutcome& step, bool inDialog) {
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
    for (const LoggedRequest& request : step.requests) {
        if (request.pdu != "set")
            continue;
        for (const guitest::LoggedBinding& binding : request.bindings)
            if (std::none_of(written.begin(), written.end(),
                             [&](const std::string& oid) { return binding.Oid.rfind(oid, 0) == 0; }))
                problems.push_back("the table's " + pressed +
                                   (written.empty() ? " writes nothing," : " writes no such object,") +
                                   " yet the press wrote " + binding.Oid + "=" + binding.Value);
    }
    // A refused write is told in a box of its own, which the general rules
    // judge, as they judge the framework's refusal of a value it cannot
    // convert; the edit checks' own messages (" Please enter ...") begin
    // with a blank.
    const bool refused = std::any_of(step.requests.begin(), step.requests.end(),
                                     [](const LoggedRequest& request) { return request.Refused(); });
    if (step.mood.Answers() && !refused)
        for (const vcl::testing::MessageBoxRecord& box : step.boxes)
            if (!box.text.starts_with(" ") && !IsConversionRefusal(box.text) && std::none_of(messages.begin(), messages.end(), [&](const std::string& message) {
                    return MessageSays(message, box.text);
                }))
                problems.push_back("the table's " + pressed + " says no \"" + box.text + "\"");
    return problems;
}

} // namespace apptest
