// The Equipment Basic Information and Probe Basic Information windows
// against kswsim with the Monitoring data: what they read and show, what
// Set writes, the reboot question before a change of the stacking mode,
// and a refused or unanswered request leaving the window usable.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "MonitoringAgent.h"
#include "StatusTexts.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/monitoring/TEquipmentBasicInfoForm.h"
#include "pages/monitoring/TProbeBasicInformationForm.h"
#include "tests/gui/PageFixture.h"
#include "tests/gui/WindowFixture.h"
#include "vcl/Testing.h"

namespace equipment_windows_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using monitoringtest::GroupData;
using monitoringtest::Sets;

const std::string ForceMasterRole = "1.3.6.1.4.1.64223.12.11.1.9.7.0";
const std::string StackMode = "1.3.6.1.4.1.64223.12.11.1.9.6.0";
const std::string ResetControl = "1.3.6.1.2.1.16.19.5.0";

template <class Window> class WindowTest : public WindowFixture<Window> {
protected:
    explicit WindowTest(const std::string& extra = "") : WindowFixture<Window>(GroupData(extra)) {}
    void Pick(TComboBox* combo, const std::string& text) {
        ASSERT_GE(combo->Items()->IndexOf(text), 0) << text;
        selectItem(combo, combo->Items()->IndexOf(text));
    }
};

using EquipmentWindowTest = WindowTest<TEquipmentBasicInfoForm>;

TEST_F(EquipmentWindowTest, ShowsTheStackSettingsReadTwice) {
    EXPECT_EQ(agent.Count("get"), 2) << "the window reads its values twice when it opens";
    EXPECT_EQ(form->Edit1->Caption(), "Fan, Redundant Power and Stacking") << "whatever the agent holds";
    EXPECT_TRUE(staticTextFits(form->Edit1));
    EXPECT_EQ(form->cbxTopology->Text(), "stand-alone");
    EXPECT_FALSE(form->cbxTopology->Enabled());
    EXPECT_EQ(form->cbxStackMode->Text(), "disabled");
    EXPECT_EQ(form->ForceMasterRoleComboBox->Text(), "disabled");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EquipmentBasicInfo")));
}

TEST_F(EquipmentWindowTest, AnUnchangedModeIsLeftOutWithoutAQuestion) {
    Pick(form->ForceMasterRoleComboBox, "enabled");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent), std::vector<std::string>{ForceMasterRole + "=1"});
    EXPECT_EQ(agent.Count("get"), 3) << "the two reads of the opening, and all read again after the write";
    EXPECT_EQ(form->ForceMasterRoleComboBox->Text(), "enabled");
}

TEST_F(EquipmentWindowTest, AChangedModeIsWrittenOnlyWhenTheRebootIsAccepted) {
    Pick(form->cbxStackMode, "enabled");
    {
        MessageBoxResponder boxes;
        boxes.expect("The Device will reboot.", mrCancel);
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets(agent).empty()) << "Cancel writes nothing";
    {
        MessageBoxResponder boxes;
        boxes.expect("The Device will reboot.", mrOk);
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent), std::vector<std::string>{StackMode + "=1"}) << "the master role as read is left out";
    EXPECT_EQ(form->cbxStackMode->Text(), "enabled");
    // The mode now read is the one compared with: a second Set neither asks
    // nor writes the mode again, and with nothing else changed writes nothing.
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent).size(), 1u);
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
}

// Another manager set the mode the user chooses since the window's read:
// the mode the switch holds at the press decides, so no reboot is due and
// the mode is not written again.
TEST_F(EquipmentWindowTest, AModeAnotherManagerSetSinceTheReadIsNoChange) {
    agent.Faults({"value " + StackMode + " Integer 1"});
    Pick(form->cbxStackMode, "enabled");
    Pick(form->ForceMasterRoleComboBox, "enabled");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent), std::vector<std::string>{ForceMasterRole + "=1"});
}

// The mode cannot be read at the press: the one last read decides.
TEST_F(EquipmentWindowTest, AModeUnreadAtThePressIsComparedWithTheLastRead) {
    agent.Faults({"error:genErr@" + StackMode});
    Pick(form->cbxStackMode, "enabled");
    {
        MessageBoxResponder boxes;
        boxes.expect("The Device will reboot.", mrCancel);
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets(agent).empty());
}

// The switch took the new mode and the read after it failed: the mode it
// took is the one compared with, so a second Set neither asks again nor
// writes the mode again.
TEST_F(EquipmentWindowTest, AModeTakenBeforeAFailedReadIsNoChangeAgain) {
    Pick(form->cbxStackMode, "enabled");
    // The read after the write fails on the capacity, which no SET touches.
    agent.Faults({"error:genErr@1.3.6.1.4.1.64223.12.11.1.1"});
    {
        MessageBoxResponder boxes;
        boxes.expect("The Device will reboot.", mrOk);
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    agent.Faults({});
    ASSERT_EQ(Sets(agent), std::vector<std::string>{StackMode + "=1"});
    EXPECT_EQ(form->cbxStackMode->Text(), "enabled");
    Pick(form->ForceMasterRoleComboBox, "enabled");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent), (std::vector<std::string>{StackMode + "=1", ForceMasterRole + "=1"}));
}

