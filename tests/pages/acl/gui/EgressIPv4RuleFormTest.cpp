// The egress IPv4 rule window against kswsim with the ACL data: the user
// value follows the protocol ID box, a rule of port 500 or port group 64
// is written with its port or group alone, and the destination address is
// checked as the source is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleWindowTest.h"

namespace egress_ipv4_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.89.3.2.1.";

// Columns: 0 profile ID, 1 access ID, 2 row status, 7 destination IP,
// 10 protocol, 14 and 16 port masks, 18 protocol ID, 19 user, 20 user mask, 21 VLAN-based ID,
// 22 port, 23 port group, 24 permit.
class EgressIPv4RuleTest : public RuleWindowTest {
public:
    EgressIPv4RuleTest() : RuleWindowTest(EgressIPv4Rule, Rules) {}
    void NewRule() {
        Type(0, "2");
        Type(1, "0");
        Tick(24);
    }
};

TEST_F(EgressIPv4RuleTest, TheUserValueFollowsTheProtocolIdBox) {
    EXPECT_EQ(Rows(), 3);
    Tick(10);
    Choose(10, 5);
    EXPECT_TRUE(Enabled(18) && Enabled(20));
    EXPECT_FALSE(Enabled(19) || form->Tick(19)->Enabled());
    Tick(18);
    EXPECT_TRUE(Enabled(19) && form->Tick(19)->Enabled());
    Choose(10, 3);
    EXPECT_FALSE(Enabled(18) || Enabled(19) || Enabled(20));

    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->Tick(23)->Checked());
    EXPECT_EQ(form->Edit(23)->Text(), "64");
    EXPECT_EQ(form->Edit(21)->Text() + form->Edit(22)->Text(), "") << "excluded by the port group";
    EXPECT_EQ(form->Edit(19)->Text(), "0000ABCD");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressIPv4RuleForm")));
}

TEST_F(EgressIPv4RuleTest, APortOrAPortGroupIsWrittenAlone) {
    NewRule();
    Tick(22);
    Type(22, "500");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    NewRule();
    Tick(23);
    Type(23, "64");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.2.0=4 23.2.0=500 25.2.0=1", "3.2.0=4 24.2.0=64 25.2.0=1"}));
    ASSERT_TRUE(waitUntil([&] { return Rows() == 5; }));
}

// A new rule leaves Type, Code and the "User" box free, whatever protocol
// the last rule had, until a protocol is chosen; a ticked Type is written.
TEST_F(EgressIPv4RuleTest, ANewRuleLeavesTypeCodeAndUserFree) {
    EXPECT_FALSE(Enabled(11) || Enabled(12) || form->Tick(19)->Enabled()) << "the protocol none, as it opens";
    Tick(10);
    Choose(10, 3);
    EXPECT_FALSE(Enabled(11) || Enabled(12) || form->Tick(19)->Enabled());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->Choice(10)->Text(), "none");
    EXPECT_TRUE(Enabled(11) && form->Tick(11)->Enabled());
    EXPECT_TRUE(Enabled(12) && form->Tick(12)->Enabled());
    EXPECT_TRUE(form->Tick(19)->Enabled());
    EXPECT_FALSE(Enabled(19)) << "the user value follows the protocol ID box";
    NewRule();
    Tick(11);
    Type(11, "8");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.0=4 12.2.0=8 25.2.0=1"});
    Choose(10, 4);
    EXPECT_FALSE(Enabled(11) || Enabled(12) || form->Tick(19)->Enabled());
}

// Unticking "Port" or "Port Group" disables its edit, which keeps its
// number, and frees the other two boxes.
TEST_F(EgressIPv4RuleTest, AnUntickedPortOrPortGroupKeepsItsNumber) {
    for (int column : {22, 23}) {
        Tick(column);
        Type(column, "12");
        Tick(column);
        EXPECT_FALSE(form->Tick(column)->Checked());
        EXPECT_EQ(form->Edit(column)->Text(), "12");
        EXPECT_FALSE(Enabled(column));
        for (int other : {21, 22, 23})
            EXPECT_TRUE(form->Tick(other)->Enabled()) << other;
    }
}

// The edit of the port, port group or VLAN-based VID of a selected rule
// takes typing and is drawn so; the others are drawn disabled.
TEST_F(EgressIPv4RuleTest, TheSelectedRulesPortGroupIsDrawnAsItTakesInput) {
    form->Show();
    selectItem(form->ListView1, 1);
    ASSERT_TRUE(form->Tick(23)->Checked());
    EXPECT_TRUE(Enabled(23));
    EXPECT_EQ(form->Edit(23)->Color(), clWindow);
    for (int other : {21, 22}) {
        EXPECT_FALSE(Enabled(other));
        EXPECT_EQ(form->Edit(other)->Color(), clMenu);
    }
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressIPv4RuleFormPortGroup")));
}

