// The egress port group window against kswsim with the ACL data: groups
// added with a name and ports, given new ports by Set, deleted without a
// question by their row status alone, and neither Add nor Set writing a
// group without ports.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "AclAgent.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/acl/EgressACLPortGroupForm.h"
#include "vcl/Testing.h"

namespace egress_acl_port_group_form_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;

// A port list of 96 octets as the log's readable value.
std::string Ports(std::initializer_list<int> ports) {
    std::string octets(96, '\0');
    for (int port : ports)
        octets[static_cast<std::size_t>(port - 1) / 8] |= static_cast<char>(0x80 >> ((port - 1) % 8));
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (unsigned char octet : octets) {
        hex += digits[octet >> 4];
        hex += digits[octet & 0xF];
    }
    return hex;
}

class EgressPortGroupTest : public UnitWindowFixture<TEgressACLPortGroupForm> {
protected:
    explicit EgressPortGroupTest(const std::string& extra = "") : UnitWindowFixture(acltest::AclData(extra)) {}
    int Rows() const { return form->ListView1->Items()->Count(); }
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    Texts Written() const { return acltest::Sets(agent, "1.3.6.1.4.1.64223.12.88.1.1.1."); }
};

TEST_F(EgressPortGroupTest, AddWritesStatusNameAndPortsInOneSet) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->ListView1->Items()->Item(1)->SubItems()->Strings(2).substr(0, 6), "1-4,7[");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressACLPortGroupForm")));
    typeText(form->KeyEdit(0), "10");
    typeText(static_cast<TEdit*>(form->FieldControls[0]), "lab");
    Box(5)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.10=4 3.10=lab 4.10=" + Ports({5})});
    EXPECT_EQ(Rows(), 4);
}

TEST_F(EgressPortGroupTest, AddChecksTheEntryFirst) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input Port Group ID and Group Name.");
        click(form->AddBtn);
    }
    typeText(form->KeyEdit(0), "10");
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input Port Group ID and Group Name.");
        click(form->AddBtn);
    }
    typeText(static_cast<TEdit*>(form->FieldControls[0]), "lab");
    MessageBoxResponder boxes;
    boxes.expect("Please select ports.");
    click(form->AddBtn);
    EXPECT_TRUE(Written().empty());
}

TEST_F(EgressPortGroupTest, SetWritesTheNewPortsAndRefusesNone) {
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(Box(7)->Checked());
    for (int port : {1, 2, 3, 4, 7})
        Box(port)->SetChecked(false);
    {
        MessageBoxResponder boxes;
        boxes.expect("Please select ports.");
        click(form->SetBtn);
    }
    EXPECT_TRUE(Written().empty());
    Box(9)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.2=" + Ports({9})}) << "the status and name left as read";
}

// A selected group's ID and name are disabled and grey, so Set never writes
// a name typed over the group's: with its ports as read, it writes nothing.
// Letting go of the group gives both back in the window colour.
TEST_F(EgressPortGroupTest, ASelectedGroupsIdAndNameAreDisabledAndGrey) {
    auto* name = static_cast<TEdit*>(form->FieldControls[0]);
    selectItem(form->ListView1, 0);
    for (TEdit* edit : {form->KeyEdit(0), name}) {
        EXPECT_FALSE(edit->Enabled());
        EXPECT_EQ(edit->Color(), clBtnFace);
    }
    EXPECT_EQ(name->Text(), "uplinks");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressACLPortGroupSelected")));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
    form->ListView1->SetSelected(nullptr);
    for (TEdit* edit : {form->KeyEdit(0), name}) {
        EXPECT_TRUE(edit->Enabled());
        EXPECT_EQ(edit->Color(), clWindow);
    }
}

TEST_F(EgressPortGroupTest, DeleteWritesTheRowStatusAloneWithoutAsking) {
    selectItem(form->ListView1, 2);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.64=6"});
    EXPECT_EQ(Rows(), 2);
}

// A stack of two units: a group's ports on the second unit are shown at
// their boxes and written at their own bits.
class StackPortGroupTest : public EgressPortGroupTest {
protected:
    StackPortGroupTest() { main.AddUnit("2", "65", "slave", "KSW-7430-28DU"); }
};

TEST_F(StackPortGroupTest, PortsOfTheSecondUnitAreShownAndWrittenAtTheirBits) {
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->ListView1->Selected()->Caption(), "64");
    for (int port : {65, 66, 67})
        EXPECT_TRUE(Box(port)->Checked()) << port;
    EXPECT_FALSE(Box(1)->Checked());
    Box(66)->SetChecked(false);
    Box(90)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.64=" + Ports({65, 67, 90})});
}

class SilentEgressPortGroupTest : public EgressPortGroupTest {
protected:
    SilentEgressPortGroupTest() : EgressPortGroupTest("fault drop:1\n") {}
};

TEST_F(SilentEgressPortGroupTest, AFailedFirstReadIsShownAndTheWindowCloses) {
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace egress_acl_port_group_form_test
