// The three port security windows against kswsim with the switch's data:
// the system limit with its trap log state, the per-VLAN limits and the
// per-port-and-VLAN limits, "No Limit" writing 65535 or -1, the checks
// before a write in their order, and a refused write leaving the window
// usable; the windows keep their size on a denser screen, and the port
// window's keys are shown, not typed into, while a row is selected.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/security/PortSecurityGlobalSettingsForm.h"
#include "pages/security/PortSecurityVLANOnPortForm.h"
#include "pages/security/PortSecurityVLANTableForm.h"
#include "vcl/Testing.h"

namespace port_security_windows_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;

constexpr const char* Module = "1.3.6.1.4.1.64223.12.63.";

class GlobalSettingsTest : public WindowFixture<TPortSecurityGlobalSettingsForm> {
protected:
    GlobalSettingsTest() : WindowFixture(SwitchData()) {}
    Texts Written() const { return agent.SetTexts(Module); }
};

TEST_F(GlobalSettingsTest, NoLimitWritesTheSystemMaximumWithTheTrapLogState) {
    EXPECT_EQ(form->cbxTrapLogState->Text(), "enabled");
    EXPECT_EQ(form->EdSystemMaxLearnAddress->Text(), "3328");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PortSecurityGlobalSettingsForm")));
    click(form->CBoxNolimit);
    EXPECT_EQ(form->EdSystemMaxLearnAddress->Text(), "65535");
    EXPECT_FALSE(form->EdSystemMaxLearnAddress->Enabled());
    selectItem(form->cbxTrapLogState, form->cbxTrapLogState->Items()->IndexOf("disabled"));
    const int reads = agent.Count("get");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.1.0=2 1.2.0=65535"});
    EXPECT_GT(agent.Count("get"), reads) << "the settings are read again";
    // The read shows the number; "No Limit" is the user's to tick again.
    EXPECT_EQ(form->EdSystemMaxLearnAddress->Text(), "65535");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->EdSystemMaxLearnAddress->Enabled());
    click(form->CBoxNolimit);
    click(form->CBoxNolimit);
    EXPECT_TRUE(form->EdSystemMaxLearnAddress->Enabled());
    EXPECT_EQ(form->EdSystemMaxLearnAddress->Text(), "");
}

// A read shows the switch's own limit as a number, never under a ticked
// "No Limit" that a Set would then write as that number.
TEST_F(GlobalSettingsTest, ARefreshShowsTheSwitchsLimitWithNoLimitUnticked) {
    click(form->CBoxNolimit);
    ASSERT_EQ(form->EdSystemMaxLearnAddress->Text(), "65535");
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->EdSystemMaxLearnAddress->Text(), "3328");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->EdSystemMaxLearnAddress->Enabled());
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty()) << "nothing changed since the Refresh";
}

class RefusedGlobalSettingsTest : public WindowFixture<TPortSecurityGlobalSettingsForm> {
protected:
    RefusedGlobalSettingsTest()
        : WindowFixture(SwitchData("fault seterror:wrongValue@1.3.6.1.4.1.64223.12.63.1.2\n")) {}
};

TEST_F(RefusedGlobalSettingsTest, ARefusedNoLimitGivesWayToTheSwitchsLimit) {
    click(form->CBoxNolimit);
    {
        MessageBoxResponder boxes;
        boxes.expect("Settings not written: (SNMP) Cannot create/set variable, Wrong Value!");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(form->EdSystemMaxLearnAddress->Text(), "3328");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->EdSystemMaxLearnAddress->Enabled());
}

