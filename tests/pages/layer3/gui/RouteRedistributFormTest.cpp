// The route redistribution window against kswsim with the Layer 3 data:
// the rules read, Add writing the chosen type, metric and map name with
// "createAndGo" at the two protocols, Add refused without two different
// protocols, the metric bound of each destination protocol, the types each
// pair offers, Set on the selected rule, Delete after asking (twice: each
// its own rule), a refused write keeping the entry, and rules the switch
// may hold: of the hidden type "other", of a type the list does not name,
// notInService and notReady.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Layer3Agent.h"
#include "OtherManager.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/PageReadiness.h"
#include "pages/layer3/RouteRedistributForm.h"
#include "tests/gui/PageFixture.h"

namespace route_redistribut_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.11.118.3.3.5.1.";

using Texts = std::vector<std::string>;

// The rows in the agent's order: source.destination.
enum Row { OspfToRip, OspfToBgp, StaticToOspf, LocalToRip };

struct Rule {
    std::string source, destination;
    int type; // the type button's number; 0 for none
    std::string metric, map;
};

class RouteRedistributFormTest : public ::testing::Test {
protected:
    explicit RouteRedistributFormTest(const std::string& extra = "") : agent(Layer3Data(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TRouteRedistributForm>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Ready(); }, vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    static void Pick(TComboBox* combo, const std::string& text) {
        if (!text.empty())
            selectItem(combo, combo->Items()->IndexOf(text));
    }
    void Fill(const Rule& rule) {
        Pick(form->Src_ComboBox, rule.source);
        Pick(form->DST_ComboBox, rule.destination);
        if (rule.type > 0)
            click(form->TypeButtons[static_cast<std::size_t>(rule.type - 1)]);
        typeOver(form->MetricEdit, rule.metric);
        if (form->MapNameEdit->Enabled())
            typeOver(form->MapNameEdit, rule.map);
    }
    Texts Sets() const { return agent.SetTexts(Entry); }

    PageAgent agent;
    std::unique_ptr<TRouteRedistributForm> form;
};

TEST_F(RouteRedistributFormTest, ShowsTheRulesAndTheSelectedOnesType) {
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    EXPECT_FALSE(form->EditBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->TypeButtons[0]->Visible());
    form->Show();
    selectItem(form->ListView1, OspfToBgp);
    EXPECT_EQ(form->Src_ComboBox->Text(), "ospf");
    EXPECT_EQ(form->DST_ComboBox->Text(), "bgp");
    EXPECT_TRUE(form->TypeButtons[6]->Checked()) << "inter-E1 ticks the button inter+E1";
    EXPECT_EQ(form->TypeButtons[6]->Caption(), "inter+E1");
    EXPECT_FALSE(form->Src_ComboBox->Enabled());
    EXPECT_FALSE(form->DST_ComboBox->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_TRUE(form->MapNameEdit->Enabled());
    EXPECT_EQ(form->MapNameEdit->Text(), "ospf-to-bgp");
    EXPECT_EQ(form->Label5->Caption(), "Metric (0-4294967295)");
    EXPECT_TRUE(screenshot(form.get(), ShotPath("RouteRedistributForm")));
    selectItem(form->ListView1, StaticToOspf);
    EXPECT_EQ(form->Label5->Caption(), "Metric (0-16777214)");
    EXPECT_FALSE(form->MapNameEdit->Enabled());
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_EQ(form->TypeButtons[i]->Enabled(), i == 2 || i == 3) << i;
}

TEST_F(RouteRedistributFormTest, AddWritesTheChosenColumnsWithCreateAndGo) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Rule not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    const struct {
        Rule rule;
        Texts sent;
    } cases[] = {
        {{"static", "rip", 2, "3", ""}, {"3.4.2=2 4.4.2=3 5.4.2=4"}},
        {{"rip", "ospf", 0, "", ""}, {"5.2.3=4"}},
        {{"ospf", "rip", 0, "", ""}, {}},
        {{"static", "bgp", 2, "4000000000", "rm-static"}, {"3.4.6=2 4.4.6=4000000000 5.4.6=4 6.4.6=rm-static"}},
        {{"rip", "bgp", 2, "", ""}, {"3.2.6=2 5.2.6=4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule.source + " to " + c.rule.destination);
        const std::size_t before = Sets().size();
        Fill(c.rule);
        if (c.sent.empty()) {
            // An existing rule: the agent refuses to create it again.
            click(form->AddBtn);
            ASSERT_TRUE(WaitReady());
            EXPECT_NE(Panel().find("Rule not written: "), std::string::npos) << Panel();
            EXPECT_EQ(Sets().size(), before + 1);
            continue;
        }
        click(form->AddBtn);
        ASSERT_TRUE(WaitReady());
        const Texts sets = Sets();
        EXPECT_EQ(Texts(sets.begin() + static_cast<long>(before), sets.end()), c.sent);
    }
    EXPECT_EQ(Rows(), 8);
    EXPECT_TRUE(form->CloseQuery());
}

TEST_F(RouteRedistributFormTest, AddNeedsTwoDifferentProtocolsAndAMetricInBounds) {
    const struct {
        Rule rule;
        std::vector<std::string> messages;
    } cases[] = {
        {{"", "", 0, "", ""}, {"Please choose the source and destination protocols."}},
        {{"static", "", 0, "", ""}, {"Please choose the source and destination protocols."}},
        {{"rip", "rip", 0, "", ""},
         {"Source protocol can't be same with destination protocol.",
          "Source protocol can't be same with destination protocol."}},
        {{"static", "rip", 2, "17", ""}, {"Metric out of Bound (0-16)"}},
        {{"static", "ospf", 3, "16777215", ""}, {"Metric out of Bound (0-16777214)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.messages.back());
        form->ListView1->SetSelected(nullptr);
        click(form->RefreshBtn);
        ASSERT_TRUE(WaitReady());
        MessageBoxResponder boxes;
        for (const std::string& message : c.messages)
            boxes.expect(message);
        Fill(c.rule);
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(RouteRedistributFormTest, SetRewritesTheSelectedRule) {
    selectItem(form->ListView1, OspfToRip);
    typeOver(form->MetricEdit, "16");
    click(form->TypeButtons[4]);
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"3.3.2=5 4.3.2=16"});
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_TRUE(form->Src_ComboBox->Enabled());
    selectItem(form->ListView1, OspfToRip);
    EXPECT_EQ(form->MetricEdit->Text(), "16");
    EXPECT_TRUE(form->TypeButtons[4]->Checked());
}

// Set writes what the user changed: the type left as read would undo another
// manager's change since the read. With nothing
// changed nothing is sent, "Nothing to set." is said and the list read
// again, as after a write.
TEST_F(RouteRedistributFormTest, SetWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    selectItem(form->ListView1, OspfToRip);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Entry) + "3.3.2", SYN_INTEGER, "3"));
    typeOver(form->MetricEdit, "9");
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (Texts{"3.3.2=3", "4.3.2=9"}));

    selectItem(form->ListView1, OspfToRip);
    const int walks = agent.Walks();
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Sets().size(), 2U) << "nothing more was written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// The row status is no one's change in a Set: written as the row was
// listed, it would put a rule another manager took out of service since the
// read back into service.
TEST_F(RouteRedistributFormTest, SetLeavesTheRowStatusAnotherManagerSet) {
    selectItem(form->ListView1, OspfToRip);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Entry) + "5.3.2", SYN_INTEGER, "2"));
    typeOver(form->MetricEdit, "9");
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (Texts{"5.3.2=2", "4.3.2=9"}));
}

