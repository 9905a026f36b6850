// The egress Ethernet rule window against kswsim with the ACL data: a rule
// applies to a VLAN, a port or a port group chosen by boxes that exclude
// one another; Add writes the chosen one alone; the time range follows its
// box and the action; ports and groups are checked as the port group
// table numbers them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleWindowTest.h"

namespace egress_ethernet_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.89.3.1.1.";

// Columns: 0 profile ID, 1 access ID, 2 row status, 11 VLAN-based ID,
// 12 port, 13 port group, 14 permit, 15 enable priority, 16 priority,
// 19 time range.
class EgressEthernetRuleTest : public RuleWindowTest {
public:
    explicit EgressEthernetRuleTest(const std::string& extra = "") : RuleWindowTest(EgressEthernetRule, Rules, extra) {}
    void NewPermitRule() {
        Type(0, "1");
        Type(1, "0");
        Tick(14);
        Choose(14, 1);
    }
};

TEST_F(EgressEthernetRuleTest, ARowTicksTheBoxOfWhatTheRuleAppliesTo) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->PortForm, nullptr) << "an egress rule names one port, no port list";
    EXPECT_FALSE(Enabled(11) || Enabled(12) || Enabled(13));
    struct Case {
        int row;
        int ticked;
        const char* value;
    };
    for (const Case& c : {Case{0, 12, "5"}, Case{1, 13, "3"}, Case{2, 11, "10"}}) {
        selectItem(form->ListView1, c.row);
        for (int column : {11, 12, 13}) {
            EXPECT_EQ(form->Tick(column)->Checked(), column == c.ticked) << c.row << " " << column;
            EXPECT_EQ(Enabled(column), column == c.ticked) << c.row << " " << column;
            EXPECT_EQ(form->Tick(column)->Enabled(), column == c.ticked) << c.row << " " << column;
            if (column != c.ticked) {
                EXPECT_EQ(form->Edit(column)->Text(), "") << c.row << " " << column;
            }
        }
        EXPECT_EQ(form->Edit(c.ticked)->Text(), c.value);
    }
    EXPECT_EQ(form->Edit(19)->Text(), "office-hours");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressEthernetRuleForm")));
}

TEST_F(EgressEthernetRuleTest, TheChoiceBoxesExcludeOneAnother) {
    Tick(13);
    EXPECT_TRUE(Enabled(13));
    EXPECT_FALSE(form->Tick(11)->Enabled() || form->Tick(12)->Enabled() || Enabled(12));
    Tick(13);
    EXPECT_TRUE(form->Tick(11)->Enabled() && form->Tick(12)->Enabled());
    EXPECT_FALSE(Enabled(13));
    click(form->AddCheckButton);
    EXPECT_TRUE(form->Tick(11)->Checked());
    EXPECT_FALSE(form->Tick(12)->Checked() || form->Tick(13)->Checked());
}

TEST_F(EgressEthernetRuleTest, AddWritesTheChosenPortGroupAlone) {
    NewPermitRule();
    Tick(13);
    Type(13, "64");
    Tick(19);
    Type(19, "nights");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.1.0=4 14.1.0=64 15.1.0=2 20.1.0=nights"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

TEST_F(EgressEthernetRuleTest, ChecksStopTheAddWithTheWindowsMessages) {
    const RuleCheck checks[] = {
        {"Profile ID must be set.", [this] { Type(0, "\b"); }, 0},
        {"Access ID must be set.", [this] { Type(1, "\b"); }, 1},
        {"Some check field is empty.", [this] { Tick(19); }, 19},
        {"Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         [this] { Type(1, "\b2"); }, 0},
        {"'Permit' option must be checked.", [this] { Tick(14); }, 14},
    };
    ExpectChecksStopTheAdd(checks, [this] { NewPermitRule(); });
}

// A port or port group is numbered as the port group table numbers them:
// the edit refuses any other number when the focus leaves it and takes its
// text back, so that Add finds the box ticked and empty.
TEST_F(EgressEthernetRuleTest, PortsAndGroupsAreRefusedOutsideTheirNumbers) {
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {13, "65", " Please enter a number between 1 and 64!"},
        {13, "0", " Please enter a number between 1 and 64!"},
        {12, "769", " Please enter a number between 1 and 768!"},
        {12, "0", " Please enter a number between 1 and 768!"},
        {11, "4095", " Please enter a number between 1 and 4094!"},
    };
    form->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        click(form->GetButton);
        ASSERT_TRUE(WaitReady());
        NewPermitRule();
        Tick(c.column);
        Type(c.column, c.text);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        exitFocus(form->Edit(c.column));
        EXPECT_EQ(form->Edit(c.column)->Text(), "");
        boxes.expect("Some check field is empty.");
        click(form->AddButton);
    }
    EXPECT_TRUE(Written().empty());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    NewPermitRule();
    Tick(12);
    Type(12, "768");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.1.0=4 13.1.0=768 15.1.0=2"});
}

