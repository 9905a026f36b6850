// The MSTP instance window against kswsim with the switch's data: VLAN
// bitmaps shown as lists and written back from the ticked ranges, lists
// that leave their column or run high to low refused with a message and
// nothing written, instances added by ID and deleted after a question; an
// instance picked during a read kept; the window over SNMPv3.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OtherManager.h"
#include "PageFixture.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/PageReadiness.h"
#include "gui/VlanListBitmap.h"
#include "pages/layer2/MSTPNewRequestEdits.h"
#include "pages/layer2/MSTPVLANUnitForm.h"

namespace mstpvlan_unit_form_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Instances = "1.3.6.1.4.1.64223.12.15.2.3.1.";
constexpr int Instance2 = 2;

using Texts = std::vector<std::string>;

class MstpInstanceTest : public WindowFixture<TMSTPVLANUnitForm> {
protected:
    explicit MstpInstanceTest(const std::string& faults = "") : WindowFixture<TMSTPVLANUnitForm>(SwitchData(faults)) {}
    int Rows() const { return form->ListView1->Items()->Count(); }
    Texts Written() const { return vlantest::Sets(agent, Instances); }
    static void Retype(TEdit* edit, const std::string& text) {
        edit->Clear();
        typeText(edit, text);
        exitFocus(edit);
    }
    // Ticks range column k of instance 2 and types the list into it.
    void TypeRange(int k, const std::string& list) {
        selectItem(form->ListView1, Instance2);
        click(form->UncheckButton);
        form->cbxVlanRanges[static_cast<std::size_t>(k)]->SetChecked(true);
        Retype(form->VLANRangeEdits[static_cast<std::size_t>(k)], list);
    }
    static std::string Bitmap(std::string list) {
        EXPECT_TRUE(VlanListToHex(list));
        return list;
    }
};

TEST_F(MstpInstanceTest, ShowsTheBitmapsAsVlanLists) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_TRUE(form->VIDEdit->Enabled());
    EXPECT_FALSE(form->VLANRangeEdits[0]->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->VLANRangeEdits[0]->Text(), "1-3,10");
    EXPECT_EQ(form->VLANRangeEdits[1]->Text(), "1000-1024");
    EXPECT_EQ(form->VLANRangeEdits[2]->Text(), "0");
    EXPECT_EQ(form->TypeComboBox->Text(), "cist");
    EXPECT_TRUE(form->VLANRangeEdits[0]->Enabled());
    EXPECT_FALSE(form->VIDEdit->Enabled());
    EXPECT_FALSE(form->InfoEdits[0]->Enabled());
    EXPECT_TRUE(form->EditButton->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MSTPVLANUnitForm")));
}

TEST_F(MstpInstanceTest, EditWritesTheTickedRangesAndPriority) {
    TypeRange(1, "600-620");
    form->CheckBoxPriority->SetChecked(true);
    Retype(form->PriorityEdit, "4096");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2=" + Bitmap("600-620") + " 12.2=4096"});
    EXPECT_FALSE(form->EditButton->Enabled());
    selectItem(form->ListView1, Instance2);
    EXPECT_EQ(form->VLANRangeEdits[1]->Text(), "600-620");
    EXPECT_EQ(form->PriorityEdit->Text(), "4096");
}

// A list the user empties is the user's change: the range goes out
// without VLANs.
TEST_F(MstpInstanceTest, EditWritesAnEmptiedListAsNoVlans) {
    selectItem(form->ListView1, Instance2);
    ASSERT_NE(form->VLANRangeEdits[1]->Text(), "");
    TypeRange(1, "");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2=" + std::string(128, '0')});
}

// Edit writes the ticked ranges and priority the user changed: a ticked
// priority left as read would undo another manager's change since the read.
TEST_F(MstpInstanceTest, EditWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    selectItem(form->ListView1, Instance2);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Instances) + "12.2", SYN_INTEGER, "12288"));
    click(form->CheckButton);
    Retype(form->VLANRangeEdits[1], "600-620");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"12.2=12288", "3.2=" + Bitmap("600-620")}));
}

