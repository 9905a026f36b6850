// The trunk groups against kswsim with the switch's data on a two-unit
// stack: groups added, changed and deleted in one SET each, the master port
// a usable port of a present unit among two to eight members, and the state
// written only when one is chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "OtherManager.h"
#include "PageAgent.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "VlanAgent.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/PortTrunkForm.h"

namespace port_trunk_form_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Trunks = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.";
constexpr int StaticItem = 0;
constexpr int EnableItem = 0;

using Texts = std::vector<std::string>;

// The single switch's groups, and on the second unit group 3 of ports 3
// to 5 (67 to 69), an LACP group enabled.
const std::string SecondUnitGroup = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.3.3 Integer 67\n"
                                    "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.4.3 OctetString 0x000000000000000038" +
                                    std::string(174, '0') +
                                    "\n"
                                    "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.5.3 Integer 67\n"
                                    "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6.3 Integer 3\n"
                                    "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7.3 Integer 1\n";

class PortTrunkTest : public ::testing::Test {
protected:
    explicit PortTrunkTest(const std::string& extra = "") : agent(SwitchData(SecondUnitGroup + extra)) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
        main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TPortTrunkForm>(nullptr, main);
        guitest::ShowWindow(*form);
    }
    void TearDown() override { form.reset(); }
    int Rows() const { return form->LV_PortTrunk->Items()->Count(); }
    Texts Written() const { return vlantest::Sets(agent, Trunks); }
    TCheckBox* Box(int port) const { return (*form->Picker->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    static void Retype(TEdit* edit, const std::string& text) {
        edit->Clear();
        typeText(edit, text);
        exitFocus(edit);
    }
    // A new group 4 with the master port and members typed and ticked.
    void EnterNewGroup(const std::string& unit, const std::string& port, std::initializer_list<int> members) {
        Retype(form->ED_Index, "4");
        Retype(form->UnitEdit, unit);
        Retype(form->UnitPortEdit, port);
        selectItem(form->Combo_Type, StaticItem);
        for (int member : members)
            Box(member)->SetChecked(true);
    }
    // Add refused with the message; nothing written.
    void AddRefused(const char* message) {
        MessageBoxResponder boxes;
        boxes.expect(message);
        click(form->BT_Set);
    }

    FakeMainServices main;
    PageAgent agent;
    std::unique_ptr<TPortTrunkForm> form;
};

TEST_F(PortTrunkTest, ASelectedGroupShowsItsMasterAsUnitAndPort) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(form->BT_Set->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->ComboBox1->Enabled());
    selectItem(form->LV_PortTrunk, 2);
    EXPECT_EQ(form->UnitEdit->Text(), "2");
    EXPECT_EQ(form->UnitPortEdit->Text(), "3");
    EXPECT_EQ(form->ComboBox1->Text(), "enable");
    EXPECT_EQ(form->Combo_Type->Text(), "lacp");
    EXPECT_TRUE(Box(67)->Checked() && Box(69)->Checked());
    EXPECT_FALSE(Box(70)->Checked());
    EXPECT_FALSE(form->ED_Index->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->BT_Set->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PortTrunkForm")));
}

TEST_F(PortTrunkTest, AddWritesTheNewGroupInOneSet) {
    EnterNewGroup("2", "5", {69, 70});
    click(form->BT_Set);
    EXPECT_EQ(Written(), Texts{"3.4=69 4.4=" + vlantest::Ports({69, 70}) + " 6.4=2 7.4=4"});
    EXPECT_EQ(Rows(), 4);
}

// A stack of twelve units.
class TwelveUnitTrunkTest : public PortTrunkTest {
protected:
    TwelveUnitTrunkTest() {
        for (int unit = 3; unit <= 12; ++unit)
            main.AddUnit(std::to_string(unit), std::to_string((unit - 1) * 64 + 1), "slave", "KSW-7430-28DU");
    }
};

// The last unit's ports are the master and members of a group at their
// own numbers, (unit - 1) x 64 + port.
TEST_F(TwelveUnitTrunkTest, AGroupOnTheTwelfthUnitIsWrittenAtItsPorts) {
    EnterNewGroup("12", "5", {709, 710});
    click(form->BT_Set);
    EXPECT_EQ(Written(), Texts{"3.4=709 4.4=" + vlantest::Ports({709, 710}) + " 6.4=2 7.4=4"});
    selectItem(form->LV_PortTrunk, 3);
    EXPECT_EQ(form->UnitEdit->Text(), "12");
    EXPECT_EQ(form->UnitPortEdit->Text(), "5");
    EXPECT_TRUE(Box(709)->Checked() && Box(710)->Checked());
}

// Unit 13 would read a box past port 768; a port past the unit's usable
// ports, or of a unit that is not there, is no master port either.
TEST_F(PortTrunkTest, TheMasterPortMustBeAUsablePortOfAPresentUnit) {
    const struct {
        const char* unit;
        const char* port;
    } cases[] = {{"13", "1"}, {"1", "27"}, {"3", "1"}, {"1", "0"}, {"0", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.port);
        EnterNewGroup(c.unit, c.port, {5, 6});
        AddRefused("set valid master port");
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(PortTrunkTest, OnAStackAGroupHasTwoToEightMembers) {
    EnterNewGroup("1", "5", {5, 6, 7, 8, 11, 12, 13, 14, 15});
    AddRefused("The trunk member can't over eight.");
    EXPECT_FALSE(Box(15)->Checked());
    EXPECT_TRUE(Box(14)->Checked());
    for (int port : {6, 7, 8, 11, 12, 13, 14})
        Box(port)->SetChecked(false);
    AddRefused("You must choose at least two members.");
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(PortTrunkTest, AddChecksIndexAndMasterAgainstTheList) {
    EnterNewGroup("1", "9", {9, 10});
    // The index is compared as a number, however it is spelt.
    for (const char* taken : {"2", "02", "001"}) {
        Retype(form->ED_Index, taken);
        AddRefused("The Index must be different.");
    }
    Retype(form->ED_Index, "4");
    AddRefused("The master port must be different.");
    Retype(form->UnitPortEdit, "11");
    AddRefused("Master port must be checked.");
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(PortTrunkTest, SetWritesTheChosenState) {
    selectItem(form->LV_PortTrunk, 1);
    EXPECT_EQ(form->ComboBox1->Text(), "disable");
    selectItem(form->ComboBox1, EnableItem);
    click(form->SetBtn);
    EXPECT_EQ(Written(), Texts{"7.2=1"}) << "the state alone: the group's other columns are as read";
    EXPECT_FALSE(form->SetBtn->Enabled());
}

// Set writes what the user changed: a trunk type left as read would undo
// another manager's change since the read. With nothing changed nothing is
// sent, "Nothing to set." is said and the list read again, as after a write.
TEST_F(PortTrunkTest, SetWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    selectItem(form->LV_PortTrunk, 1);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Trunks) + "6.2", SYN_INTEGER, "2"));
    selectItem(form->ComboBox1, EnableItem);
    click(form->SetBtn);
    EXPECT_EQ(Written(), (Texts{"6.2=2", "7.2=1"}));

    selectItem(form->LV_PortTrunk, 1);
    const int walks = agent.Walks();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Written().size(), 2U) << "nothing more was written";
    const std::string status = form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_NE(status.find(PageReadiness::NothingToSet), std::string::npos) << status;
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

TEST_F(PortTrunkTest, DeleteWritesTheStateAlone) {
    selectItem(form->LV_PortTrunk, 0);
    click(form->BT_Delete);
    EXPECT_EQ(Written(), Texts{"7.1=6"});
    EXPECT_EQ(Rows(), 2);
}

// The switch refuses every member list.
class RefusingTrunkTest : public PortTrunkTest {
protected:
    RefusingTrunkTest() : PortTrunkTest(std::string("fault seterror:inconsistentValue@") + Trunks + "4\n") {}
};

// The refusal is told in a box and stays in the status line over the read
// that follows it: "Ok!" there would say the group was written.
TEST_F(RefusingTrunkTest, ARefusedGroupStaysNamedInTheStatusLine) {
    EnterNewGroup("2", "5", {69, 70});
    {
        MessageBoxResponder boxes;
        boxes.expect("(SNMP) Cannot create/set variable, Inconsistent Value!");
        click(form->BT_Set);
    }
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(), "Trunk group not written.");
}

// The switch takes every member list and keeps the replies while the test
// holds.
class LostReplyTrunkTest : public PortTrunkTest {
protected:
    LostReplyTrunkTest() : PortTrunkTest(std::string("fault sethold@") + Trunks + "4\n") {}
};

// A group whose reply is lost may have been made: the window says that the
// switch did not answer, not that the group was not written, and the read
// after it lists the group the switch made.
TEST_F(LostReplyTrunkTest, AGroupWhoseReplyIsLostIsSaidUnanswered) {
    form->Binder->Request.Timeout = 10;
    EnterNewGroup("2", "5", {69, 70});
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("(SNMPClass) SNMP request timed out!");
        click(form->BT_Set);
    }
    agent.Release();
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(),
              "Trunk group: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it "
              "holds now.");
}