// Under "deny" the time range cannot be typed: a ticked empty one is refused.
TEST_F(EgressEthernetRuleTest, DenyEmptiesTheTimeRange) {
    NewPermitRule();
    Tick(19);
    Type(19, "nights");
    Choose(14, 0);
    EXPECT_FALSE(Enabled(19));
    EXPECT_TRUE(form->Edit(19)->Text().empty());
    MessageBoxResponder boxes;
    boxes.expect("Some check field is empty.");
    click(form->AddButton);
    EXPECT_TRUE(Written().empty());
}

// The second rule denies, with a time range.
class DenyRuleWithTimeRangeTest : public EgressEthernetRuleTest {
public:
    DenyRuleWithTimeRangeTest() : EgressEthernetRuleTest(std::string(Rules) + "20.1.2 OctetString \"nights\"\n") {}
};

// A row click shows a "deny" rule's time range and priority choices as the
// rule has them; the action greys them again once it is chosen.
TEST_F(DenyRuleWithTimeRangeTest, ARowClickLeavesTheActionsFieldsAsTheRuleHasThem) {
    selectItem(form->ListView1, 1);
    ASSERT_EQ(form->Choice(14)->Text(), "deny");
    EXPECT_EQ(form->Edit(19)->Text(), "nights");
    EXPECT_TRUE(form->Choice(15)->Enabled());
    EXPECT_TRUE(form->Choice(17)->Enabled());
    EXPECT_EQ(form->Choice(15)->Text(), "disabled");
    EXPECT_FALSE(Enabled(16)) << "the priority follows its own choice";
    Choose(14, 1);
    Choose(14, 0);
    EXPECT_FALSE(form->Choice(15)->Enabled() || form->Choice(17)->Enabled() || Enabled(19));
    EXPECT_TRUE(form->Edit(19)->Text().empty());
}

TEST_F(EgressEthernetRuleTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 1);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.1.2=6"});
}

// Two Edits of one rule with no other row clicked between them: the
// second starts from what the first wrote, so a port typed back to the
// number the list showed at the click is still written.
TEST_F(EgressEthernetRuleTest, ASecondEditWritesThePortTheFirstChanged) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->Edit(12)->Text(), "5");
    typeOver(form->Edit(12), "7");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->Edit(12)->Text(), "7");
    ASSERT_TRUE(form->EditButton->Enabled());
    typeOver(form->Edit(12), "5");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"13.1.1=7", "13.1.1=5"}));
}

// The agent keeps its answers about the rules' states, and to SETs of
// them, while the test holds.
class LateEgressEthernetRuleTest : public EgressEthernetRuleTest {
protected:
    LateEgressEthernetRuleTest() : EgressEthernetRuleTest(std::string("fault hold@") + Rules + "3\n") {}
};

// Stop frees the buttons at once: a Refresh right after it waits for the
// reply still out and reads the list whole; nothing asks the user to wait.
TEST_F(LateEgressEthernetRuleTest, RefreshRightAfterStopReadsTheListWhole) {
    agent.Hold();
    click(form->GetButton);
    ASSERT_TRUE(agent.Settle());
    click(form->StopButton);
    agent.ReleaseAfter(LateReply);
    {
        MessageBoxResponder boxes;
        click(form->GetButton);
    }
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

// Delete is never refused: pressed right after an Edit whose answer comes
// later than a second, it waits for it and is sent after it.
TEST_F(LateEgressEthernetRuleTest, DeleteRightAfterAnEditIsSentAfterIt) {
    selectItem(form->ListView1, 1);
    Tick(14);
    agent.Hold();
    click(form->EditButton);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    click(form->DeleteButton);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    const Texts written = Written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1], "3.1.2=6");
    EXPECT_EQ(Rows(), 2);
}

} // namespace

} // namespace egress_ethernet_rule_form_test
