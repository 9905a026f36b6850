// The behaviour tables' text: what a table says is read into its parts, a
// key's value is coded into an instance as the agent indexes rows, and a
// table that names what it does not declare, or misspells a statement, is
// reported with its line.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BehaviourTable.h"
#include "TableRule.h"
#include "TableValues.h"

namespace behaviour_table_parse_test {

namespace {

using namespace apptest;

const char* const Table = R"(# a comment
window "Things Table"
handler Things1Click
object "Name"   1.3.6.1.4.1.64223.1.1
object "State"  1.3.6.1.4.1.64223.1.2 values 1 "enabled" 2 "disabled"
object "Status" 1.3.6.1.4.1.64223.1.3
column "Name " "Name"
column "State" "State"
column "Count" none
key "Name " string

when row selected
  shows "Name" "Name "
  enables "Delete"

button "Add"
  check "Name empty" says "Please input a \"name\""
  asks "Sure?" goes on "Yes"
  set
    write "State" at string(field "Name").7 from field "State"
    write "Status" at 3.string(row "Name ") from 4
  set
    write "Status" at row from ticked "Up" 1 2 if ticked "Up" and field "State" is not "0"
  then reread
  then empties "Name" "State"
  refused while reading "Get data not complete"

case "Add without a name"
  select row 2
  type "Name" ""
  press "Add"
  answer "No"
  expect refused "Please input a \"name\""

case "the dialog shows the row, the agent slow"
  agent "delay:300" at "State"
  agent "drop:2"
  double-click row "b" opens dialog "Thing Edit"
  expect shows "Name" "b"

button "Edit"
  enabled with row
  opens dialog "Thing Edit"
  then shows "Name" row "Name "
  then shows "Comment" ""
  then disables "Name"

button "Set"
  notice "the state changes" says "The Device will reboot." when changes "State" and field "State" is not "disabled"
  asks "Send it now?" goes on "OK" if "send is chosen" when ticked "Send"
  set
    write "State" at 0 from field "State"
  set
    write "Status" at 0 from 1

case "another manager enables it; closing waits for the held write"
  agent sets "State" to 1
  agent sets "Status" at string(row "Name ").2 to "ports:1-3"
  agent holds "Status" at 5 to 3
  agent "sethold" at "State"
  type "Name" "255.255.255.255" spelt otherwise
  press "Set"
  release late
  close by "Close"
  given "State" 2
  expect writes
  expect closed

case "Escape, the close box, polls and a release"
  close by Escape
  close by box
  poll
  poll 3
  release
  agent answers
  expect open
  expect chart "Input Frames" "0 0 11"
  expect status "Get: Ok!"
)";

TEST(BehaviourTableParse, ReadsEveryPartOfATable) {
    std::vector<std::string> errors;
    const BehaviourTable table = ParseBehaviourTable(Table, "things.table", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(table.window, "Things Table");
    EXPECT_EQ(table.handler, "Things1Click");
    ASSERT_EQ(table.objects.size(), 3U);
    EXPECT_EQ(table.objects[1].values,
              (std::vector<std::pair<std::string, std::string>>{{"1", "enabled"}, {"2", "disabled"}}));
    ASSERT_EQ(table.columns.size(), 3U);
    EXPECT_EQ(table.columns[0].caption, "Name ");
    EXPECT_EQ(table.columns[2].object, "");
    ASSERT_EQ(table.keys.size(), 1U);
    EXPECT_EQ(table.keys[0].coding, KeyCoding::String);
    EXPECT_EQ(table.withRow.shows, (std::vector<std::pair<std::string, std::string>>{{"Name", "Name "}}));
    ASSERT_EQ(table.buttons.size(), 3U);
    const TableButton& add = table.buttons[0];
    EXPECT_EQ(add.checks.size(), 1U);
    EXPECT_EQ(add.checks[0].message, "Please input a \"name\"");
    EXPECT_EQ(add.question, "Sure?");
    EXPECT_EQ(add.goesOn, "Yes");
    ASSERT_EQ(add.sets.size(), 2U);
    ASSERT_EQ(add.sets[0].bindings.size(), 2U);
    const TableBinding& state = add.sets[0].bindings[0];
    ASSERT_EQ(state.instance.size(), 2U);
    EXPECT_EQ(state.instance[0].kind, InstancePart::Coded);
    EXPECT_EQ(state.instance[0].value.name, "Name");
    EXPECT_EQ(state.instance[1].number, "7");
    EXPECT_EQ(state.source.kind, ValueSource::Shown);
    const TableBinding& status = add.sets[0].bindings[1];
    EXPECT_EQ(status.instance[1].value.kind, ShownValue::Row);
    EXPECT_EQ(status.source.constant, "4");
    const TableBinding& up = add.sets[1].bindings[0];
    EXPECT_EQ(up.instance[0].kind, InstancePart::Row);
    EXPECT_EQ(up.source.kind, ValueSource::Ticked);
    EXPECT_EQ(up.source.ticked, "1");
    EXPECT_EQ(up.source.unticked, "2");
    ASSERT_EQ(up.conditions.size(), 2U);
    EXPECT_EQ(up.conditions[1].kind, BindingCondition::DoesNotShow);
    EXPECT_EQ(up.conditions[1].text, "0");
    ASSERT_EQ(add.then.size(), 2U);
    EXPECT_EQ(add.then[1].names, (std::vector<std::string>{"Name", "State"}));
    EXPECT_EQ(add.whileReading, "Get data not complete");
    ASSERT_EQ(table.cases.size(), 4U);
    EXPECT_EQ(table.cases[0].steps.size(), 3U);
    EXPECT_EQ(table.cases[0].answer, "No");
    EXPECT_EQ(table.Pressed(table.cases[0]), &add);
    const std::vector<CaseStep>& steps = table.cases[1].steps;
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(steps[0].kind, CaseStep::Agent);
    EXPECT_EQ(steps[0].args, (std::vector<std::string>{"delay:300", "State"}));
    EXPECT_EQ(steps[1].args, (std::vector<std::string>{"drop:2", ""}));
    EXPECT_EQ(steps[2].kind, CaseStep::DoubleClickRow);
    EXPECT_EQ(steps[2].args, (std::vector<std::string>{"b", "Thing Edit"}));
    EXPECT_EQ(table.Pressed(table.cases[1]), nullptr);
}

TEST(BehaviourTableParse, ReadsWhatADialogShowsNoticesDueAndTheAgentsAndClosingSteps) {
    std::vector<std::string> errors;
    const BehaviourTable table = ParseBehaviourTable(Table, "things.table", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(table.buttons.size(), 3U);
    const TableButton& edit = table.buttons[1];
    ASSERT_EQ(edit.then.size(), 3U);
    EXPECT_EQ(edit.then[0].kind, FollowUp::Shows);
    EXPECT_EQ(edit.then[0].names, std::vector<std::string>{"Name"});
    EXPECT_EQ(edit.then[0].column, "Name ");
    EXPECT_EQ(edit.then[1].names, (std::vector<std::string>{"Comment", ""}));
    EXPECT_EQ(edit.then[1].column, "");
    const TableButton& set = table.buttons[2];
    ASSERT_EQ(set.notices.size(), 1U);
    ASSERT_EQ(set.notices[0].due.size(), 2U);
    EXPECT_EQ(set.notices[0].due[0].kind, BindingCondition::Changes);
    EXPECT_EQ(set.notices[0].due[0].object, "State");
    EXPECT_EQ(set.notices[0].due[1].kind, BindingCondition::DoesNotShow);
    EXPECT_EQ(set.askedIf, "send is chosen");
    ASSERT_EQ(set.askedWhen.size(), 1U);
    EXPECT_EQ(set.askedWhen[0].kind, BindingCondition::Ticked);
    ASSERT_EQ(table.cases.size(), 4U);
    const TableCase& held = table.cases[2];
    EXPECT_EQ(table.Pressed(held), &set);
    const std::vector<CaseStep>& steps = held.steps;
    ASSERT_EQ(steps.size(), 8U);
    EXPECT_EQ(steps[0].kind, CaseStep::AgentSets);
    EXPECT_EQ(steps[0].args, (std::vector<std::string>{"State", "1"}));
    ASSERT_EQ(steps[0].instance.size(), 1U);
    EXPECT_EQ(steps[0].instance[0].number, "0");
    ASSERT_EQ(steps[1].instance.size(), 2U);
    EXPECT_EQ(steps[1].instance[0].kind, InstancePart::Coded);
    EXPECT_EQ(steps[1].args[1], "ports:1-3");
    EXPECT_EQ(steps[2].kind, CaseStep::AgentHolds);
    EXPECT_EQ(steps[2].instance[0].number, "5");
    EXPECT_TRUE(steps[4].otherSpellings);
    EXPECT_EQ(steps[6].kind, CaseStep::Release);
    EXPECT_EQ(steps[6].args, std::vector<std::string>{"late"});
    EXPECT_EQ(steps[7].kind, CaseStep::Close);
    EXPECT_EQ(steps[7].args, (std::vector<std::string>{"button", "Close"}));
    EXPECT_EQ(held.given.at("State"), "2");
    EXPECT_EQ(held.expectations[1].kind, CaseExpectation::Closed);
    const TableCase& looks = table.cases[3];
    EXPECT_EQ(table.Pressed(looks), nullptr);
    ASSERT_EQ(looks.steps.size(), 6U);
    EXPECT_EQ(looks.steps[0].args, std::vector<std::string>{"Escape"});
    EXPECT_EQ(looks.steps[1].args, std::vector<std::string>{"box"});
    EXPECT_EQ(looks.steps[2].args, std::vector<std::string>{"1"});
    EXPECT_EQ(looks.steps[3].args, std::vector<std::string>{"3"});
    EXPECT_EQ(looks.steps[4].kind, CaseStep::Release);
    EXPECT_TRUE(looks.steps[4].args.empty());
    EXPECT_EQ(looks.steps[5].kind, CaseStep::AgentAnswers);
    EXPECT_EQ(looks.expectations[1].args, (std::vector<std::string>{"Input Frames", "0 0 11"}));
}

struct BrokenCase {
    const char* lines;
    const char* error;
};

const BrokenCase Broken[] = {
    {"column \"A\" \"Nothing\"", "x.table: the column \"A\" shows the undeclared object \"Nothing\""},
    {"button \"Add\"\n  set\n    write \"Nothing\" at 0 from 1", "x.table:5: the undeclared object \"Nothing\""},
    {"button \"Add\"\n  chek \"a\" says \"b\"", "x.table:4: \"chek\" is no statement of a button"},
    {"button \"Add\"\ncase \"c\"\n  press \"Add\"\n  expect refused \"b\"",
     "x.table:6: \"b\" is none of the checks of \"Add\""},
    {"case \"c\"\n  press \"Set\"\n  expect nothing", "x.table:3: the case \"c\" presses no button of the table"},
    {"object \"A\" 1.3 values 1", "x.table:3: a text in double quotes was expected"},
    {"case \"c\"\n  agent \"hold\" at \"Nothing\"\n  expect shows \"A\" \"\"",
     "x.table:4: the undeclared object \"Nothing\""},
    {"key \"A\" octets", "x.table:3: \"octets\" is no key coding (int, string, implied, ip, mac, ipv6, hex, inet)"},
    {"case \"c\"\n  agent sets \"Nothing\" to 1\n  expect open", "x.table:4: the undeclared object \"Nothing\""},
    {"button \"Set\"\n  notice \"a\" says \"b\" when changes \"Nothing\"",
     "x.table:3: the undeclared object \"Nothing\""},
    {"object \"A\" 1.3\nbutton \"Set\"\n  set\n    write \"A\" at 0 from 1\ncase \"c\"\n  press \"Set\"\n  given \"B\" "
     "2\n  "
     "expect writes",
     "x.table:7: \"Set\" writes no \"B\" for the case to give"},
    {"case \"c\"\n  close by Enter\n  expect closed", "x.table:4: \"Enter\" is none of Escape, box"},
    {"button \"Set\"\n  rule field \"A\" = 2 says \"No.\"", "x.table:4: a comparison (<, <=, > or >=) was expected"},
    {"button \"Set\"\n  rule field \"A\" > (2 says \"No.\"", "x.table:4: \")\" was expected"},
};

TEST(BehaviourTableParse, NamesTheLineOfEachMistake) {
    for (const BrokenCase& broken : Broken) {
        std::vector<std::string> errors;
        ParseBehaviourTable(std::string("window \"W\"\nhandler W1Click\n") + broken.lines + "\n", "x.table", errors);
        EXPECT_EQ(errors, std::vector<std::string>{broken.error}) << broken.lines;
    }
}

// A rule between fields: two sums of products of fields and numbers, the
// refusal's message and when it applies; it holds or not for the fields'
// numbers, and tells nothing where a field shows none.
TEST(BehaviourTableParse, ReadsARuleBetweenFieldsAndHoldsItToTheirNumbers) {
    const char* const text = R"(window "Timers"
handler Timers1Click
button "Set"
  rule field "Age" >= 2 * (field "Hello" + 100) - 1 says "Data Error." if field "Version" is not "mstp"
  rule field "Age" < field "Delay" * 2 says "Too old."
)";
    std::vector<std::string> errors;
    const BehaviourTable table = ParseBehaviourTable(text, "x.table", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::vector<TableRule>& rules = table.buttons.at(0).rules;
    ASSERT_EQ(rules.size(), 2U);
    EXPECT_EQ(rules[0].comparison, ">=");
    EXPECT_EQ(rules[0].message, "Data Error.");
    ASSERT_EQ(rules[0].conditions.size(), 1U);
    EXPECT_EQ(rules[0].conditions[0].kind, BindingCondition::DoesNotShow);
    EXPECT_EQ(rules[0].line, 4);
    EXPECT_EQ(RuleFields(rules[0]), (std::vector<std::string>{"Age", "Hello"}));
    EXPECT_EQ(rules[1].comparison, "<");
    const struct {
        std::map<std::string, long long> numbers;
        std::optional<bool> first;
        std::optional<bool> second;
    } cases[] = {
        {{{"Age", 599}, {"Hello", 200}, {"Delay", 299}}, true, false},
        {{{"Age", 598}, {"Hello", 200}, {"Delay", 300}}, false, true},
        {{{"Age", 600}, {"Hello", 200}, {"Delay", 301}}, true, true},
        {{{"Age", 4000}, {"Delay", 2000}}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const FieldNumber number = [&](const std::string& field) -> std::optional<long long> {
            const auto found = c.numbers.find(field);
            return found == c.numbers.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(RuleHolds(rules[0], number), c.first) << c.numbers.at("Age");
        EXPECT_EQ(RuleHolds(rules[1], number), c.second) << c.numbers.at("Age");
    }
}

TEST(BehaviourTableParse, CodesKeysAsTheAgentIndexesRows) {
    EXPECT_EQ(CodedKey(KeyCoding::String, "abc"), "3.97.98.99");
    EXPECT_EQ(CodedKey(KeyCoding::Implied, "ab"), "97.98");
    EXPECT_EQ(CodedKey(KeyCoding::Int, "12"), "12");
    EXPECT_EQ(CodedKey(KeyCoding::Int, "064"), "64");
    EXPECT_EQ(CodedKey(KeyCoding::Int, "-1"), "-1");
    EXPECT_EQ(CodedKey(KeyCoding::Ip, "10.0.0.1"), "10.0.0.1");
    EXPECT_EQ(CodedKey(KeyCoding::Ip, "010.20.0.0"), "10.20.0.0");
    EXPECT_EQ(CodedKey(KeyCoding::Mac, "00-1B-7a-43-01-20"), "0.27.122.67.1.32");
    EXPECT_EQ(CodedKey(KeyCoding::Ipv6, "FE80:0000:0000:0000:021B:7AFF:FE43:0201"),
              "254.128.0.0.0.0.0.0.2.27.122.255.254.67.2.1");
}

// A value typed "spelt otherwise" is typed again in each other spelling a
// user may give it.
TEST(BehaviourTableParse, SpellsASpecialValueOtherwise) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"255.255.255.255", {"255.255.255.0255"}},
        {"10.90.90.1", {"010.90.90.1", "10.90.90.01"}},
        {"127.0.0.1", {"127.0.0.01"}},
        {"0.0.0.0", {}},
        {"4094", {"04094"}},
        {"0", {}},
        {"00-1B-7A-43-01-20", {"00-1b-7a-43-01-20", "00:1B:7A:43:01:20"}},
        {"ff02", {"FF02"}},
        {"lab", {}},
    };
    for (const auto& [text, spellings] : cases)
        EXPECT_EQ(OtherSpellings(text), spellings) << text;
}

} // namespace

} // namespace behaviour_table_parse_test