// The switch refuses every state.
class RefusingDeleteTrunkTest : public PortTrunkTest {
protected:
    RefusingDeleteTrunkTest() : PortTrunkTest(std::string("fault seterror:inconsistentValue@") + Trunks + "7\n") {}
};

// A refused Delete is told in a box and stays in the status line over the
// read that follows it: "Ok!" there would say the group was deleted.
TEST_F(RefusingDeleteTrunkTest, ARefusedDeleteStaysNamedInTheStatusLine) {
    selectItem(form->LV_PortTrunk, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("(SNMP) Cannot create/set variable, Inconsistent Value!");
        click(form->BT_Delete);
    }
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(), "Trunk group not deleted.");
}

// The switch takes every state and keeps the replies while the test holds.
class LostDeleteTrunkTest : public PortTrunkTest {
protected:
    LostDeleteTrunkTest() : PortTrunkTest(std::string("fault sethold@") + Trunks + "7\n") {}
};

// A Delete whose reply is lost may have been made: the window says that the
// switch did not answer, and the read after it shows whether the group is gone.
TEST_F(LostDeleteTrunkTest, ADeleteWhoseReplyIsLostIsSaidUnanswered) {
    form->Binder->Request.Timeout = 10;
    selectItem(form->LV_PortTrunk, 0);
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("(SNMPClass) SNMP request timed out!");
        click(form->BT_Delete);
    }
    agent.Release();
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(),
              "Trunk group: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it "
              "holds now.");
}