// The row status is no one's change in an Edit: written as the row was
// listed, it would put an instance another manager took out of service
// since the read back into service.
TEST_F(MstpInstanceTest, EditLeavesTheRowStatusAnotherManagerSet) {
    selectItem(form->ListView1, Instance2);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Instances) + "24.2", SYN_INTEGER, "2"));
    form->CheckBoxPriority->SetChecked(true);
    Retype(form->PriorityEdit, "4096");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"24.2=2", "12.2=4096"}));
    selectItem(form->ListView1, Instance2);
    EXPECT_EQ(form->RowComboBox->Text(), "notInService");
}

// With nothing ticked nothing is written, not even what was typed beside
// the unticked boxes: "Nothing to set." is said and the list read again,
// as after a write.
TEST_F(MstpInstanceTest, EditWithNothingTickedWritesNothing) {
    selectItem(form->ListView1, Instance2);
    Retype(form->VLANRangeEdits[1], "600-620");
    Retype(form->PriorityEdit, "4096");
    const int walks = agent.Walks();
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_TRUE(Written().empty());
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// A number outside its column would become another VLAN (5 in 513-1024
// would be 517); a range from high to low has no meaning.
TEST_F(MstpInstanceTest, ListsThatDoNotFitTheirColumnAreRefused) {
    const struct {
        int column;
        const char* list;
        const char* message;
    } cases[] = {
        {1, "5", "VLAN 5 is not in 513-1024."},
        {0, "10-5", "The range 10-5 goes from high to low."},
        {7, "3600,x", "\"x\" is not a VLAN or a range of VLANs."},
        {0, "1--3", "\"1--3\" is not a VLAN or a range of VLANs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        TypeRange(c.column, c.list);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->EditButton);
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(MstpInstanceTest, AddCreatesTheInstanceByItsIdAlone) {
    Retype(form->VIDEdit, "5");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"24.5=4"});
    EXPECT_EQ(Rows(), 4);
}

// Add without an ID has no instance to create (instance 0 least of all):
// it writes nothing, says "Nothing to set." and reads again, as every
// write with nothing to send does.
TEST_F(MstpInstanceTest, AddWithoutAnIdWritesNothingAndReadsAgain) {
    Retype(form->VIDEdit, "");
    const int walks = agent.Walks();
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// The common spanning tree is instance 0, below the IDs Add takes: its
// priority and ranges are edited all the same, at its own instance.
TEST_F(MstpInstanceTest, TheCommonTreeIsEditedAtInstanceZero) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->VIDEdit->Text(), "0");
    form->CheckBoxPriority->SetChecked(true);
    Retype(form->PriorityEdit, "4096");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"12.0=4096"});
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->PriorityEdit->Text(), "4096");
}

// Cancel writes nothing and, as every answer, leaves the page without a
// selection: the entry emptied, only the ID edit open, Add available.
TEST_F(MstpInstanceTest, DeleteAsksFirst) {
    selectItem(form->ListView1, Instance2);
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrCancel);
        click(form->DeleteButton);
    }
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->VIDEdit->Text(), "");
    EXPECT_TRUE(form->VIDEdit->Enabled());
    EXPECT_TRUE(form->AddButton->Enabled());
    EXPECT_FALSE(form->DeleteButton->Enabled());
    selectItem(form->ListView1, Instance2);
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?", mrOk);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"24.2=6"});
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(form->DeleteButton->Enabled());
}

// The switch lists instance 7 with its first VLAN range and its status only.
class MstpInstanceWithoutRangesTest : public MstpInstanceTest {
protected:
    MstpInstanceWithoutRangesTest()
        : MstpInstanceTest("1.3.6.1.4.1.64223.12.15.2.3.1.2.7 OctetString 0x02\n"
                           "1.3.6.1.4.1.64223.12.15.2.3.1.24.7 Integer 1\n") {}
};

// Check All ticks every range; a range the switch did not give shows no
// list and is left out, never written as a range without VLANs.
TEST_F(MstpInstanceWithoutRangesTest, EditWritesNoRangeTheSwitchDidNotGive) {
    selectItem(form->ListView1, 3);
    ASSERT_EQ(form->VLANRangeEdits[0]->Text(), "7");
    click(form->CheckButton);
    Retype(form->VLANRangeEdits[0], "7-8");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.7=" + Bitmap("7-8")});
}

// The switch holds instance 1 notReady.
class NotReadyMstpInstanceTest : public MstpInstanceTest {
protected:
    NotReadyMstpInstanceTest() : MstpInstanceTest("1.3.6.1.4.1.64223.12.15.2.3.1.24.1 Integer 3\n") {}
};

