// The main window's menu commands when the device is not ready, cannot be
// reached, or the page is not part of the module: each says so in the words
// the user sees, and what was there before stays.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"
#include "StackAgent.h"
#include "app/MenuCommands.h"
#include "framework/MxComponentWatch.h"
#include "panels/FrontPanelForm.h"
#include "vcl/Testing.h"

namespace main_menu_refusal_test {

using namespace apptest;
using namespace vcl::testing;

namespace {

constexpr const char* RefreshQuestion = "Refresh panel may take a long time. Are you sure?";
constexpr const char* UnitTableOid = "1.3.6.1.4.1.64223.12.11.1.9.4";
// The agent's 802.1X state after the restart: disabled, so that a Security
// menu that read it would disable "Authentication Mode Settings".
constexpr const char* AuthenticationDisabled = "1.0.8802.1.1.1.1.1.1.0 Integer 2 rw\n";

// What the agent does once the window has hosted its panels.
enum class Agent {
    Answering,        // every read
    RefusesUnitTable, // every read of the unit table with genErr
    RefusesAuthState, // the read of the 802.1X state with genErr
    Silent,           // nothing
};

std::string AgentData(Agent agent) {
    std::string data = AuthenticationDisabled;
    switch (agent) {
    case Agent::Answering:
        break;
    case Agent::RefusesUnitTable:
        data += std::string("fault error:genErr@") + UnitTableOid + "\n";
        break;
    case Agent::RefusesAuthState:
        data += "fault error:genErr@1.0.8802.1.1.1.1.1.1\n";
        break;
    case Agent::Silent:
        data += "fault drop:1\n";
        break;
    }
    return data;
}

struct Refusal {
    const char* what;
    const char* item; // the item clicked, or whose sub-menu is opened
    Agent agent;
    const char* box;    // the question or message shown; nullptr for none
    int answer;         // the user's answer to it
    const char* status; // the main status line afterwards; nullptr: the
                        // command writes none of its own
    bool authEnabled;   // "Authentication Mode Settings" afterwards
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

constexpr const char* UnitTableRefused = "Get Unit Information Failed: (SNMP) Cannot perform operation, General Error!";
constexpr const char* UnitReadTimedOut = "Get Unit Information Failed: (SNMPClass) SNMP request timed out!";

const Refusal Refusals[] = {
    {"Refresh answered Cancel", "Refresh1", Agent::Answering, RefreshQuestion, mrCancel, nullptr, true},
    {"Refresh, unit table refused", "Refresh1", Agent::RefusesUnitTable, RefreshQuestion, mrOk, UnitTableRefused, true},
    {"Refresh, agent silent", "Refresh1", Agent::Silent, RefreshQuestion, mrOk, UnitReadTimedOut, true},
    {"Refresh Panel answered Cancel", "RefreshPanel1", Agent::Answering, RefreshQuestion, mrCancel, nullptr, true},
    {"Refresh Panel, agent silent", "RefreshPanel1", Agent::Silent, RefreshQuestion, mrOk, UnitReadTimedOut, true},
    // The state read follows the agent; a state that could not be read
    // leaves the item as it was.
    {"Security menu, state read", "SecurityManagement1", Agent::Answering, nullptr, mrOk, nullptr, false},
    {"Security menu, state refused", "SecurityManagement1", Agent::RefusesAuthState, nullptr, mrOk, nullptr, true},
    {"Security menu, agent silent", "SecurityManagement1", Agent::Silent, nullptr, mrOk, nullptr, true},
};

class MainMenuRefusal : public MainWindowFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MainMenuRefusal, SaysWhyAndKeepsWhatWasThere) {
    const Refusal& refusal = GetParam();
    StackAgent agent(true, {{"1", "KSW-7430-28DE"}, {"2", "KSW-7430-52R"}});
    ASSERT_NE(agent.Port(), 0);
    TMainForm& window = Show(agent.Port());
    ASSERT_EQ(window.PanelForms.size(), 2u);
    const auto panels = window.PanelForms;
    std::vector<std::unique_ptr<MxComponentWatch>> watches;
    for (TFrontPanelForm* panel : panels)
        watches.push_back(std::make_unique<MxComponentWatch>(panel));
    TMenuItem* auth = window.FindMenuItem("Auth1");
    ASSERT_TRUE(auth->Enabled());
    ASSERT_TRUE(agent.Restart(AgentData(refusal.agent)));

    {
        MessageBoxResponder boxes;
        if (refusal.box)
            boxes.expect(refusal.box, refusal.answer);
        TMenuItem* item = window.FindMenuItem(refusal.item);
        ASSERT_NE(item, nullptr);
        if (item->Count() != 0)
            openSubMenu(item);
        else
            click(item);
    }

    // The front panels' LED reads write their own lines there meanwhile.
    if (refusal.status) {
        EXPECT_EQ(MainStatus(), refusal.status);
    }
    EXPECT_EQ(window.PanelForms, panels);
    for (const auto& watch : watches)
        EXPECT_TRUE(watch->Alive());
    EXPECT_EQ(auth->Enabled(), refusal.authEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainMenuRefusal, ::testing::ValuesIn(Refusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

class MainMenuWithoutAgent : public MainWindowFixture {};

// The SNMPv3 tables cannot be reached over SNMPv1 or SNMPv2c: the sub-menu
// is disabled, and enabled with version 3.
TEST_F(MainMenuWithoutAgent, SnmpV3MenuOnlyWithVersionThree) {
    const struct {
        const char* version;
        bool enabled;
    } versions[] = {{"/v0", false}, {"/v1", false}, {"/v3", true}};
    for (const auto& version : versions) {
        TMainForm& window = Start({version.version});
        EXPECT_EQ(window.FindMenuItem("VACM1")->Enabled(), version.enabled) << version.version;
    }
}

// A handler that no group registers says that its page is not part of the
// module, naming the item's caption as the user reads it.
TEST_F(MainMenuWithoutAgent, PageNotInTheModuleSaysSo) {
    TMainForm& window = Start();
    MenuCommands commands(window);
    const MenuHandler command = commands.Resolve("UnknownPage1Click", "Unknown Page ");
    MessageBoxResponder boxes;
    boxes.expect("The page \"Unknown Page \" is not available in this version of the module yet.");
    command(nullptr);
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace

} // namespace main_menu_refusal_test
