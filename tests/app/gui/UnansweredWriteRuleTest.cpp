// A write the agent left unanswered may have been taken: the scenarios hold
// a window that says it was not written, or not deleted, at fault, and
// take the words of an unknown outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioRules.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/Forms.h"

namespace unanswered_write_rule_test {

using namespace apptest;

namespace {

const MxSNMPVarDef Level[] = {{"1.3.6.1.4.1.64223.99.1", "Level", SYN_INTEGER, ACC_READWRITE}, {nullptr}};

// The window's SET of the level met an agent that lost its reply (a silent
// one, or one that answers reads alone); the box and the status line said
// the text.
StepOutcome UnansweredSet(const std::string& said, AgentMood::Kind mood = AgentMood::Silent) {
    StepOutcome step;
    step.mood.kind = mood;
    step.requests.push_back({"set", "private", {{"1.3.6.1.4.1.64223.99.1.0", "7", "", "Integer"}}, "noError"});
    step.boxes.push_back({"ksw7430", said, "OK", 1});
    step.status = "Set: " + said;
    return step;
}

TEST(UnansweredWriteRule, AnUnansweredWriteIsNeverSaidAsNotMade) {
    TForm window(nullptr);
    MxSNMPRequest2Edits binder(&window);
    binder.Request.VarList = MxSNMPVarList(Level, SVT_SV, 0);
    const std::vector<TForm*> views = {&window};
    const ScenarioRules rules(views);
    const struct {
        const char* said;
        bool sound;
    } cases[] = {
        {"Level not written: (SNMPClass) SNMP request timed out!", false},
        {"Level not deleted: (SNMPClass) SNMP request timed out!", false},
        {"Level not written: the switch had not answered when the window closed.", false},
        {"Level: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it holds now.",
         true},
        {"Level: the switch had not answered when the window closed; whether it took the write is unknown.", true},
    };
    for (const AgentMood::Kind mood : {AgentMood::Silent, AgentMood::LostReplies})
        for (const auto& c : cases)
            EXPECT_EQ(rules.Told(UnansweredSet(c.said, mood)).empty(), c.sound) << c.said << " (mood " << mood << ")";
}

} // namespace

} // namespace unanswered_write_rule_test
