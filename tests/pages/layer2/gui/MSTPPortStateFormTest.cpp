// The MSTP port list and its edit dialog against kswsim with the switch's
// data: a port's hello time written only while the switch reports MSTP, and
// never when the version could not be read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OtherManager.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/PageReadiness.h"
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
    // Types the path cost of port 4 in the dialog and presses Set: refused
    // before anything is sent, the dialog left open, said in a box and in
    // the status line.
    void ExpectPathCostRefused(const std::string& typed) {
        ExpectRefused(&TMSTPPortStateEditForm::edtExtPathCost, typed,
                      "External Path Cost: Please enter a number between 0 and 2147483647!");
    }
    void ExpectRefused(TEdit* TMSTPPortStateEditForm::*field, const std::string& typed, const std::string& refusal) {
        form->Show();
        selectItem(form->lvMSTPPortState, Port4);
        bool closed = false;
        whileModal([&] { click(form->btnEdit); },
                   [&](TForm&) {
                       Retype(Dialog()->*field, typed);
                       {
                           MessageBoxResponder boxes;
                           boxes.expect(refusal);
                           click(Dialog()->btnEdit);
                       }
                       closed = Dialog()->ModalResult() != mrNone;
                       if (!closed)
                           Dialog()->Close();
                   });
        EXPECT_FALSE(closed);
        ASSERT_TRUE(WaitReady());
        EXPECT_NE(Panel().find(refusal), std::string::npos) << Panel();
        agent.Settle();
        EXPECT_TRUE(Written().empty());
    }
    static void Retype(TEdit* edit, const std::string& text) {
        edit->Clear();
        typeText(edit, text);
        exitFocus(edit);
    }
};

TEST_F(MstpPortStateTest, ListsThePortsAndFillsTheDialogFromTheSelectedOne) {
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 12);
    EXPECT_EQ(form->StaticText1->Caption(), "12");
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
    EXPECT_EQ(Written(), Texts{"5.4=30000"}) << "the changed path cost alone";
    EXPECT_FALSE(form->btnEdit->Enabled());
    selectItem(form->lvMSTPPortState, Port4);
    EXPECT_EQ(Dialog()->edtExtPathCost->Text(), "30000");
    EXPECT_EQ(Dialog()->edtAdminHelloTime->Text(), "100");
}

// The dialog's Set writes what the user changed: a setting left as read
// would undo another manager's change since the read. With nothing changed
// nothing is sent, "Nothing to set." is said and the list read again, as
// after a write.
TEST_F(MstpPortStateTest, SetWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    selectItem(form->lvMSTPPortState, Port4);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Ports) + "12.4", SYN_INTEGER, "1"));
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   Retype(Dialog()->edtExtPathCost, "30000");
                   click(Dialog()->btnEdit);
               });
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"12.4=1", "5.4=30000"}));

    selectItem(form->lvMSTPPortState, Port4);
    const int walks = agent.Walks();
    whileModal([&] { click(form->btnEdit); }, [&](TForm&) { click(Dialog()->btnEdit); });
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Written().size(), 2U) << "nothing more was written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// The write leaves the hello time out under RSTP: the dialog takes no
// typing there, which Set would drop while the port reads as written.
TEST_F(MstpPortStateTest, UnderRstpTheHelloTimeTakesNoTyping) {
    selectItem(form->lvMSTPPortState, Port4);
    EXPECT_TRUE(whileModal([&] { click(form->btnEdit); },
                           [&](TForm&) {
                               EXPECT_FALSE(Dialog()->edtAdminHelloTime->Enabled());
                               EXPECT_EQ(Dialog()->edtAdminHelloTime->Text(), "100");
                               EXPECT_TRUE(Dialog()->edtExtPathCost->Enabled());
                               click(Dialog()->btnClose);
                           }));
}

// An emptied number, which the write refuses before anything is sent,
// keeps the dialog open with the entry and is said there, naming the field.
TEST_F(MstpPortStateTest, ARefusedNumberKeepsTheDialogOpenAndIsNamed) { ExpectPathCostRefused(""); }

// A number the column's signed type cannot hold is refused the same way,
// with the numbers it takes, not with a range that holds the number typed.
TEST_F(MstpPortStateTest, ANumberBeyondTheSignedTypeIsRefusedWithTheNumbersItTakes) {
    ExpectPathCostRefused("2147483648");
}