// Set without a trap log state writes nothing; the settings are read again.
TEST_F(GlobalSettingsTest, SetNeedsATrapLogState) {
    form->cbxTrapLogState->SetItemIndex(-1);
    const int reads = agent.Count("get");
    {
        MessageBoxResponder boxes;
        boxes.expect("You should choose Trap Log State.");
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_EQ(form->cbxTrapLogState->Text(), "enabled");
}

// The three windows keep their designed size on a denser screen.
TEST(PortSecurityWindowSizes, ADenserScreenKeepsTheDesignedSize) {
    PageAgent agent(SwitchData());
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    const std::function<std::unique_ptr<TForm>()> windows[] = {
        [] { return std::make_unique<TPortSecurityGlobalSettingsForm>(nullptr); },
        [&] { return std::make_unique<TPortSecurityVLANTableForm>(nullptr, main); },
        [&] { return std::make_unique<TPortSecurityVLANOnPortForm>(nullptr, main); },
    };
    for (const auto& open : windows) {
        const std::unique_ptr<TForm> plain = open();
        Screen->SetPixelsPerInch(120);
        const std::unique_ptr<TForm> dense = open();
        Screen->SetPixelsPerInch(96);
        SCOPED_TRACE(dense->Name());
        EXPECT_EQ(dense->Width(), plain->Width());
        EXPECT_EQ(dense->Height(), plain->Height());
        agent.Settle();
    }
}

template <class Window> class LimitTableTest : public UnitWindowFixture<Window> {
protected:
    explicit LimitTableTest(const std::string& extra = "") : UnitWindowFixture<Window>(SwitchData(extra)) {}
    int Rows() const { return this->form->ListView1->Items()->Count(); }
    Texts Written() const { return this->agent.SetTexts(Module); }
    // The row whose first cell is the text.
    void Select(const std::string& first) {
        for (int row = 0; row < Rows(); ++row)
            if (this->form->ListView1->Items()->Item(row)->Caption() == first)
                return selectItem(this->form->ListView1, row);
        FAIL() << "no row " << first;
    }
};

class VlanTableTest : public LimitTableTest<TPortSecurityVLANTableForm> {
protected:
    // A VLAN whose limit the agent leaves out.
    VlanTableTest() : LimitTableTest("1.3.6.1.4.1.64223.12.63.3.2.1.1.3.30 Integer 1\n") {}
};

TEST_F(VlanTableTest, ARowWithoutLimitTicksNoLimitAndSetWritesIt) {
    EXPECT_EQ(Rows(), 4);
    Select("1");
    EXPECT_TRUE(form->CBoxNolimit->Checked());
    EXPECT_FALSE(form->MaxLearnAddressEdit->Enabled());
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "-1");
    Select("10");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->MaxLearnAddressEdit->Enabled());
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "64");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PortSecurityVLANTableForm")));
    click(form->CBoxNolimit);
    auto* clear = static_cast<TComboBox*>(form->FieldControls[1]);
    selectItem(clear, clear->Items()->IndexOf("start"));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.1.1.2.10=-1 3.2.1.1.3.10=2"});
}

TEST_F(VlanTableTest, ALimitThatIsNoNumberLeavesNoLimitUnticked) {
    Select("1");
    Select("30");
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "(NOTDONE)");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->MaxLearnAddressEdit->Enabled());
    form->MaxLearnAddressEdit->Clear();
    MessageBoxResponder boxes;
    boxes.expect("Please input a Max. Learn Address number.");
    click(form->SetBtn);
    EXPECT_TRUE(Written().empty());
}

TEST_F(VlanTableTest, RefreshWhileReadingSaysSoUntilStopped) {
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete.");
        click(form->RefreshBtn);
    }
    click(form->StopBtn);
    ASSERT_TRUE(WaitReady());
    const int walks = agent.Count("get-next") + agent.Count("get-bulk");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), walks);
    EXPECT_EQ(Rows(), 4);
}

