// The voice VLAN window against kswsim with the switch's data: the VLAN ID
// changed only while the voice VLAN is disabled and written before the
// state that enables it, each part in a SET of its own with what the user
// changed, a refused VLAN ID stopping the rest, and a priority change kept
// when the user disables.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "VlanAgent.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/VoiceVLANGlobalForm.h"

namespace voice_vlan_global_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

const std::string VlanIdRange = " Please enter a number between 1 and 4094!";

constexpr const char* Voice = "1.3.6.1.4.1.64223.12.74.1.";
constexpr int Disabled = 1;
const MxSNMPVarDef VlanId = {"1.3.6.1.4.1.64223.12.74.1.1", "VLAN ID", SYN_INTEGER, ACC_READWRITE};
const MxSNMPVarDef GlobalState = {"1.3.6.1.4.1.64223.12.74.1.2", "Global State", SYN_INTEGER, ACC_READWRITE};

using Texts = std::vector<std::string>;

class VoiceVlanTest : public ::testing::Test {
protected:
    explicit VoiceVlanTest(const std::string& extra = "", const std::vector<std::string>& arguments = {},
                           const char* file = nullptr)
        : agent(file ? SimulatorData(file, extra) : SwitchData(extra), arguments) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TVoiceVLANGlobalForm>(nullptr, main);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Settings->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    Texts Written() const { return Sets(agent, Voice); }
    // Another manager writes one of the voice VLAN's objects.
    void SetElsewhere(const MxSNMPVarDef& object, const std::string& value) {
        const MxSNMPVarDef objects[] = {object, {nullptr}};
        MxSNMPRequest2Edits other(form.get());
        other.Request.VarList = MxSNMPVarList(objects, SVT_SV, 0);
        other.Asynchronous = 0;
        other.Request.Active = 1;
        *other.Request.VarList.GetVar(0)->Value = value;
        ASSERT_TRUE(other.SetValues(false, false));
    }
    static void Retype(TEdit* edit, const std::string& text) {
        edit->Clear();
        typeText(edit, text);
        exitFocus(edit);
    }

    FakeMainServices main;
    PageAgent agent;
    std::unique_ptr<TVoiceVLANGlobalForm> form;
};

TEST_F(VoiceVlanTest, ShowsTheSettingsAndThePortsOfTheEnabledVoiceVlan) {
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
    EXPECT_EQ(form->tempGlobalComboBox->Text(), "enabled");
    EXPECT_EQ(form->PriorityEdit->Text(), "6");
    EXPECT_EQ(form->agTimeEdit->Text(), "1440");
    EXPECT_EQ(form->logComboBox->Text(), "disabled");
    const std::vector<TCheckBox*>& members = *form->MemberPorts->PortBoxes;
    EXPECT_TRUE(members[9]->Checked());
    EXPECT_FALSE(members[9]->Enabled());
    EXPECT_FALSE(members[10]->Checked());
    EXPECT_TRUE((*form->DynamicPorts->PortBoxes)[9]->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("VoiceVLANGlobalForm")));
}

TEST_F(VoiceVlanTest, WhileEnabledOnlyTheSettingsAreWritten) {
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=5"}) << "the settings as read stay out";
}

