// The behaviour tables' text: what a table says is read into its parts, a
// key's value is coded into an instance as the agent indexes rows, and a
// table that names what it does not declare, or misspells a statement, is
// reported with its line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BehaviourTable.h"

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
    ASSERT_EQ(table.buttons.size(), 1U);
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
    ASSERT_EQ(table.cases.size(), 2U);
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
};

TEST(BehaviourTableParse, NamesTheLineOfEachMistake) {
    for (const BrokenCase& broken : Broken) {
        std::vector<std::string> errors;
        ParseBehaviourTable(std::string("window \"W\"\nhandler W1Click\n") + broken.lines + "\n", "x.table", errors);
        EXPECT_EQ(errors, std::vector<std::string>{broken.error}) << broken.lines;
    }
}

TEST(BehaviourTableParse, CodesKeysAsTheAgentIndexesRows) {
    EXPECT_EQ(CodedKey(KeyCoding::String, "abc"), "3.97.98.99");
    EXPECT_EQ(CodedKey(KeyCoding::Implied, "ab"), "97.98");
    EXPECT_EQ(CodedKey(KeyCoding::Int, "12"), "12");
    EXPECT_EQ(CodedKey(KeyCoding::Ip, "10.0.0.1"), "10.0.0.1");
    EXPECT_EQ(CodedKey(KeyCoding::Ip, "010.20.0.0"), "10.20.0.0");
    EXPECT_EQ(CodedKey(KeyCoding::Mac, "00-1B-7a-43-01-20"), "0.27.122.67.1.32");
    EXPECT_EQ(CodedKey(KeyCoding::Ipv6, "FE80:0000:0000:0000:021B:7AFF:FE43:0201"),
              "254.128.0.0.0.0.0.0.2.27.122.255.254.67.2.1");
}

} // namespace

} // namespace behaviour_table_parse_test