// The reply to a new mode was lost and the read after it failed too; the
// switch took the mode all the same. The mode read before is no longer
// known to be the one the switch holds: the mode chosen back is compared
// with the one it holds at the press, a change, asked about and written.
TEST_F(EquipmentWindowTest, AModeChosenBackAfterALostReplyIsComparedWithTheSwitch) {
    // One try of each request: the write and the read after it go unanswered once.
    form->Binder->Request.Retries = 0;
    Pick(form->cbxStackMode, "enabled");
    agent.Faults({"drop:1"});
    {
        MessageBoxResponder boxes;
        boxes.expect("The Device will reboot.", mrOk);
        boxes.expect("Settings: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows "
                     "what it holds now.");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    agent.Faults({"value " + StackMode + " Integer 1"});
    Pick(form->cbxStackMode, "disabled");
    {
        MessageBoxResponder boxes;
        boxes.expect("The Device will reboot.", mrOk);
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(Sets(agent), std::vector<std::string>{StackMode + "=2"});
}

// The master role cannot be forced while stacking is disabled.
class RefusingEquipmentTest : public EquipmentWindowTest {
protected:
    RefusingEquipmentTest() : EquipmentWindowTest("rule " + ForceMasterRole + " >= " + StackMode + "\n") {}
};

TEST_F(RefusingEquipmentTest, ARefusedWriteIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Settings not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    Pick(form->ForceMasterRoleComboBox, "enabled");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Settings not written: "), std::string::npos) << Panel();
    const int reads = agent.Count("get");
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_EQ(form->ForceMasterRoleComboBox->Text(), "disabled");
    EXPECT_TRUE(form->CloseQuery());
}

class SilentEquipmentTest : public EquipmentWindowTest {
protected:
    SilentEquipmentTest() : EquipmentWindowTest("fault drop:1\n") {}
};

TEST_F(SilentEquipmentTest, AnUnansweredReadIsShownAndTheWindowCloses) {
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_EQ(form->cbxStackMode->Text(), "");
    EXPECT_TRUE(form->GetButton->Enabled());
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
}

using ProbeWindowTest = WindowTest<TProbeBasicInformationForm>;

TEST_F(ProbeWindowTest, ShowsTheRevisionsAndTheFixedCapabilities) {
    EXPECT_EQ(form->stCap->Caption(), "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
    EXPECT_TRUE(staticTextFits(form->stCap));
    EXPECT_FALSE(form->edtCap->Visible());
    EXPECT_EQ(form->edtCap->Text(), "F0400002") << "read, shown nowhere";
    EXPECT_EQ(form->stSoftware->Caption(), "2.60.B012");
    EXPECT_EQ(form->stHardware->Caption(), "KSW-7430 rev. A2");
    EXPECT_EQ(form->cbxReset->Text(), "running");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("ProbeBasicInformation")));
}

TEST_F(ProbeWindowTest, SetWritesTheResetControlAloneAndDoesNotReadAgain) {
    Pick(form->cbxReset, "coldBoot");
    const int reads = agent.Count("get");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent), std::vector<std::string>{ResetControl + "=3"});
    EXPECT_EQ(agent.Count("get"), reads);
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->cbxReset->Text(), "coldBoot");
}

// The switch holds a stacking mode the list does not name: the list shows
// no choice, so a Set of the master role alone writes no mode and says no
// reboot is due.
class OtherModeEquipmentTest : public EquipmentWindowTest {
protected:
    OtherModeEquipmentTest() : EquipmentWindowTest(StackMode + " Integer 3 rw\n") {}
};

TEST_F(OtherModeEquipmentTest, AModeTheListDoesNotNameIsNoChangeAndNoReboot) {
    ASSERT_EQ(form->cbxStackMode->ItemIndex(), -1);
    Pick(form->ForceMasterRoleComboBox, "enabled");
    {
        MessageBoxResponder boxes;
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(Sets(agent), std::vector<std::string>{ForceMasterRole + "=1"});
}

} // namespace

} // namespace equipment_windows_test

namespace equipment_windows_test {
namespace {

// The switch refuses every read of the capacity, so each read of the window
// fails.
class RefusedReadEquipmentTest : public EquipmentWindowTest {
protected:
    RefusedReadEquipmentTest() : EquipmentWindowTest("fault geterror:genErr@1.3.6.1.4.1.64223.12.11.1.1\n") {}
};

// The window reads its values a second time as it opens, whatever the first
// read gave: the second read is the one that shows them, or says why not.
TEST_F(RefusedReadEquipmentTest, TheWindowReadsTwiceAsItOpensAfterAFailedFirstRead) {
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(agent.Count("get"), 2);
    EXPECT_NE(Panel().find("Get: "), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace
} // namespace equipment_windows_test
