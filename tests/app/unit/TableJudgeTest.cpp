// A box a window shows is one its behaviour table's button lists: to the
// letter, or with the text the user typed where the table's message has "*".
#include <gtest/gtest.h>

#include "TableJudge.h"

namespace table_judge_test {

using namespace apptest;

BehaviourTable EditTable() {
    BehaviourTable table;
    table.file = "layer2/Ranges.table";
    TableButton edit;
    edit.caption = "Edit";
    edit.checks.push_back({"a range that is no list", "\"*\" is not a VLAN or a range of VLANs."});
    edit.checks.push_back({"no priority", "Please input the priority."});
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

} // namespace table_judge_test