// Group 2 reads a state that is neither enable nor disable.
class UnknownStateTrunkTest : public PortTrunkTest {
protected:
    UnknownStateTrunkTest() : PortTrunkTest("1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7.2 Integer 5\n") {}
};

TEST_F(UnknownStateTrunkTest, SetLeavesAStateNobodyChoseAsItIs) {
    selectItem(form->LV_PortTrunk, 1);
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    Box(11)->SetChecked(true);
    click(form->SetBtn);
    EXPECT_EQ(Written(), Texts{"4.2=" + vlantest::Ports({9, 10, 11})});
}

// Group 2 reads a trunk type that is neither static nor lacp.
class UnknownTypeTrunkTest : public PortTrunkTest {
protected:
    UnknownTypeTrunkTest() : PortTrunkTest("1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6.2 Integer 7\n") {}
};

// The trunk type shows nothing: Set writes the group's change without a
// type that nobody chose.
TEST_F(UnknownTypeTrunkTest, SetLeavesATypeNobodyChoseAsItIs) {
    selectItem(form->LV_PortTrunk, 1);
    EXPECT_EQ(form->Combo_Type->ItemIndex(), -1);
    Box(11)->SetChecked(true);
    click(form->SetBtn);
    EXPECT_EQ(Written(), Texts{"4.2=" + vlantest::Ports({9, 10, 11})});
}

// The switch holds group 40, an index past those Add takes.
class HighIndexTrunkTest : public PortTrunkTest {
protected:
    HighIndexTrunkTest()
        : PortTrunkTest("1.3.6.1.4.1.64223.11.118.3.2.9.3.1.3.40 Integer 20\n"
                        "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.4.40 OctetString 0x00001800\n"
                        "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.5.40 Integer 20\n"
                        "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6.40 Integer 2\n"
                        "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7.40 Integer 1\n") {}
};

// The group is changed at its own index, as the switch holds it.
TEST_F(HighIndexTrunkTest, SetWritesAGroupPastTheIndexesAddTakesAtItsOwnIndex) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->LV_PortTrunk, 3);
    ASSERT_EQ(form->ED_Index->Text(), "40");
    Box(22)->SetChecked(true);
    click(form->SetBtn);
    EXPECT_EQ(Written(), Texts{"4.40=" + vlantest::Ports({20, 21, 22})});
}

} // namespace

} // namespace port_trunk_form_test