TEST_F(EgressIPv4RuleTest, ChecksStopTheAddWithTheWindowsMessages) {
    const RuleCheck checks[] = {
        {"Profile ID must be set.", [this] { Type(0, "\b"); }, 0},
        {"Access ID must be set.", [this] { Type(1, "\b"); }, 1},
        // A malformed address or mask says why.
        {"Please input a valid IP.",
         [this] {
             Tick(5);
             Type(5, "10.0.0.256");
         },
         5},
        {"Please enter a valid Mask address",
         [this] {
             Tick(7);
             Type(7, "10.0.0.1");
             Tick(8);
             Type(8, "255.0.255.0");
         },
         8},
        {"Some check field is empty.", [this] { Tick(29); }, 29},
        {"Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         [this] { Type(1, "\b3"); }, 0},
        {"'Permit' option must be checked.", [this] { Tick(24); }, 24},
    };
    ExpectChecksStopTheAdd(checks, [this] {
        NewRule();
        Choose(24, 1);
    });
}

// Egress profiles are numbered 1 to 4: the edit takes no other number back.
TEST_F(EgressIPv4RuleTest, AProfileIdOfFiveIsRefusedByItsEdit) {
    form->Show();
    NewRule();
    Type(0, "\b5");
    MessageBoxResponder boxes;
    boxes.expect(" Please enter a number between 1 and 4!");
    exitFocus(form->Edit(0));
    EXPECT_EQ(form->Edit(0)->Text(), "2");
}

// A ticked empty address or port mask would be written as 0.0.0.0 or as
// an empty mask.
TEST_F(EgressIPv4RuleTest, ATickedEmptyDestinationOrPortMaskIsRefused) {
    for (int column : {7, 14, 16}) {
        SCOPED_TRACE(column);
        click(form->GetButton);
        ASSERT_TRUE(WaitReady());
        NewRule();
        Tick(10);
        Choose(10, 3);
        Tick(column);
        MessageBoxResponder boxes;
        boxes.expect("Some check field is empty.");
        click(form->AddButton);
        EXPECT_EQ(form->ActiveControl(), form->Control(column));
    }
    EXPECT_TRUE(Written().empty());
}

// Clear Checks unticks the VLAN-based box, which empties its edit; ticked
// again, the box stands over the empty edit, and Edit refuses it rather
// than writing a VLAN-based ID the user did not type.
TEST_F(EgressIPv4RuleTest, ClearChecksEmptiesTheVlanBasedIdAndEditRefusesItEmpty) {
    form->Show();
    selectItem(form->ListView1, 2);
    ASSERT_TRUE(form->Tick(21)->Checked());
    EXPECT_EQ(form->Edit(21)->Text(), "100");
    click(form->CleanCheButton);
    EXPECT_FALSE(form->Tick(21)->Checked());
    EXPECT_EQ(form->Edit(21)->Text(), "");
    Tick(21);
    EXPECT_TRUE(Enabled(21));
    EXPECT_EQ(form->Edit(21)->Text(), "");
    MessageBoxResponder boxes;
    boxes.expect("Some check field is empty.");
    click(form->EditButton);
    EXPECT_EQ(form->ActiveControl(), form->Control(21));
    EXPECT_TRUE(Written().empty());
}

// A rule the agent lists without its DSCP.
class EgressIPv4RuleWithoutDscpTest : public RuleWindowTest {
public:
    EgressIPv4RuleWithoutDscpTest()
        : RuleWindowTest(EgressIPv4Rule, Rules, "fault absent@1.3.6.1.4.1.64223.12.89.3.2.1.10.2.3\n") {}
};

// A DSCP the agent did not give is no value to write back, after an Edit
// of the rule as before it.
TEST_F(EgressIPv4RuleWithoutDscpTest, AnEditWritesNoDscpTheAgentDidNotGive) {
    form->Show();
    selectItem(form->ListView1, 1);
    Tick(24);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    Tick(9);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"25.2.3=2", "25.2.3=2"}));
}

// A rule the agent holds notReady (it lacks a column it needs).
class EgressIPv4RuleNotReadyTest : public RuleWindowTest {
public:
    EgressIPv4RuleNotReadyTest()
        : RuleWindowTest(EgressIPv4Rule, Rules, "1.3.6.1.4.1.64223.12.89.3.2.1.3.2.3 Integer 3\n") {}
};

// The rule's own notReady, which the switch refuses from a manager every
// time, is left out of an Edit: the ticked fields are written alone.
TEST_F(EgressIPv4RuleNotReadyTest, AnEditWritesNoNotReadyBack) {
    form->Show();
    selectItem(form->ListView1, 1);
    Tick(24);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"25.2.3=2", "25.2.3=2"}));
}

// With nothing ticked, an Edit of that rule has nothing to write: it sends
// no SET at all, neither the state nor the rule's other cells.
TEST_F(EgressIPv4RuleNotReadyTest, AnEditWithNothingTickedWritesNothing) {
    form->Show();
    selectItem(form->ListView1, 1);
    click(form->CleanCheButton);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
    const std::string status = form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_NE(status.find("Nothing to set."), std::string::npos) << status;
}

// A rule whose protocol the switch holds outside the window's list.
class EgressIPv4RuleOtherProtocolTest : public RuleWindowTest {
public:
    EgressIPv4RuleOtherProtocolTest()
        : RuleWindowTest(EgressIPv4Rule, Rules, std::string(Rules) + "11.2.1 Integer 7\n") {}
};

// The protocol shows nothing: ticked, it has no value to write, and the Edit
// is refused as for a ticked empty field, the protocol taking the focus; the
// rule's DSCP alone is written.
TEST_F(EgressIPv4RuleOtherProtocolTest, ATickedProtocolShowingNothingIsRefused) {
    form->Show();
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->Choice(10)->Text(), "");
    Tick(9);
    typeOver(form->Edit(9), "12");
    Tick(10);
    {
        MessageBoxResponder boxes;
        boxes.expect("Some check field is empty.");
        click(form->EditButton);
    }
    EXPECT_EQ(form->ActiveControl(), form->Control(10));
    EXPECT_TRUE(Written().empty());
    Tick(10);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"10.2.1=12"});
}

} // namespace

} // namespace egress_ipv4_rule_form_test