TEST_F(RouteRedistributFormTest, DeleteAsksAndWritesDestroyAlone) {
    selectItem(form->ListView1, StaticToOspf);
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrCancel);
        const int reads = agent.Count("get-next") + agent.Count("get-bulk");
        click(form->DeleteBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), reads) << "Cancel reads the list again";
    }
    EXPECT_TRUE(Sets().empty());
    selectItem(form->ListView1, StaticToOspf);
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"5.4.3=6"});
    EXPECT_EQ(Rows(), 3);
    // A second Delete writes its own rule, not the one deleted before.
    selectItem(form->ListView1, OspfToRip);
    boxes.expect("Are you sure to delete it?");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (Texts{"5.4.3=6", "5.3.2=6"}));
    EXPECT_EQ(Rows(), 2);
}

// A rule whose source protocol is held at an index of 2^31 and more, a
// number no protocol of the list names.
class HighSourceRouteRedistributTest : public RouteRedistributFormTest {
protected:
    HighSourceRouteRedistributTest()
        : RouteRedistributFormTest("1.3.6.1.4.1.64223.11.118.3.3.5.1.3.2147483651.2 Integer 2\n"
                                   "1.3.6.1.4.1.64223.11.118.3.3.5.1.4.2147483651.2 Gauge32 5\n"
                                   "1.3.6.1.4.1.64223.11.118.3.3.5.1.5.2147483651.2 Integer 1\n"
                                   "1.3.6.1.4.1.64223.11.118.3.3.5.1.6.2147483651.2 String \"\"\n") {}
};

