// The MSTP port list and its edit dialog against kswsim with the switch's
// data: a port's hello time written only while the switch reports MSTP, and
// never when the version could not be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageFixture.h"
#include "StatusTexts.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "pages/layer2/MSTPPortStateEditForm.h"
#include "pages/layer2/MSTPPortStateForm.h"

namespace mstp_port_state_form_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Ports = "1.3.6.1.4.1.64223.12.15.2.4.1.";
constexpr int Port4 = 3;

using Texts = std::vector<std::string>;

class MstpPortStateTest : public WindowFixture<TMSTPPortStateForm> {
protected:
    explicit MstpPortStateTest(const std::string& extra = "") : WindowFixture<TMSTPPortStateForm>(SwitchData(extra)) {}
    Texts Written() const { return vlantest::Sets(agent, Ports); }
    TMSTPPortStateEditForm* Dialog() const { return form->MSTPPortStateEditForm; }
    // Edits port 4 in the dialog: a new path cost and hello time, then Set.
    void EditPort4() {
        selectItem(form->lvMSTPPortState, Port4);
        whileModal([&] { click(form->btnEdit); },
                   [&](TForm& shown) {
                       EXPECT_EQ(&shown, Dialog());
                       EXPECT_FALSE(Dialog()->edtPortIndex->Enabled());
                       EXPECT_FALSE(Dialog()->cbxOperP2P->Enabled());
                       Retype(Dialog()->edtExtPathCost, "30000");
                       Retype(Dialog()->edtAdminHelloTime, "150");
                       click(Dialog()->btnEdit);
                   });
        ASSERT_TRUE(WaitReady());
    }
    static void Retype(TEdit* edit, const std::string& text) {
        edit->Clear();
        typeText(edit, text);
        exitFocus(edit);
    }
};

TEST_F(MstpPortStateTest, ListsThePortsAndFillsTheDialogFromTheSelectedOne) {
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 10);
    EXPECT_EQ(form->StaticText1->Caption(), "10");
    EXPECT_FALSE(form->btnEdit->Enabled());
    EXPECT_EQ(form->lblSTPVersion->Caption(), "rstp");
    selectItem(form->lvMSTPPortState, Port4);
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_EQ(Dialog()->edtPortIndex->Text(), "4");
    EXPECT_EQ(Dialog()->edtAdminHelloTime->Text(), "100");
    EXPECT_EQ(Dialog()->cbxAdminEdgePort->Text(), "auto");
    EXPECT_EQ(Dialog()->cbxAdminP2P->Text(), "auto");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MSTPPortStateForm")));
    Dialog()->Show();
    EXPECT_TRUE(screenshot(Dialog(), ShotPath("MSTPPortStateEditForm")));
    Dialog()->Hide();
}

TEST_F(MstpPortStateTest, UnderRstpTheHelloTimeIsLeftOut) {
    EditPort4();
    EXPECT_EQ(Written(), Texts{"4.4=1 5.4=30000 6.4=2 7.4=3 9.4=2 12.4=2 13.4=2 14.4=2"});
    EXPECT_FALSE(form->btnEdit->Enabled());
    selectItem(form->lvMSTPPortState, Port4);
    EXPECT_EQ(Dialog()->edtExtPathCost->Text(), "30000");
    EXPECT_EQ(Dialog()->edtAdminHelloTime->Text(), "100");
}

// An emptied number, which the write refuses before anything is sent,
// keeps the dialog open with the entry and is said there, naming the field.
TEST_F(MstpPortStateTest, ARefusedNumberKeepsTheDialogOpenAndIsNamed) {
    form->Show();
    selectItem(form->lvMSTPPortState, Port4);
    bool closed = false;
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   Retype(Dialog()->edtExtPathCost, "");
                   {
                       MessageBoxResponder boxes;
                       boxes.expect("External Path Cost: Please enter a number between 0 and 4294967295!");
                       click(Dialog()->btnEdit);
                   }
                   closed = Dialog()->ModalResult() != mrNone;
                   if (!closed)
                       Dialog()->Close();
               });
    EXPECT_FALSE(closed);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Please enter a number between 0 and 4294967295!"), std::string::npos) << Panel();
    agent.Settle();
    EXPECT_TRUE(Written().empty());
}

TEST_F(MstpPortStateTest, ADoubleClickOnARowOpensTheDialog) {
    selectItem(form->lvMSTPPortState, Port4);
    EXPECT_TRUE(whileModal([&] { doubleClick(form->lvMSTPPortState); },
                           [&](TForm& shown) {
                               EXPECT_EQ(&shown, Dialog());
                               EXPECT_EQ(Dialog()->edtPortIndex->Text(), "4");
                               click(Dialog()->btnClose);
                           }));
    EXPECT_EQ(agent.Count("set"), 0);
}

