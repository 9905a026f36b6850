// The Ethernet rule window against kswsim with the ACL data: rules read and
// shown with their ports or VLAN, the fields the action enables, Add
// writing the row status with the ticked fields and the port list or the
// VLAN-based ID, Edit the ticked fields alone, Delete the row status
// alone, the checks of an Add, a busy window, a refused write.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OtherManager.h"
#include "RuleWindowTest.h"

namespace ethernet_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.9.3.1.1.";

// Columns: 0 profile ID, 1 access ID, 4 source MAC, 8 enable priority,
// 9 priority, 11 replace DSCP, 13 permit, 14 ports, 15 row status,
// 17 replace ToS, 19 VLAN-based ID, 23 mirror group.
class EthernetRuleTest : public RuleWindowTest {
public:
    explicit EthernetRuleTest(const std::string& extra = "") : RuleWindowTest(EthernetRule, Rules, extra) {}
    // A new permit rule of profile 1 with the switch choosing its access ID.
    void NewPermitRule() {
        Type(0, "1");
        Type(1, "0");
        Tick(13);
        Choose(13, 1);
    }
};

TEST_F(EthernetRuleTest, RulesShowTheirPortsOrTheirVlanAndTheActionsFields) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_EQ(form->Choice(13)->Text(), "deny");
    for (int column : {8, 9, 10, 11, 12, 17, 18, 23, 2, 3, 20, 19})
        EXPECT_FALSE(Enabled(column)) << column;
    EXPECT_FALSE(form->EditButton->Enabled() || form->DeleteButton->Enabled());
    EXPECT_TRUE(form->AddButton->Enabled());

    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(0)->Text(), "1");
    EXPECT_EQ(form->Edit(1)->Text(), "1");
    EXPECT_EQ(form->Edit(4)->Text(), "001B7A430100");
    EXPECT_TRUE(form->EditButton->Enabled() && form->DeleteButton->Enabled());
    EXPECT_FALSE(form->AddButton->Enabled());
    EXPECT_TRUE(form->Edit(0)->ReadOnly() && form->Edit(1)->ReadOnly()) << "the rule's keys stay its own";
    EXPECT_FALSE(form->Tick(19)->Checked());
    EXPECT_TRUE(Port(1)->Checked() && Port(4)->Checked() && Port(1)->Enabled());
    EXPECT_FALSE(Port(5)->Checked());

    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->Choice(13)->Text(), "permit");
    EXPECT_TRUE(Enabled(8) && Enabled(9) && Enabled(10) && Enabled(11) && Enabled(17));
    EXPECT_FALSE(Enabled(23)) << "the mirror group belongs to the mirror action";
    EXPECT_TRUE(Port(5)->Checked() && !Port(1)->Checked());

    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->Choice(13)->Text(), "mirror");
    EXPECT_TRUE(form->Tick(19)->Checked());
    EXPECT_EQ(form->Edit(19)->Text(), "100");
    EXPECT_EQ(form->Edit(23)->Text(), "2");
    EXPECT_FALSE(Enabled(8));
    EXPECT_FALSE(Enabled(16)) << "the owner is shown, never written";
    EXPECT_FALSE(Port(1)->Enabled()) << "a VLAN-based rule names no ports";
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EthernetRuleForm")));

    form->ListView1->SetSelected(nullptr);
    click(form->ListView1);
    EXPECT_TRUE(Enabled(0) && Enabled(1) && form->AddButton->Enabled());
    EXPECT_FALSE(form->Edit(0)->ReadOnly());
    EXPECT_TRUE(form->Edit(0)->Text().empty());
    EXPECT_FALSE(form->Tick(19)->Checked());
    EXPECT_TRUE(Port(1)->Enabled());
}

TEST_F(EthernetRuleTest, ADenserScreenGrowsTheWindowOnce) {
    Screen->SetPixelsPerInch(120);
    TAclRuleForm dense(nullptr, main, &EthernetRule);
    Screen->SetPixelsPerInch(96);
    EXPECT_GT(dense.Width(), form->Width());
    EXPECT_LT(dense.Width() * 2, form->Width() * 3);
    ASSERT_TRUE(
        waitUntil([&] { return dense.Readiness->DataComplete() && !dense.Binder->Busy; }, vcl::testing::ReplyLimitMs));
    dense.Show();
    EXPECT_TRUE(screenshot(&dense, ShotPath("EthernetRuleForm120")));
}

TEST_F(EthernetRuleTest, APortBasedAddWritesTheTickedFieldsAndThePortList) {
    NewPermitRule();
    Tick(4);
    Type(4, "001B7A000001");
    Tick(8);
    Choose(8, 0);
    Tick(9);
    Type(9, "6");
    click(Port(3));
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.1.0=0x001B7A000001 8.1.0=1 9.1.0=6 13.1.0=2 14.1.0=" + PortList("20") + " 15.1.0=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_EQ(form->ListView1->Items()->Item(2)->SubItems()->Strings(0), "3") << "the lowest free access ID";
    EXPECT_TRUE(form->Edit(0)->Text().empty()) << "a new rule to type";
    EXPECT_FALSE(Port(3)->Checked());
}

