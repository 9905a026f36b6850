// A press in a scenario held to its window's behaviour table: a box the
// window shows is one the button lists (to the letter, or with the typed
// text in place of the table's "*"); the SETs go out in the order the table
// lists them, or one a case of the table states; a question is asked before
// a write, and a question or notice that says when it is due comes then
// only (a reboot notice said again for a mode the switch already holds is
// one that was not due).
#include <gtest/gtest.h>

#include "TableJudge.h"

namespace table_judge_test {

using namespace apptest;

BehaviourTable EditTable() {
    BehaviourTable table;
    table.file = "layer2/Ranges.table";
    TableButton edit;
    edit.caption = "Edit";
    edit.checks.push_back({"a range that is no list", "\"*\" is not a VLAN or a range of VLANs.", {}});
    edit.checks.push_back({"no priority", "Please input the priority.", {}});
    table.buttons.push_back(edit);
    return table;
}

TEST(TableJudge, ABoxIsOneOfTheButtonsMessagesWithTheTypedTextInPlaceOfTheStar) {
    const struct {
        std::string box;
        bool listed;
    } cases[] = {
        {"Please input the priority.", true},
        {"\"-\" is not a VLAN or a range of VLANs.", true},
        {"\"1-2-3\" is not a VLAN or a range of VLANs.", true},
        {"Please input the priority", false},
        {"\"-\" is not a VLAN.", false},
        {"\" is not a VLAN or a range of VLANs.", false},
    };
    const BehaviourTable table = EditTable();
    for (const auto& c : cases) {
        StepOutcome step;
        step.button = "Edit";
        step.boxes.push_back({"", c.box, "OK", 1});
        EXPECT_EQ(JudgeByTable(table, step, false).empty(), c.listed) << c.box;
    }
}

// A settings window that writes its mode (with a reboot notice where the
// mode changes), then its timers in an order that depends on the switch,
// and a Delete that asks first.
const char* const Settings = R"(window "Mode Settings"
handler Mode1Click
object "Mode"      1.3.6.1.4.1.64223.9.1
object "Probe"     1.3.6.1.4.1.64223.9.2
object "Suppress"  1.3.6.1.4.1.64223.9.3
object "Row State" 1.3.6.1.4.1.64223.9.4
button "Set"
  notice "the mode changes" says "The Device will reboot." when changes "Mode"
  set
    write "Mode" at 0 from field "Mode"
  set
    write "Probe" at 0 from field "Probe"
  set
    write "Suppress" at 0 from field "Suppress"
button "Delete"
  asks "Are you sure to delete it?" goes on "OK"
  set
    write "Row State" at 1 from 2
case "the timers the other way round"
  press "Set"
  order "Mode" "Suppress" "Probe"
  expect writes
)";

constexpr const char* Mode = "1.3.6.1.4.1.64223.9.1.0";
constexpr const char* Probe = "1.3.6.1.4.1.64223.9.2.0";
constexpr const char* Suppress = "1.3.6.1.4.1.64223.9.3.0";

LoggedRequest Set(const std::string& oid, const std::string& value) {
    return {"set", "private", {{oid, value, ""}}, "noError"};
}

class SettingsJudge : public ::testing::Test {
protected:
    SettingsJudge() {
        std::vector<std::string> errors;
        table = ParseBehaviourTable(Settings, "Mode.table", errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        held.Apply({{{Mode, "Integer", "1", ""}}, "noError", 0});
    }
    std::vector<std::string> Judge(const std::string& button, const std::vector<LoggedRequest>& requests,
                                   const std::vector<std::string>& boxes = {}) {
        StepOutcome step;
        step.button = button;
        step.requests = requests;
        for (const std::string& box : boxes)
            step.boxes.push_back({"", box, "OK", 1});
        return JudgeByTable(table, step, false, &held);
    }

    BehaviourTable table;
    AgentValues held{0, {}};
};

TEST_F(SettingsJudge, SetsGoOutInTheTablesOrderOrOneACaseStates) {
    EXPECT_TRUE(Judge("Set", {Set(Mode, "1"), Set(Probe, "5"), Set(Suppress, "6")}).empty());
    EXPECT_TRUE(Judge("Set", {Set(Mode, "1"), Set(Suppress, "6"), Set(Probe, "5")}).empty());
    EXPECT_TRUE(Judge("Set", {Set(Probe, "5"), Set(Probe, "5")}).empty()) << "a SET sent again";
    EXPECT_EQ(Judge("Set", {Set(Probe, "5"), Set(Mode, "1")}).size(), 1U) << "the mode after a timer";
    LoggedRequest merged = Set(Probe, "5");
    merged.bindings.push_back({Suppress, "6", ""});
    EXPECT_EQ(Judge("Set", {merged}).size(), 1U) << "two of the table's SETs in one";
}

TEST_F(SettingsJudge, ANoticeComesWhereItIsDueAndOnlyThere) {
    EXPECT_TRUE(Judge("Set", {Set(Mode, "2")}, {"The Device will reboot."}).empty());
    EXPECT_TRUE(Judge("Set", {Set(Mode, "1")}).empty());
    EXPECT_EQ(Judge("Set", {Set(Mode, "1")}, {"The Device will reboot."}).size(), 1U)
        << "said again for the mode the switch holds";
    EXPECT_EQ(Judge("Set", {Set(Mode, "2")}).size(), 1U) << "a changed mode written without a word";
    EXPECT_TRUE(Judge("Set", {Set(Probe, "5")}, {"The Device will reboot."}).empty())
        << "no mode written: the step does not tell";
}

TEST_F(SettingsJudge, AQuestionComesBeforeAWrite) {
    const LoggedRequest destroy = Set("1.3.6.1.4.1.64223.9.4.1", "2");
    EXPECT_TRUE(Judge("Delete", {destroy}, {"Are you sure to delete it?"}).empty());
    EXPECT_TRUE(Judge("Delete", {}, {"Are you sure to delete it?"}).empty()) << "answered Cancel";
    EXPECT_EQ(Judge("Delete", {destroy}).size(), 1U) << "deleted without asking";
}

} // namespace table_judge_test