TEST_F(HighSourceRouteRedistributTest, SetAndDeleteWriteAtTheSelectedRulesProtocols) {
    ASSERT_EQ(Rows(), 5);
    selectItem(form->ListView1, 4);
    typeOver(form->MetricEdit, "7");
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"4.2147483651.2=7"});
    selectItem(form->ListView1, 4);
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets().back(), "5.2147483651.2=6");
    EXPECT_EQ(Rows(), 4);
}

// The types each pair of protocols offers: ospf takes type-1 and type-2,
// rip and bgp "all", and from ospf the route kinds as well.
TEST_F(RouteRedistributFormTest, EachPairOfProtocolsOffersItsTypes) {
    const struct {
        const char* source;
        const char* destination;
        std::vector<std::size_t> offered; // the buttons enabled, by index
    } cases[] = {
        {"ospf", "rip", {1, 4, 5, 6, 7, 8, 9}},
        {"ospf", "bgp", {1, 4, 5, 6, 7, 8, 9}},
        {"static", "rip", {1}},
        {"local", "bgp", {1}},
        {"rip", "ospf", {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " to " + c.destination);
        click(form->RefreshBtn);
        ASSERT_TRUE(WaitReady());
        Fill({c.source, c.destination, 0, "", ""});
        for (std::size_t i = 1; i < form->TypeButtons.size(); ++i)
            EXPECT_EQ(form->TypeButtons[i]->Enabled(), std::ranges::count(c.offered, i) == 1)
                << form->TypeButtons[i]->Caption();
    }
}

// The agent refuses to create a rule it holds: the entry keeps what was
// entered, to be put right.
TEST_F(RouteRedistributFormTest, ARefusedAddKeepsWhatTheUserEntered) {
    MessageBoxResponder boxes;
    boxes.expect("Rule not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    Fill({"ospf", "rip", 5, "5", ""});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"3.3.2=5 4.3.2=5 5.3.2=4"});
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(form->Src_ComboBox->Text(), "ospf");
    EXPECT_EQ(form->DST_ComboBox->Text(), "rip");
    EXPECT_EQ(form->MetricEdit->Text(), "5");
    EXPECT_TRUE(form->TypeButtons[4]->Checked());
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_TRUE(form->Src_ComboBox->Enabled());
}

// Rules the switch may hold beside the shipped ones: one of the type
// "other" (rip to bgp), one of a type the list does not name (static to
// rip), one notInService (rip to ospf) and one notReady (bgp to rip).
class HeldRulesRouteRedistributTest : public RouteRedistributFormTest {
protected:
    HeldRulesRouteRedistributTest()
        : RouteRedistributFormTest(Rule("2.6", 1, 1) + Rule("4.2", 11, 1) + Rule("2.3", 3, 2) + Rule("6.2", 2, 3)) {}
    static std::string Rule(const std::string& protocols, int type, int status) {
        return std::string(Entry) + "3." + protocols + " Integer " + std::to_string(type) + "\n" + Entry + "4." +
               protocols + " Gauge32 4\n" + Entry + "5." + protocols + " Integer " + std::to_string(status) + "\n" +
               Entry + "6." + protocols + " String \"\"\n";
    }
    void SelectRule(const std::string& source, const std::string& destination) {
        for (int i = 0; i < Rows(); ++i) {
            TListItem* row = form->ListView1->Items()->Item(i);
            if (row->Caption() == source && row->SubItems()->Strings(0) == destination) {
                selectItem(form->ListView1, i);
                return;
            }
        }
        ADD_FAILURE() << "no rule " << source << " to " << destination;
    }
    bool AnyTypeTicked() const {
        return std::ranges::any_of(form->TypeButtons, [](const TRadioButton* radio) { return radio->Checked(); });
    }
};

TEST_F(HeldRulesRouteRedistributTest, ARuleOfTheTypeOtherLetGoOfGivesNoTypeToTheNextRule) {
    ASSERT_EQ(Rows(), 8);
    SelectRule("rip", "bgp");
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    EXPECT_FALSE(AnyTypeTicked());
    Fill({"local", "ospf", 0, "3", ""});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"4.5.3=3 5.5.3=4"});
}

TEST_F(HeldRulesRouteRedistributTest, ARuleOfATypeTheListDoesNotNameTicksNoType) {
    SelectRule("ospf", "rip");
    EXPECT_TRUE(form->TypeButtons[1]->Checked());
    SelectRule("static", "rip");
    EXPECT_FALSE(AnyTypeTicked());
    typeOver(form->MetricEdit, "9");
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"4.4.2=9"}) << "the type the switch holds is not written over";
}