TEST_F(EthernetRuleTest, AVlanBasedAddWritesItsVlanAndNoPorts) {
    Type(0, "2");
    Type(1, "9");
    Tick(13);
    Tick(19);
    EXPECT_TRUE(Port(1)->Checked() && !Port(1)->Enabled());
    Type(19, "200");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"13.2.9=1 15.2.9=4 20.2.9=200"});
}

TEST_F(EthernetRuleTest, EditWritesTheTickedFieldsOfTheSelectedRule) {
    selectItem(form->ListView1, 1);
    Tick(9);
    typeOver(form->Edit(9), "");
    Type(9, "6");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"9.1.2=6"});
    EXPECT_TRUE(form->DeleteButton->Enabled()) << "the edited rule stays chosen";
    EXPECT_EQ(form->Edit(0)->Text() + "." + form->Edit(1)->Text(), "1.2");
    EXPECT_EQ(form->Edit(9)->Text(), "6");
}

// The inputs keep the rule after an Edit; another manager moves it to
// port 5, which the read after the Edit lists. A second Edit of the
// priority leaves the ports alone: ports 1 to 4 came from the rule as
// clicked, and nobody chose them since.
TEST_F(EthernetRuleTest, ASecondEditKeepsThePortsAnotherManagerChose) {
    selectItem(form->ListView1, 0);
    ASSERT_TRUE(Port(1)->Checked() && Port(4)->Checked());
    Tick(6);
    typeOver(form->Edit(6), "5");
    ASSERT_TRUE(
        WriteObjectAsAnotherManager(form.get(), std::string(Rules) + "14.1.1", SYN_OCTETSTR, PortList("08").substr(2)));
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(Port(1)->Checked() && !Port(5)->Checked());
    typeOver(form->Edit(6), "6");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"14.1.1=" + PortList("08"), "6.1.1=5", "6.1.1=6"}));
}

TEST_F(EthernetRuleTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 2);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"15.2.5=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->DeleteButton->Enabled());
}

TEST_F(EthernetRuleTest, AddChecksStopWithTheirMessageAndSendNothing) {
    const RuleCheck checks[] = {
        {"Mask ID must be set.", [] {}, 0},
        {"Some check field is empty.",
         [this] {
             NewPermitRule();
             Tick(4);
         },
         4},
        {"Some check field is empty.",
         [this] {
             NewPermitRule();
             click(form->RuleVLANcbx);
             Tick(3);
         },
         3},
        // The priority edit refuses 8 itself as the focus leaves it.
        {" Please enter a number between 0 and 7!",
         [this] {
             NewPermitRule();
             Tick(8);
             Choose(8, 0);
             Tick(9);
             Type(9, "8");
         },
         9},
        {"Can not set 'Replace DSCP' or 'Replace Tos' at same time.",
         [this] {
             NewPermitRule();
             Tick(11);
             Tick(17);
         },
         -1},
        {"You must choose at least 1 port!", [this] { NewPermitRule(); }, -1},
        {"Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         [this] {
             NewPermitRule();
             typeOver(form->Edit(1), "1");
             click(Port(1));
         },
         0},
        // The access ID is compared as a number, however it is spelt.
        {"Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         [this] {
             NewPermitRule();
             typeOver(form->Edit(1), "001");
             click(Port(1));
         },
         0},
        {"'Permit' option must be checked.",
         [this] {
             Type(0, "1");
             Type(1, "0");
             click(Port(1));
         },
         13},
    };
    ExpectChecksStopTheAdd(checks, [] {});
}

// A cell the agent gave no number for leaves the rule port-based.
TEST_F(EthernetRuleTest, AVlanCellThatIsNoNumberReadsAsPortBased) {
    form->ListView1->Items()->Item(2)->SubItems()->Put(18, "(NOTDONE)");
    selectItem(form->ListView1, 2);
    EXPECT_FALSE(form->Tick(19)->Checked());
    EXPECT_TRUE(form->EditButton->Enabled());
}

class SlowEthernetRuleTest : public EthernetRuleTest {
protected:
    // The write touches no column 25, the read does: it is held.
    SlowEthernetRuleTest() : EthernetRuleTest(std::string("fault hold@") + Rules + "25\n") {}
};

// The read that follows a write is out until it ends: Refresh waits for
// it, and a Delete stops it before its own write.
TEST_F(SlowEthernetRuleTest, RefreshWaitsForTheReadAndDeleteStopsIt) {
    selectItem(form->ListView1, 1);
    Tick(9);
    typeOver(form->Edit(9), "");
    Type(9, "4");
    const int walks = agent.Walks();
    agent.Hold();
    click(form->EditButton);
    ASSERT_TRUE(waitUntil([&] { return agent.Walks() > walks; }));
    EXPECT_EQ(agent.Count("set"), 1);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete.");
        click(form->GetButton);
    }
    EXPECT_EQ(form->Edit(0)->Text() + "." + form->Edit(1)->Text(), "1.2");
    // The reply comes once released, read by the Delete that stops the read.
    agent.Release();
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().back(), "15.1.2=6");
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

class RefusingEthernetRuleTest : public EthernetRuleTest {
protected:
    RefusingEthernetRuleTest() : EthernetRuleTest(std::string("fault error:inconsistentValue@") + Rules + "15.1.0\n") {}
};

TEST_F(RefusingEthernetRuleTest, ARefusedAddSaysSoAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Rule not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    NewPermitRule();
    click(Port(2));
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Rule not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(form->AddButton->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace ethernet_rule_form_test