// The controls keep what a dialog closed without Set left in them; opened
// again, on the row still selected, the dialog shows the port as read.
TEST_F(MstpPortStateTest, ADialogClosedWithoutSetOpensAgainOnTheRow) {
    selectItem(form->lvMSTPPortState, Port4);
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   Retype(Dialog()->edtExtPathCost, "30000");
                   selectItem(Dialog()->cbxPortEnable, Dialog()->cbxPortEnable->Items()->IndexOf("disabled"));
                   click(Dialog()->btnClose);
               });
    ASSERT_EQ(form->lvMSTPPortState->ItemIndex(), Port4);
    EXPECT_TRUE(whileModal([&] { doubleClick(form->lvMSTPPortState); },
                           [&](TForm&) {
                               EXPECT_EQ(Dialog()->edtExtPathCost->Text(), "20000");
                               EXPECT_EQ(Dialog()->cbxPortEnable->Text(), "enabled");
                               click(Dialog()->btnEdit);
                           }));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.4=1 5.4=20000 6.4=2 7.4=3 9.4=2 12.4=2 13.4=2 14.4=2"});
}

// The agent refuses a path cost above port 3's, and reads the version slowly: the
// version read after the dialog closes outlasts the refusal and the read
// that follows it, and leaves their line alone.
class RefusingMstpPortStateTest : public MstpPortStateTest {
protected:
    RefusingMstpPortStateTest()
        : MstpPortStateTest(std::string("rule ") + Ports + "5.4 <= " + Ports + "5.3\n" +
                            "fault delay:300@1.3.6.1.4.1.64223.12.15.1.2\n") {}
};

TEST_F(RefusingMstpPortStateTest, TheRefusalStaysInTheStatusLine) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Port settings not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
        EditPort4();
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 10);
    EXPECT_NE(Panel().find("Port settings not written: "), std::string::npos) << Panel();
    constexpr int PathCostCell = 3;
    EXPECT_EQ(form->lvMSTPPortState->Items()->Item(Port4)->SubItems()->Strings(PathCostCell), "20000");
}

// The port table answers slowly.
class SlowMstpPortStateTest : public MstpPortStateTest {
protected:
    SlowMstpPortStateTest() : MstpPortStateTest("fault delay:100@1.3.6.1.4.1.64223.12.15.2.4.1.3\n") {}
};

TEST_F(SlowMstpPortStateTest, TheCounterFollowsTheRowsDuringTheWalk) {
    click(form->btnRefresh);
    EXPECT_EQ(form->StaticText1->Caption(), "0");
    ASSERT_TRUE(waitUntil([&] { return form->lvMSTPPortState->Items()->Count() > 1; }, vcl::testing::ReplyLimitMs));
    ASSERT_FALSE(form->Readiness->DataComplete());
    EXPECT_EQ(form->StaticText1->Caption(), std::to_string(form->lvMSTPPortState->Items()->Count()));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->StaticText1->Caption(), "10");
}

TEST_F(SlowMstpPortStateTest, ClosingDuringTheWalkIsRefusedUntilStop) {
    click(form->btnRefresh);
    ASSERT_TRUE(waitUntil([&] { return form->lvMSTPPortState->Items()->Count() > 0; }, vcl::testing::ReplyLimitMs));
    ASSERT_FALSE(form->Readiness->DataComplete());
    selectItem(form->lvMSTPPortState, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete", mrOk, 2);
        EXPECT_FALSE(form->CloseQuery());
        click(form->btnEdit);
    }
    click(form->btnStop);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
}

class MstpVersionTest : public MstpPortStateTest {
protected:
    MstpVersionTest() : MstpPortStateTest("1.3.6.1.4.1.64223.12.15.1.2.0 Integer 2 rw\n") {}
};

TEST_F(MstpVersionTest, UnderMstpTheHelloTimeIsWrittenWithTheRest) {
    EditPort4();
    EXPECT_EQ(Written(), Texts{"2.4=150 4.4=1 5.4=30000 6.4=2 7.4=3 9.4=2 12.4=2 13.4=2 14.4=2"});
}

// The version cannot be read: no hello time is chosen from a version
// nobody knows.
class UnreadVersionTest : public MstpPortStateTest {
protected:
    UnreadVersionTest() : MstpPortStateTest("fault error:genErr@1.3.6.1.4.1.64223.12.15.1.2\n") {}
};

// The table's "Ok!" never stands over the version's failure, which names
// the part that was not read.
TEST_F(UnreadVersionTest, TheStatusLineSaysTheVersionWasNotRead) {
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 10);
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("STP version"));
    click(form->btnRefresh);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("STP version"));
}

TEST_F(UnreadVersionTest, NoHelloTimeIsWrittenWhenTheVersionReadFailed) {
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 10);
    EditPort4();
    EXPECT_EQ(Written(), Texts{"4.4=1 5.4=30000 6.4=2 7.4=3 9.4=2 12.4=2 13.4=2 14.4=2"});
}

} // namespace

} // namespace mstp_port_state_form_test