// The rule's state is left as the switch holds it: notInService written back
// beside a change would undo a manager's taking the rule out of service
// since the read, and notReady, which only the agent sets, would refuse the
// write every time.
TEST_F(HeldRulesRouteRedistributTest, SetLeavesTheRulesStateAsTheSwitchHoldsIt) {
    const struct {
        const char* source;
        const char* destination;
        const char* sent;
    } cases[] = {
        {"rip", "ospf", "4.2.3=8"},
        {"bgp", "rip", "4.6.2=8"},
    };
    // No write is refused: no box comes.
    MessageBoxResponder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        SelectRule(c.source, c.destination);
        typeOver(form->MetricEdit, "8");
        click(form->EditBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Sets().back(), c.sent);
    }
}

// The switch holds no metric for the rule from ospf to rip, and one past
// ospf's bound for the rule from static to ospf.
class HeldMetricRouteRedistributTest : public RouteRedistributFormTest {
protected:
    HeldMetricRouteRedistributTest()
        : RouteRedistributFormTest(std::string("fault absent@") + Entry + "4.3.2\n" + Entry +
                                   "4.4.3 Gauge32 16777215\n") {}
};

// A metric left as the rule holds it is not written, so not held to the
// destination's bound either: the type the user chose is written, never
// refused over a metric nobody typed. A metric typed is held to the bound.
TEST_F(HeldMetricRouteRedistributTest, TheChosenTypeIsWrittenBesideAMetricLeftAsHeld) {
    const struct {
        Row row;
        const char* shown;
        std::size_t type;
        const char* sent;
    } cases[] = {
        {OspfToRip, NullValueText, 4, "3.3.2=5"},
        {StaticToOspf, "16777215", 2, "3.4.3=3"},
    };
    // No box: nothing is refused.
    MessageBoxResponder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        selectItem(form->ListView1, c.row);
        ASSERT_EQ(form->MetricEdit->Text(), c.shown);
        click(form->TypeButtons[c.type]);
        click(form->EditBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Sets().back(), c.sent);
    }
    selectItem(form->ListView1, StaticToOspf);
    typeOver(form->MetricEdit, "16777216");
    boxes.expect("Metric out of Bound (0-16777214)");
    click(form->EditBtn);
    EXPECT_EQ(Sets().size(), 2U);
}

class SilentRouteRedistributTest : public RouteRedistributFormTest {
protected:
    SilentRouteRedistributTest() : RouteRedistributFormTest("fault drop:1\n") {}
};

TEST_F(SilentRouteRedistributTest, AnUnansweredReadLeavesTheWindowUsableAndClosable) {
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace route_redistribut_form_test

namespace route_redistribut_form_test {
namespace {

// The type chosen by the keyboard alone: an arrow key in the type buttons
// ticks the next one as a click does, and Set writes the type shown ticked.
TEST_F(RouteRedistributFormTest, AnArrowKeyInTheTypesChoosesTheTypeWritten) {
    selectItem(form->ListView1, OspfToBgp);
    TRadioButton* ticked = form->TypeButtons[6];
    ASSERT_TRUE(ticked->Checked());
    focus(ticked);
    pressKeyAtFocus(VK_DOWN);
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < form->TypeButtons.size(); ++i)
        if (form->TypeButtons[i]->Checked())
            chosen = i;
    ASSERT_NE(chosen, 6U) << "the arrow key ticked no other type";
    click(form->EditBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Sets().size(), 1U);
    EXPECT_EQ(Sets()[0].substr(0, Sets()[0].find(' ')), "3.3.6=" + std::to_string(chosen + 1));
}

} // namespace
} // namespace route_redistribut_form_test

namespace route_redistribut_form_test {
namespace {

// The agent keeps its answers about the rules' metrics after the first
// while the test holds.
class LateRouteRedistributTest : public RouteRedistributFormTest {
protected:
    LateRouteRedistributTest() : RouteRedistributFormTest(std::string("fault hold:1@") + Entry + "4\n") {}
};

// A rule selected while the list is still read: Set and Delete say the
// read is not complete and write nothing; once it ends, Set writes.
TEST_F(LateRouteRedistributTest, SetAndDeleteDuringAReadAreRefused) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return Rows() >= 1; }));
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Ready());
    selectItem(form->ListView1, OspfToRip);
    typeOver(form->MetricEdit, "9");
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete", mrOk, 2);
        click(form->EditBtn);
        click(form->DeleteBtn);
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
}

} // namespace
} // namespace route_redistribut_form_test