// The keyboard alone: the arrow keys move from row to row with "No Limit"
// following each, and Space ticks it.
TEST_F(VlanTableTest, TheKeyboardWalksTheRowsAndTicksNoLimit) {
    Select("1");
    ASSERT_TRUE(form->CBoxNolimit->Checked());
    pressKey(form->ListView1, VK_DOWN);
    ASSERT_EQ(form->ListView1->Selected()->Caption(), "10");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->MaxLearnAddressEdit->Enabled());
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "64");
    ASSERT_TRUE(tabInto(form->CBoxNolimit));
    ASSERT_TRUE(pressKeyAtFocus(VK_SPACE));
    EXPECT_TRUE(form->CBoxNolimit->Checked());
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "-1");
    ASSERT_TRUE(tabInto(form->SetBtn));
    ASSERT_TRUE(pressKeyAtFocus(VK_SPACE));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.1.1.2.10=-1"}) << "the clear control left as the row shows it";
}

// Another manager sets VLAN 20's limit after the window read it; the user
// then starts the clear control alone: Set writes that, and the limit
// stays as the other manager left it.
TEST_F(VlanTableTest, SetWritesOnlyWhatTheUserChanged) {
    Select("20");
    ASSERT_EQ(form->MaxLearnAddressEdit->Text(), "128");
    agent.Faults({"value 1.3.6.1.4.1.64223.12.63.3.2.1.1.2.20 Integer 500"});
    auto* clear = static_cast<TComboBox*>(form->FieldControls[1]);
    selectItem(clear, clear->Items()->IndexOf("start"));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.1.1.3.20=2"});
    Select("20");
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "500");
}

// A Set of a row left as read writes nothing, says so and reads again.
TEST_F(VlanTableTest, SetWithNothingChangedWritesNothingAndReadsAgain) {
    Select("10");
    const int walks = agent.Count("get-next") + agent.Count("get-bulk");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), walks);
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 4);
}

class RefusingVlanTableTest : public LimitTableTest<TPortSecurityVLANTableForm> {
protected:
    RefusingVlanTableTest() : LimitTableTest("fault error:wrongValue@1.3.6.1.4.1.64223.12.63.3.2.1.1.2.20\n") {}
};

TEST_F(RefusingVlanTableTest, ARefusedLimitIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("VLAN limit not written: (SNMP) Cannot create/set variable, Wrong Value!");
    Select("20");
    typeText(form->MaxLearnAddressEdit, "12");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("VLAN limit not written: "), std::string::npos) << Panel();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(form->CloseQuery());
}

using VlanOnPortTest = LimitTableTest<TPortSecurityVLANOnPortForm>;

TEST_F(VlanOnPortTest, AddChecksTheLimitThenPortThenVlan) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(form->StopBtn->Visible());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PortSecurityVLANOnPortForm")));
    const struct {
        TEdit* edit;
        const char* text;
        const char* message;
    } steps[] = {
        {form->MaxLearnAddressEdit, "10", "Please input a Max. Learn Address number."},
        {form->PortEdit, "7", "Please input Port number."},
        {form->VIDEdit, "30", "Please input a VLAN ID."},
    };
    for (const auto& step : steps) {
        MessageBoxResponder boxes;
        boxes.expect(step.message);
        click(form->AddBtn);
        typeText(step.edit, step.text);
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(VlanOnPortTest, AddWithNoLimitWritesMinusOneAndAdd) {
    click(form->CBoxNolimit);
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "-1");
    typeText(form->PortEdit, "7");
    typeText(form->VIDEdit, "30");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.3.1.1.1.7.30=-1 3.3.1.1.2.7.30=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->AddBtn->Enabled());
}

// The edit takes up to four digits from 1; the agent answers for a VLAN
// it cannot have.
TEST_F(VlanOnPortTest, TheVlanIdEditTakesFourDigitsFromOne) {
    typeText(form->MaxLearnAddressEdit, "10");
    typeText(form->PortEdit, "7");
    typeText(form->VIDEdit, "5000");
    focus(form->MaxLearnAddressEdit);
    EXPECT_EQ(form->VIDEdit->Text(), "5000");
    form->VIDEdit->SelectAll();
    typeText(form->VIDEdit, "0");
    {
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a number between 1 and 14094!");
        focus(form->MaxLearnAddressEdit);
    }
    EXPECT_EQ(form->VIDEdit->Text(), "5000");
}