TEST_F(NotReadyMstpInstanceTest, ATickedPriorityIsWrittenWithoutTheRowState) {
    selectItem(form->ListView1, 1);
    form->CheckBoxPriority->SetChecked(true);
    Retype(form->PriorityEdit, "0");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"12.1=0"});
}

// The instance table answers slowly.
class SlowMstpInstanceTest : public MstpInstanceTest {
protected:
    SlowMstpInstanceTest() : MstpInstanceTest("fault delay:300@1.3.6.1.4.1.64223.12.15.2.3.1.24\n") {}
};

// The walk empties the list at once: Edit and Delete, which act on a
// selected row, are not offered while none is.
TEST_F(SlowMstpInstanceTest, RefreshLetsGoOfTheRowAtOnce) {
    selectItem(form->ListView1, Instance2);
    ASSERT_TRUE(form->EditButton->Enabled());
    click(form->GetButton);
    ASSERT_FALSE(form->Readiness->DataComplete());
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_FALSE(form->DeleteButton->Enabled());
    EXPECT_TRUE(form->AddButton->Enabled());
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
}

// The agent answers the read of the first instance's first VLAN range and
// keeps its answers about the next ones while the test holds.
class HeldInstancesMstpInstanceTest : public MstpInstanceTest {
protected:
    HeldInstancesMstpInstanceTest() : MstpInstanceTest(std::string("fault hold:1@") + Instances + "2\n") {}
};

// An instance picked while the instances come in is still the one shown
// when the read ends, open for Edit and Delete: an entry emptied beside the
// highlighted row showed no instance and left Edit out of reach.
TEST_F(HeldInstancesMstpInstanceTest, AnInstancePickedDuringTheReadStaysShownWhenItEnds) {
    agent.Hold();
    click(form->GetButton);
    ASSERT_TRUE(waitUntil([&] { return Rows() == 1; }, ReplyLimitMs));
    ASSERT_TRUE(agent.Settle());
    ASSERT_EQ(Rows(), 1);
    clickRow(form->ListView1, 0);
    ASSERT_EQ(form->VIDEdit->Text(), "0");
    form->CheckBoxPriority->SetChecked(true);
    Retype(form->PriorityEdit, "4096");
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->VIDEdit->Text(), "0");
    EXPECT_EQ(form->VLANRangeEdits[0]->Text(), "1-3,10");
    EXPECT_EQ(form->PriorityEdit->Text(), "4096") << "what the user typed during the read stays";
    EXPECT_TRUE(form->CheckBoxPriority->Checked());
    EXPECT_TRUE(form->EditButton->Enabled());
    EXPECT_TRUE(form->DeleteButton->Enabled());
    EXPECT_FALSE(form->AddButton->Enabled());
    EXPECT_FALSE(form->VIDEdit->Enabled());
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"12.0=4096"});
}

// The window over SNMPv3, as the user "operator" with authentication and
// privacy, given the password as `password`.
class V3MstpInstanceTest : public WindowFixture<TMSTPVLANUnitForm> {
protected:
    explicit V3MstpInstanceTest(const std::string& password = "authentic8")
        : WindowFixture<TMSTPVLANUnitForm>(
              SwitchData(""),
              [password] {
                  UseV3User(password);
                  return std::make_unique<TMSTPVLANUnitForm>(nullptr);
              },
              V3UserArguments) {}
    Texts Written() const { return vlantest::Sets(agent, Instances); }
};

// The instances are read, and a priority written, as over SNMPv2c.
TEST_F(V3MstpInstanceTest, IsReadAndWrittenAsOverV2c) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    selectItem(form->ListView1, Instance2);
    EXPECT_EQ(form->VLANRangeEdits[1]->Text(), "600-610");
    form->CheckBoxPriority->SetChecked(true);
    typeOver(form->PriorityEdit, "4096");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"12.2=4096"});
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

class WrongPasswordMstpInstanceTest : public V3MstpInstanceTest {
protected:
    WrongPasswordMstpInstanceTest() : V3MstpInstanceTest("not-the-password") {}
};

// A wrong password is said as such; the window lists nothing, writes
// nothing and closes.
TEST_F(WrongPasswordMstpInstanceTest, IsSaidAsSuch) {
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_TRUE(agent.Requests("set").empty());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace mstpvlan_unit_form_test
