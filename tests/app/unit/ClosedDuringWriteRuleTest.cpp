// A window closed while its write was out has written each field the user
// changed: a value in a SET's binding of the field's column, a key in the
// instance of a SET at a row of the key's table.
#include <gtest/gtest.h>

#include "ScenarioRules.h"

namespace closed_during_write_rule_test {

using namespace apptest;

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.5.12.1";
// The rule judges a window that has gone: it looks at no view.
const std::vector<TForm*> NoViews;

ShownField Key(const std::string& column, const std::string& value) {
    TypedField field;
    field.name = "Key " + column;
    field.oid = std::string(Entry) + "." + column;
    field.key = true;
    return {field, value};
}

StepOutcome ClosedAfter(const std::string& oid) {
    StepOutcome step;
    step.closedWhileOut = true;
    step.requests.push_back({"set", "private", {{oid, "2", "", "Integer"}}, "noError"});
    return step;
}

TEST(ClosedDuringWriteRule, AKeyIsWrittenWhenTheInstanceOfASetAtItsTableCodesIt) {
    const struct {
        ShownField key;
        std::string written;
        bool carried;
    } cases[] = {
        {Key("1", "a"), "4.1.97.10.1.2.3.1", true},         {Key("1", "b"), "4.1.97.10.1.2.3.1", false},
        {Key("2", "10.1.2.3"), "4.1.97.10.1.2.3.1", true},  {Key("2", "010.001.002.003"), "4.1.97.10.1.2.3.1", true},
        {Key("2", "10.1.2.4"), "4.1.97.10.1.2.3.1", false}, {Key("3", "1"), "4.1.97.10.1.2.3.1", true},
        {Key("3", "4"), "4.1.97.10.1.2.3.1", false},        {Key("1", "a"), "4", false},
    };
    const ScenarioRules rules(NoViews);
    for (const auto& c : cases) {
        StepOutcome step = ClosedAfter(std::string(Entry) + "." + c.written);
        step.unwritten.push_back(c.key);
        EXPECT_EQ(rules.ClosedDuringWrite(step, false).empty(), c.carried) << c.key.value << " at " << c.written;
    }
}

TEST(ClosedDuringWriteRule, AKeyAtARowOfAnotherTableIsNotWritten) {
    const ScenarioRules rules(NoViews);
    StepOutcome step = ClosedAfter("1.3.6.1.4.1.64223.12.5.9.1.4.1.97.10.1.2.3.1");
    step.unwritten.push_back(Key("1", "a"));
    EXPECT_EQ(rules.ClosedDuringWrite(step, false).size(), 1u);
}

} // namespace closed_during_write_rule_test