// Numbers a switch may hold at the ends of their type: port 4's path cost
// -1 and hello time the lowest Integer32, and a port whose index reads -1
// (the instance 2^32-1) with the same settings.
class SignedMstpPortStateTest : public MstpPortStateTest {
protected:
    SignedMstpPortStateTest()
        : MstpPortStateTest(std::string(Ports) + "2.4 Integer -2147483648\n" + Ports + "5.4 Integer -1\n" +
                            PortRow("4294967295")) {}
    // A row at the instance with port 4's settings.
    static std::string PortRow(const std::string& instance) {
        std::string lines;
        for (const auto& [column, value] : std::vector<std::pair<int, int>>{{2, 100},
                                                                            {3, 100},
                                                                            {4, 1},
                                                                            {5, -1},
                                                                            {6, 2},
                                                                            {7, 3},
                                                                            {8, 1},
                                                                            {9, 2},
                                                                            {10, 1},
                                                                            {12, 2},
                                                                            {13, 2},
                                                                            {14, 2}})
            lines += Ports + std::to_string(column) + "." + instance + " Integer " + std::to_string(value) + "\n";
        return lines;
    }
    // Changes the selected port's BPDU filtering alone in the dialog, and Set.
    void SetBpduFilteringOf(int row) {
        selectItem(form->lvMSTPPortState, row);
        whileModal([&] { click(form->btnEdit); },
                   [&](TForm&) {
                       EXPECT_EQ(Dialog()->edtExtPathCost->Text(), "-1");
                       selectItem(Dialog()->cbxBPDUFlt, 1);
                       click(Dialog()->btnEdit);
                   });
        ASSERT_TRUE(WaitReady());
    }
};

// A signed number keeps its sign and size in the dialog: left as held, it
// is not written (one that lost its sign would be, as a change); a port
// whose index reads -1 is written at its own instance, never at port 1's.
TEST_F(SignedMstpPortStateTest, NumbersKeepTheirSignAndThePortItsInstance) {
    selectItem(form->lvMSTPPortState, Port4);
    EXPECT_EQ(Dialog()->edtAdminHelloTime->Text(), "-2147483648");
    SetBpduFilteringOf(Port4);
    SetBpduFilteringOf(form->lvMSTPPortState->Items()->Count() - 1);
    EXPECT_EQ(Written(), (Texts{"12.4=3", "12.4294967295=3"}));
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
    EXPECT_TRUE(Written().empty()) << "the port as read: nothing the user gave up is written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

// A dialog closed without Set leaves the port selected, and Edit with it:
// the user edits the same port again without clicking another row first.
TEST_F(MstpPortStateTest, EditStaysTakenWhileThePortStaysSelected) {
    selectItem(form->lvMSTPPortState, Port4);
    whileModal([&] { click(form->btnEdit); }, [&](TForm&) { click(Dialog()->btnClose); });
    ASSERT_EQ(form->lvMSTPPortState->ItemIndex(), Port4);
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_TRUE(whileModal([&] { click(form->btnEdit); },
                           [&](TForm& shown) {
                               EXPECT_EQ(&shown, Dialog());
                               click(Dialog()->btnClose);
                           }));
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
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 12);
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
    EXPECT_EQ(form->StaticText1->Caption(), "12");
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

// A stack's ports past the first unit, more than one reply holds.
class LargeMstpPortStateTest : public MstpPortStateTest {
protected:
    LargeMstpPortStateTest()
        : MstpPortStateTest("rows 300 1.3.6.1.4.1.64223.12.15.2.4.1 {n+64} 2=200 3=200 4=1 5=20000 6=2 7=3 8=1 9=2 "
                            "10=0 12=2 13=2 14=2\n") {}
};

// The last port of the list is edited at its own instance.
TEST_F(LargeMstpPortStateTest, TheLastPortOfALongListIsWrittenAtItsOwnInstance) {
    ASSERT_EQ(form->lvMSTPPortState->Items()->Count(), 312);
    selectItem(form->lvMSTPPortState, 311);
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   EXPECT_EQ(Dialog()->edtPortIndex->Text(), "364");
                   Retype(Dialog()->edtExtPathCost, "30000");
                   click(Dialog()->btnEdit);
               });
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"5.364=30000"});
}

class MstpVersionTest : public MstpPortStateTest {
protected:
    MstpVersionTest() : MstpPortStateTest("1.3.6.1.4.1.64223.12.15.1.2.0 Integer 2 rw\n") {}
};

TEST_F(MstpVersionTest, UnderMstpTheHelloTimeIsWrittenWithTheRest) {
    EditPort4();
    EXPECT_EQ(Written(), Texts{"2.4=150 5.4=30000"});
}

// Under MSTP the hello time takes typing, and one beyond its type is
// refused with the numbers it takes.
TEST_F(MstpVersionTest, AHelloTimeBeyondItsTypeIsRefusedWithTheNumbersItTakes) {
    ExpectRefused(&TMSTPPortStateEditForm::edtAdminHelloTime, "2147483648",
                  "Admin Hello Time: Please enter a number between 0 and 2147483647!");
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
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 12);
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("STP version"));
    click(form->btnRefresh);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("STP version"));
}

TEST_F(UnreadVersionTest, NoHelloTimeIsWrittenWhenTheVersionReadFailed) {
    EXPECT_EQ(form->lvMSTPPortState->Items()->Count(), 12);
    EditPort4();
    EXPECT_EQ(Written(), Texts{"5.4=30000"});
}

} // namespace

} // namespace mstp_port_state_form_test