TEST_F(VlanOnPortTest, SetWritesTheSelectedRowsLimitAndAddControl) {
    Select("2");
    EXPECT_TRUE(form->CBoxNolimit->Checked()) << "the row's limit is -1";
    EXPECT_FALSE(form->AddBtn->Enabled());
    // The row's port and VLAN are shown, not offered for typing.
    EXPECT_FALSE(form->PortEdit->Enabled());
    EXPECT_FALSE(form->VIDEdit->Enabled());
    Select("5");
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    form->MaxLearnAddressEdit->SelectAll();
    typeText(form->MaxLearnAddressEdit, "200");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.3.1.1.1.5.20=200"}) << "the add control left as the row shows it";
}

// A limit may be typed again for the next Add once "No Limit" has been
// let go of by the window: after an Add with it ticked, and after letting
// go of a row without a limit.
TEST_F(VlanOnPortTest, TheLimitIsTypedAgainAfterAnAddWithNoLimit) {
    click(form->CBoxNolimit);
    typeText(form->PortEdit, "7");
    typeText(form->VIDEdit, "30");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_TRUE(form->MaxLearnAddressEdit->Enabled());
    EXPECT_FALSE(drawnDisabled(form->MaxLearnAddressEdit));
    typeText(form->MaxLearnAddressEdit, "8");
    typeText(form->PortEdit, "8");
    typeText(form->VIDEdit, "40");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.3.1.1.1.7.30=-1 3.3.1.1.2.7.30=2", "3.3.1.1.1.8.40=8 3.3.1.1.2.8.40=2"}));
}

TEST_F(VlanOnPortTest, TheLimitIsTypedAgainAfterLettingGoOfARowWithoutLimit) {
    Select("2");
    ASSERT_TRUE(form->CBoxNolimit->Checked());
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    EXPECT_FALSE(form->CBoxNolimit->Checked());
    EXPECT_EQ(form->MaxLearnAddressEdit->Text(), "");
    EXPECT_TRUE(form->MaxLearnAddressEdit->Enabled());
    EXPECT_FALSE(drawnDisabled(form->MaxLearnAddressEdit));
    typeText(form->MaxLearnAddressEdit, "9");
    typeText(form->PortEdit, "9");
    typeText(form->VIDEdit, "50");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.3.1.1.1.9.50=9 3.3.1.1.2.9.50=2"});
}

// A port number beyond what the edit can hold is refused as the edit is
// left, and Add then asks for a port: nothing is added at another port.
TEST_F(VlanOnPortTest, APortBeyondTheNumbersIsNotAddedElsewhere) {
    MessageBoxResponder boxes;
    boxes.expect(" Please enter a number between -2147483648 and 2147483647!");
    boxes.expect("Please input Port number.");
    typeText(form->MaxLearnAddressEdit, "10");
    typeText(form->PortEdit, "99999999999");
    typeText(form->VIDEdit, "30");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
}

// The agent holds the replies about the limits after the first one.
class SlowVlanOnPortTest : public LimitTableTest<TPortSecurityVLANOnPortForm> {
protected:
    SlowVlanOnPortTest() : LimitTableTest("fault hold:1@1.3.6.1.4.1.64223.12.63.3.3\n") {}
};

// A second Refresh while the rows are read starts the read anew.
TEST_F(SlowVlanOnPortTest, RefreshDuringAReadReadsAnew) {
    // The walks begun: their first request asks for what follows the column.
    const auto begun = [&] {
        int count = 0;
        for (const char* pdu : {"get-next", "get-bulk"})
            for (const auto& request : agent.Requests(pdu))
                count += !request.empty() && request[0].Oid == "1.3.6.1.4.1.64223.12.63.3.3.1.1.1";
        return count;
    };
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    ASSERT_TRUE(agent.Settle());
    const int walks = begun();
    agent.Release();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(begun(), walks + 1);
    EXPECT_EQ(Rows(), 3);
}

} // namespace

} // namespace port_security_windows_test