TEST_F(VoiceVlanTest, WhileEnabledTheVlanIdCannotChange) {
    Retype(form->tepVIDEdit, "200");
    {
        MessageBoxResponder boxes;
        boxes.expect("Voice VLAN ID cannot be changed as it is enabled.");
        click(form->btnSet);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
}

// A VLAN ID typed with "disabled" chosen is refused by name as well:
// disabling goes alone, and the new ID would be lost without a word.
TEST_F(VoiceVlanTest, AVlanIdTypedWithDisabledChosenIsRefusedByName) {
    Retype(form->tepVIDEdit, "200");
    selectItem(form->tempGlobalComboBox, Disabled);
    {
        MessageBoxResponder boxes;
        boxes.expect("Voice VLAN ID cannot be changed as it is enabled.");
        click(form->btnSet);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
    EXPECT_EQ(form->tempGlobalComboBox->Text(), "enabled");
}

// The switch refuses every priority.
class RefusingPriorityVoiceVlanTest : public VoiceVlanTest {
protected:
    RefusingPriorityVoiceVlanTest() : VoiceVlanTest(std::string("fault seterror:inconsistentValue@") + Voice + "3\n") {}
};

// The refusal stays in the status line over the reads after it, the port
// lists' as well: "Ok!" there would say the settings were written.
TEST_F(RefusingPriorityVoiceVlanTest, ARefusedSettingStaysInTheStatusLine) {
    Retype(form->PriorityEdit, "5");
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Priority, Aging Time and Log State not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
        click(form->btnSet);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_TRUE((*form->MemberPorts->PortBoxes)[9]->Checked());
    EXPECT_NE(Panel().find("Priority, Aging Time and Log State not written: "), std::string::npos) << Panel();
}

// The VLAN ID typed with a leading zero is the same VLAN: no refusal, and
// the settings are written.
TEST_F(VoiceVlanTest, TheSameVlanIdTypedAnotherWayIsNoChange) {
    Retype(form->tepVIDEdit, "0100");
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=5"}) << "the settings as read stay out";
}

// Another manager disables the voice VLAN after the window read it enabled:
// a Set of the priority leaves the state the user did not touch as it is.
TEST_F(VoiceVlanTest, AnotherManagersStateStaysWhenThePriorityIsWritten) {
    SetElsewhere(GlobalState, "2");
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.0=2", "3.0=5"})) << "the other manager's, then the priority alone";
    EXPECT_EQ(form->tempGlobalComboBox->Text(), "disabled");
}

// Another manager gives the enabled voice VLAN another ID after the window
// read it: the user changed no ID, so the priority typed is written, not
// refused as a change of the ID (and lost to the read after the refusal).
TEST_F(VoiceVlanTest, AnotherManagersVlanIdRefusesNoSettingTheUserTyped) {
    SetElsewhere(VlanId, "150");
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=150", "3.0=5"})) << "the other manager's, then the priority alone";
    EXPECT_EQ(form->tepVIDEdit->Text(), "150");
    EXPECT_EQ(form->PriorityEdit->Text(), "5");
}

// Disabling goes alone before the settings, and the priority typed with it
// is written too.
TEST_F(VoiceVlanTest, DisablingKeepsAPriorityChange) {
    selectItem(form->tempGlobalComboBox, Disabled);
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.0=2", "3.0=5"}));
    EXPECT_EQ(form->PriorityEdit->Text(), "5");
    EXPECT_EQ(form->tempGlobalComboBox->Text(), "disabled");
}

// An emptied priority or aging time is refused with its range before
// anything is sent, never written as 0; the switch is not even asked for
// its state.
TEST_F(VoiceVlanTest, AnEmptiedNumberIsRefusedAndNothingWritten) {
    const struct {
        TEdit* TVoiceVLANGlobalForm::*edit;
        const char* range;
    } cases[] = {
        {&TVoiceVLANGlobalForm::PriorityEdit, "Priority: Please enter a number between 0 and 7!"},
        {&TVoiceVLANGlobalForm::agTimeEdit, "Aging Time: Please enter a number between 1 and 65535!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        TEdit* edit = (*form).*c.edit;
        edit->SetFocus();
        edit->Clear();
        ASSERT_TRUE(agent.Settle());
        const int reads = agent.Count("get");
        click(form->btnSet);
        ASSERT_TRUE(WaitReady());
        ASSERT_TRUE(agent.Settle());
        EXPECT_EQ(agent.Count("get"), reads);
        EXPECT_TRUE(Written().empty());
        EXPECT_EQ(Panel().rfind(std::string("Set: ") + c.range, 0), 0u) << Panel();
        click(form->btnGet);
        ASSERT_TRUE(WaitReady());
    }
}

TEST_F(VoiceVlanTest, TheVlanIdEditTakes1To4094) {
    for (const char* wrong : {"0", "5000"}) {
        SCOPED_TRACE(wrong);
        MessageBoxResponder boxes;
        boxes.expect(VlanIdRange);
        Retype(form->tepVIDEdit, wrong);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{VlanIdRange});
        EXPECT_NE(form->tepVIDEdit->Text(), wrong);
    }
}

// The voice VLAN starts disabled; the agent refuses VLAN 4000.
// The agent does not give the port lists of the enabled voice VLAN.
class UnreadPortsVoiceVlanTest : public VoiceVlanTest {
protected:
    UnreadPortsVoiceVlanTest() : VoiceVlanTest("fault error:genErr@1.3.6.1.4.1.64223.12.74.2.1\n") {}
};

// The settings were read, the ports were not: the status line names the
// part that failed and never says "Ok!" over it.
TEST_F(UnreadPortsVoiceVlanTest, TheStatusLineSaysThePortsWereNotRead) {
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
    EXPECT_FALSE((*form->MemberPorts->PortBoxes)[9]->Checked());
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("Ports"));
    click(form->btnGet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("Ports"));
}

class DisabledVoiceVlanTest : public VoiceVlanTest {
protected:
    DisabledVoiceVlanTest()
        : VoiceVlanTest("1.3.6.1.4.1.64223.12.74.1.2.0 Integer 2 rw\n"
                        "1.3.6.1.4.1.99.74.0 Integer 4000\n"
                        "rule 1.3.6.1.4.1.64223.12.74.1.1.0 != 1.3.6.1.4.1.99.74.0\n") {}
};

TEST_F(DisabledVoiceVlanTest, TheVlanIdIsWrittenBeforeTheStateThatEnablesIt) {
    EXPECT_FALSE((*form->MemberPorts->PortBoxes)[9]->Checked());
    Retype(form->tepVIDEdit, "200");
    selectItem(form->tempGlobalComboBox, 0);
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=200", "2.0=1", "3.0=5"}));
    EXPECT_TRUE((*form->MemberPorts->PortBoxes)[9]->Checked());
}

TEST_F(DisabledVoiceVlanTest, ARefusedVlanIdStopsTheRestAndIsNamed) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Voice VLAN ID not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    Retype(form->tepVIDEdit, "4000");
    selectItem(form->tempGlobalComboBox, 0);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=4000"});
    EXPECT_NE(Panel().find("Voice VLAN ID not written: "), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

// Another manager enables the voice VLAN after the window read it disabled:
// Set goes by the state the switch holds at the press and refuses the new
// VLAN ID of an enabled voice VLAN.
TEST_F(DisabledVoiceVlanTest, SetGoesByTheStateTheSwitchHoldsAtThePress) {
    SetElsewhere(GlobalState, "1");
    Retype(form->tepVIDEdit, "200");
    selectItem(form->tempGlobalComboBox, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Voice VLAN ID cannot be changed as it is enabled.");
        click(form->btnSet);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=1"}) << "only the other manager's";
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
    EXPECT_EQ(form->tempGlobalComboBox->Text(), "enabled");
}

// Enabled by another manager with the state left as read ("disabled"): the
// VLAN ID typed is refused by name, not "Nothing to set.".
TEST_F(DisabledVoiceVlanTest, AVlanIdTypedUnderTheStateAsReadIsRefusedByName) {
    SetElsewhere(GlobalState, "1");
    Retype(form->tepVIDEdit, "200");
    {
        MessageBoxResponder boxes;
        boxes.expect("Voice VLAN ID cannot be changed as it is enabled.");
        click(form->btnSet);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=1"}) << "only the other manager's";
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
    EXPECT_EQ(form->tempGlobalComboBox->Text(), "enabled");
}

// The switch holds the voice VLAN disabled with no VLAN, as "0".
class NoVlanVoiceVlanTest : public VoiceVlanTest {
protected:
    NoVlanVoiceVlanTest()
        : VoiceVlanTest("1.3.6.1.4.1.64223.12.74.1.1.0 Integer 0 rw\n"
                        "1.3.6.1.4.1.64223.12.74.1.2.0 Integer 2 rw\n") {}
};

// "0" is no VLAN ID to write back; the changed priority still is.
TEST_F(NoVlanVoiceVlanTest, AVlanIdOfZeroIsNotWrittenAndTheRestIs) {
    EXPECT_EQ(form->tepVIDEdit->Text(), "0");
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.0=5"}));
}

// A way the user closes the window.
struct CloseWay {
    const char* name;
    void (*close)(TVoiceVLANGlobalForm& window);
};

void PrintTo(const CloseWay& way, std::ostream* out) { *out << way.name; }

const CloseWay CloseWays[] = {
    {"Close", [](TVoiceVLANGlobalForm& window) { click(window.btnClose); }},
    {"CloseBox", [](TVoiceVLANGlobalForm& window) { window.Close(); }},
};

// The agent keeps its answers to SETs of the VLAN ID while the test looks.
class HeldVlanIdVoiceVlanTest : public VoiceVlanTest, public ::testing::WithParamInterface<CloseWay> {
protected:
    HeldVlanIdVoiceVlanTest()
        : VoiceVlanTest("1.3.6.1.4.1.64223.12.74.1.2.0 Integer 2 rw\n"
                        "fault sethold@1.3.6.1.4.1.64223.12.74.1.1\n") {}
};

// Closed while the VLAN ID's SET is out, the window sends the state and the
// settings after it, and then closes: dropped, they would leave a new VLAN
// ID with the voice VLAN disabled while the user believes it enabled.
TEST_P(HeldVlanIdVoiceVlanTest, ClosingWhileTheVlanIdIsWrittenSendsEveryStage) {
    Retype(form->tepVIDEdit, "200");
    selectItem(form->tempGlobalComboBox, 0);
    Retype(form->PriorityEdit, "5");
    agent.Hold();
    click(form->btnSet);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    GetParam().close(*form);
    agent.JoinRelease();
    EXPECT_EQ(form->Settings, nullptr) << "the window did not close";
    EXPECT_EQ(Written(), (Texts{"1.0=200", "2.0=1", "3.0=5"}));
}

// The voice VLAN of the shipped twelve-unit stack, its member and dynamic
// ports on units 2 to 12 as well (64 bits to a unit).
constexpr int Slot = TStackingPortUitForm::PortsPerUnitSlot;
constexpr int StackPort(int unit, int port) { return (unit - 1) * Slot + port; }

class TwelveUnitVoiceVlanTest : public VoiceVlanTest {
protected:
    TwelveUnitVoiceVlanTest()
        : VoiceVlanTest("1.3.6.1.4.1.64223.12.74.2.1.0 OctetString 0x" +
                            Ports({10, StackPort(2, 1), StackPort(7, 26), StackPort(12, 3)}) +
                            "\n1.3.6.1.4.1.64223.12.74.2.2.0 OctetString 0x" + Ports({StackPort(12, 3)}) + "\n",
                        {}, "ksw7430-stack12.data") {
        for (int unit = 2; unit <= 12; ++unit)
            main.AddUnit(std::to_string(unit), std::to_string(StackPort(unit, 1)), "slave",
                         unit % 2 ? "KSW-7430-28DE" : "KSW-7430-52Z");
    }
    bool Member(int port) const {
        return (*form->MemberPorts->PortBoxes)[static_cast<std::size_t>(port - 1)]->Checked();
    }
    bool Dynamic(int port) const {
        return (*form->DynamicPorts->PortBoxes)[static_cast<std::size_t>(port - 1)]->Checked();
    }
};

TEST_F(TwelveUnitVoiceVlanTest, ThePortsOfUnitsTwoToTwelveAreShownAtTheirOwnBoxes) {
    EXPECT_TRUE(Member(10));
    EXPECT_TRUE(Member(StackPort(2, 1)));
    EXPECT_TRUE(Member(StackPort(7, 26)));
    EXPECT_TRUE(Member(StackPort(12, 3)));
    EXPECT_FALSE(Member(29));
    EXPECT_FALSE(Member(StackPort(12, 4)));
    EXPECT_TRUE(Dynamic(StackPort(12, 3)));
    EXPECT_FALSE(Dynamic(10));
}

INSTANTIATE_TEST_SUITE_P(Ways, HeldVlanIdVoiceVlanTest, ::testing::ValuesIn(CloseWays),
                         [](const auto& info) { return std::string(info.param.name); });

// The voice VLAN over SNMPv3, a user with keys for authentication and
// privacy: the settings read, the ports read after them, the state read as
// Set is pressed and the SET, all as over v2c.
class V3VoiceVlanTest : public VoiceVlanTest {
protected:
    void SetUp() override {
        UseV3User();
        VoiceVlanTest::SetUp();
    }
    V3VoiceVlanTest() : VoiceVlanTest("", guitest::V3UserArguments) {}
};

TEST_F(V3VoiceVlanTest, IsReadAndWrittenAsOverV2c) {
    EXPECT_EQ(form->tepVIDEdit->Text(), "100");
    EXPECT_EQ(form->PriorityEdit->Text(), "6");
    EXPECT_TRUE((*form->MemberPorts->PortBoxes)[9]->Checked());
    Retype(form->PriorityEdit, "5");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=5"});
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
    EXPECT_TRUE((*form->MemberPorts->PortBoxes)[9]->Checked());
}

// A wrong password: the read and the state read as Set is pressed say so,
// and nothing is written.
class WrongPasswordVoiceVlanTest : public V3VoiceVlanTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        UseV3User("not-the-password");
        DeviceSettings.Timeout = 30;
        form = std::make_unique<TVoiceVLANGlobalForm>(nullptr, main);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
};

TEST_F(WrongPasswordVoiceVlanTest, TheFailureIsSaidAsSuchAndNothingWritten) {
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->tepVIDEdit->Text(), "");
    // Nothing was read: every setting is typed.
    Retype(form->tepVIDEdit, "100");
    selectItem(form->tempGlobalComboBox, 0);
    Retype(form->PriorityEdit, "5");
    Retype(form->agTimeEdit, "1440");
    selectItem(form->logComboBox, 1);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_TRUE(agent.Requests("set").empty());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace voice_vlan_global_form_test
