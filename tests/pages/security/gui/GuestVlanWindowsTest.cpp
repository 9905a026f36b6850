// The guest VLAN windows against kswsim with the switch's data: the 802.1X
// guest VLAN and the MAC-based access control settings (name and member
// ports, the name written only when it changed, a fixed name refused before
// anything is written, the password only when changed, Delete starting the
// agent's delete action without asking) and the compound authentication
// guest VLAN table (a row created alone, then given its ports, stopping at
// a refused creation).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/security/GuestVlanForm.h"
#include "pages/security/MBAControlForm.h"
#include "pages/security/MultpAuthGuestVlanForm.h"
#include "vcl/Testing.h"

namespace guest_vlan_windows_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;

std::string Hex(const std::string& octets) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char octet : octets) {
        hex += digits[octet >> 4];
        hex += digits[octet & 0xF];
    }
    return hex;
}

// A port list of 96 octets in hex with the ports (from 1) set.
std::string Ports(std::initializer_list<int> ports) {
    std::string octets(96, '\0');
    for (int port : ports)
        octets[static_cast<std::size_t>(port - 1) / 8] |= static_cast<char>(0x80 >> ((port - 1) % 8));
    return Hex(octets);
}

template <class Window> class GuestVlanTest : public UnitWindowFixture<Window> {
protected:
    GuestVlanTest(const char* prefix, const std::string& extra, const char* data = "ksw7430-28du.data")
        : UnitWindowFixture<Window>(SimulatorData(data, extra)), prefix(prefix) {}
    Texts Written() const {
        return this->agent.SetTexts(
            prefix, [](const LoggedBinding& binding) { return binding.Hex.empty() ? binding.Value : binding.Hex; });
    }
    TCheckBox* Box(int port) const { return (*this->form->PortForm->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    void Rename(const std::string& name) {
        this->form->edtName->Clear();
        typeText(this->form->edtName, name);
    }
    const std::string prefix;
};

class Dot1xGuestVlanTest : public GuestVlanTest<TGuestVlanForm> {
protected:
    explicit Dot1xGuestVlanTest(const std::string& extra = "") : GuestVlanTest("1.3.6.1.4.1.64223.12.30.1.", extra) {}
};

TEST_F(Dot1xGuestVlanTest, SetWritesTheNameOnlyWhenItChanged) {
    EXPECT_EQ(form->edtName->Text(), "guest-lab");
    EXPECT_TRUE(Box(1)->Checked());
    EXPECT_FALSE(Box(5)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("GuestVlanForm")));
    Box(5)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Rename("guest-new");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.0=" + Ports({1, 2, 3, 4, 5}), "1.0=" + Hex("guest-new")}))
        << "the ports left as the first Set wrote them";
    EXPECT_EQ(form->edtName->Text(), "guest-new");
}

// Another manager changes the guest VLAN's ports after the window read
// them; the user then renames the guest VLAN alone: Set writes the name,
// and the ports stay as the other manager left them.
TEST_F(Dot1xGuestVlanTest, SetWritesOnlyWhatTheUserChanged) {
    ASSERT_TRUE(Box(1)->Checked());
    agent.Faults({"value 1.3.6.1.4.1.64223.12.30.1.2.0 OctetString 0x" + Ports({9})});
    Rename("guest-new");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=" + Hex("guest-new")});
    EXPECT_EQ(form->edtName->Text(), "guest-new");
    EXPECT_FALSE(Box(1)->Checked());
    EXPECT_TRUE(Box(9)->Checked());
}

// A Set with the guest VLAN left as read writes nothing, says so and reads again.
TEST_F(Dot1xGuestVlanTest, SetWithNothingChangedWritesNothingAndReadsAgain) {
    const int reads = agent.Count("get");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

TEST_F(Dot1xGuestVlanTest, DeleteStartsTheDeleteActionWithoutAskingAndReadsAgain) {
    click(form->DelBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=2"});
    EXPECT_EQ(form->edtName->Text(), "");
    EXPECT_FALSE(Box(1)->Checked());
    // Without a guest VLAN the name is always written.
    Box(1)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().back(), "1.0= 2.0=" + Ports({1}));
}

// On the shipped twelve-unit stack: a port of unit 12 ticked by the
// keyboard (Space on its box) is written at its own bit, beside the ports
// the switch holds.
class StackDot1xGuestVlanTest : public GuestVlanTest<TGuestVlanForm> {
protected:
    StackDot1xGuestVlanTest() : GuestVlanTest("1.3.6.1.4.1.64223.12.30.1.", "", "ksw7430-stack12.data") {
        for (int unit = 2; unit <= 12; ++unit)
            main.AddUnit(std::to_string(unit), std::to_string((unit - 1) * TStackingPortUitForm::PortsPerUnitSlot + 1),
                         "slave", unit % 2 ? "KSW-7430-28DE" : "KSW-7430-52Z");
    }
};

TEST_F(StackDot1xGuestVlanTest, APortOfUnitTwelveIsWrittenAtItsBit) {
    constexpr int Slot = TStackingPortUitForm::PortsPerUnitSlot;
    const int port = 11 * Slot + 26;
    TCheckBox* box = Box(port);
    box->SetFocus();
    pressKey(box, VK_SPACE);
    EXPECT_TRUE(box->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=" + Ports({1, 2, 3, 4, port})});
}

class RefusingDot1xGuestVlanTest : public Dot1xGuestVlanTest {
protected:
    RefusingDot1xGuestVlanTest() : Dot1xGuestVlanTest("fault seterror:wrongValue@1.3.6.1.4.1.64223.12.30.1.1.0\n") {}
};

TEST_F(RefusingDot1xGuestVlanTest, ARefusedWriteIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Guest VLAN not written: (SNMP) Cannot create/set variable, Wrong Value!");
    Rename("other");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Guest VLAN not written: "), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

class SilentDot1xGuestVlanTest : public Dot1xGuestVlanTest {
protected:
    SilentDot1xGuestVlanTest() : Dot1xGuestVlanTest("fault drop:1\n") {}
};

// A read that never came back gave no name and no ports: Set without a
// name typed writes neither, so the guest VLAN is never erased by what the
// window never read.
TEST_F(SilentDot1xGuestVlanTest, SetAfterAnUnansweredReadWritesNothingTheUserDidNotType) {
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->edtName->Text(), "");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

// The switch refuses every read of the guest VLAN: a name typed is written
// alone, and the member ports, which nobody saw or ticked, are not written
// as none.
class UnreadDot1xGuestVlanTest : public Dot1xGuestVlanTest {
protected:
    UnreadDot1xGuestVlanTest() : Dot1xGuestVlanTest("fault geterror:genErr@1.3.6.1.4.1.64223.12.30.1\n") {}
};

TEST_F(UnreadDot1xGuestVlanTest, ANameTypedAfterAFailedReadIsWrittenWithoutPorts) {
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->edtName->Text(), "");
    Rename("guest-typed");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=" + Hex("guest-typed")});
}

// A new name whose write went unanswered, and whose read after it went
// unanswered too, may be held by the switch: the name typed back to the one
// read is written, not taken as unchanged.
TEST_F(Dot1xGuestVlanTest, ANameTypedBackAfterAnUnansweredWriteIsWritten) {
    form->Binder->Request.Timeout = 10;
    Rename("guest-new");
    agent.Faults({"drop:1"});
    {
        MessageBoxResponder boxes;
        boxes.expect("Guest VLAN: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows "
                     "what it holds now.");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
    }
    agent.Faults({});
    Rename("guest-lab");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=" + Hex("guest-lab")});
}

// The same of a port: unticked back after its write went unanswered, the
// ports are written.
TEST_F(Dot1xGuestVlanTest, PortsTickedBackAfterAnUnansweredWriteAreWritten) {
    form->Binder->Request.Timeout = 10;
    Box(5)->SetChecked(true);
    agent.Faults({"drop:1"});
    {
        MessageBoxResponder boxes;
        boxes.expect("Guest VLAN: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows "
                     "what it holds now.");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
    }
    agent.Faults({});
    Box(5)->SetChecked(false);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=" + Ports({1, 2, 3, 4})});
}

// The switch holds a name of octets that are not UTF-8 and a port list of
// no octets: a port ticked writes the ports alone, and a new name the name
// alone, neither writing back what the user left as held.
class OddHeldDot1xGuestVlanTest : public Dot1xGuestVlanTest {
protected:
    OddHeldDot1xGuestVlanTest()
        : Dot1xGuestVlanTest("1.3.6.1.4.1.64223.12.30.1.1.0 OctetString 0x6775657374E9 rw\n"
                             "1.3.6.1.4.1.64223.12.30.1.2.0 OctetString \"\" rw\n") {}
};

TEST_F(OddHeldDot1xGuestVlanTest, APortTickedBesideANameNotUtf8WritesThePortsAlone) {
    Box(20)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=" + Ports({20})});
}

TEST_F(OddHeldDot1xGuestVlanTest, ANewNameBesidePortsOfNoOctetsIsWrittenAlone) {
    Rename("guest-new");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=" + Hex("guest-new")});
}

class MbaControlTest : public GuestVlanTest<TMBAControlForm> {
protected:
    explicit MbaControlTest(const std::string& extra = "") : GuestVlanTest("1.3.6.1.4.1.64223.12.35.1.", extra) {}
    TComboBox* Combo(int row) const {
        return static_cast<TComboBox*>(form->SettingControls[static_cast<std::size_t>(row)]);
    }
    TEdit* Password() const { return static_cast<TEdit*>(form->SettingControls[3]); }
};

TEST_F(MbaControlTest, SetWritesTheSettingsThenTheMemberPortsOfTheKeptName) {
    EXPECT_EQ(Combo(0)->Text(), "enabled");
    EXPECT_EQ(Combo(1)->Text(), "local");
    EXPECT_EQ(Password()->Text(), "mac-pass");
    EXPECT_EQ(form->edtName->Text(), "mba-guest");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MBAControlForm")));
    selectItem(Combo(1), Combo(1)->Items()->IndexOf("radius"));
    Box(23)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Password()->Clear();
    typeText(Password(), "new-pass");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    // The settings the user changed alone: one left as read would undo
    // another manager's change since the read.
    EXPECT_EQ(Written(), (Texts{"2.0=2", "5.0=" + Ports({5, 7, 8, 23}), "3.0=" + Hex("new-pass")}));
}

// The reply to a new password was lost and the read after it failed too;
// the switch took the password all the same. The password typed back to
// the one read before is written: the switch may hold the one sent.
TEST_F(MbaControlTest, APasswordTypedBackAfterALostReplyIsWritten) {
    // One try of each request: the write and the read after it go unanswered once.
    form->Binder->Request.Retries = 0;
    Password()->Clear();
    typeText(Password(), "new-pass");
    agent.Faults({"drop:1"});
    {
        MessageBoxResponder boxes;
        boxes.expect("Settings: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows "
                     "what it holds now.");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
    }
    agent.Faults({"value 1.3.6.1.4.1.64223.12.35.1.3.0 OctetString \"new-pass\""});
    Password()->Clear();
    typeText(Password(), "mac-pass");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=" + Hex("mac-pass")});
}

// The switch holds the member ports (5, 7 and 8) in fewer octets than it has ports.
class ShortMembersMbaControlTest : public MbaControlTest {
protected:
    ShortMembersMbaControlTest() : MbaControlTest("1.3.6.1.4.1.64223.12.35.1.5.0 OctetString 0x0B000000 rw\n") {}
};

// Member ports left as read name the ports the switch holds: they are not
// written back padded to the picker's length, over another manager's change
// since the read. Set with nothing changed says so and reads again; a
// changed setting goes alone.
TEST_F(ShortMembersMbaControlTest, MemberPortsLeftAsReadAreNotWrittenBackPadded) {
    EXPECT_TRUE(Box(5)->Checked());
    EXPECT_TRUE(Box(8)->Checked());
    const int reads = agent.Count("get");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Count("get"), reads);
    selectItem(Combo(1), Combo(1)->Items()->IndexOf("radius"));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=2"});
}

TEST_F(MbaControlTest, ANewNameForAnExistingGuestVlanIsRefusedBeforeAnythingIsWritten) {
    Rename("mba-other");
    MessageBoxResponder boxes;
    boxes.expect("Can't change the VLAN name,delete previous name first.");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
}

TEST_F(MbaControlTest, DeleteThenANameCreatesTheGuestVlanAndNoNameWritesNone) {
    click(form->DelBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->edtName->Text(), "");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Rename("mba-new");
    Box(2)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"7.0=2", "4.0=" + Hex("mba-new") + " 5.0=" + Ports({2})}));
}

// Without a guest VLAN, ports ticked with no name given would go unwritten:
// the name is asked for before anything is written, the ticks stay, and
// the name typed then goes with them.
TEST_F(MbaControlTest, PortsWithoutAGuestVlanOrANameAskForTheName) {
    click(form->DelBtn);
    ASSERT_TRUE(WaitReady());
    Box(2)->SetChecked(true);
    {
        MessageBoxResponder boxes;
        boxes.expect(TMBAControlForm::PortsNeedName);
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"7.0=2"});
    EXPECT_TRUE(Box(2)->Checked());
    Rename("gv");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"7.0=2", "4.0=" + Hex("gv") + " 5.0=" + Ports({2})}));
}

// Another manager gave the switch a guest VLAN after the window read none:
// its name is fixed all the same, and a name typed for a new one is
// refused by name rather than written over it.
TEST_F(MbaControlTest, AnotherManagersGuestVlanSinceTheReadKeepsItsName) {
    click(form->DelBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->edtName->Text(), "");
    agent.Faults({"value 1.3.6.1.4.1.64223.12.35.1.4.0 OctetString 0x" + Hex("corp")});
    Rename("gv");
    Box(2)->SetChecked(true);
    {
        MessageBoxResponder boxes;
        boxes.expect(TMBAControlForm::RenameRefused);
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"7.0=2"});
    // Read again after the refusal, the window shows the switch's guest VLAN.
    EXPECT_EQ(form->edtName->Text(), "corp");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MBAControlFormAfterARefusedName")));
}

// Over SNMPv3, a user with keys for authentication and privacy: the
// settings and ports written as over v2c, and the name the switch holds as
// Set is pressed read as well.
class V3MbaControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        guitest::UseV3User();
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
        form = std::make_unique<TMBAControlForm>(nullptr, main);
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    void TearDown() override { form.reset(); }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, ReplyLimitMs);
    }
    TCheckBox* Box(int port) const { return (*form->PortForm->PortBoxes)[static_cast<std::size_t>(port - 1)]; }

    PageAgent agent{SimulatorData("ksw7430-28du.data"), guitest::V3UserArguments};
    FakeMainServices main;
    std::unique_ptr<TMBAControlForm> form;
};

TEST_F(V3MbaControlTest, TheNameAtThePressDecidesAsOverV2c) {
    EXPECT_EQ(form->edtName->Text(), "mba-guest");
    Box(23)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    agent.Faults({"value 1.3.6.1.4.1.64223.12.35.1.4.0 OctetString 0x" + Hex("corp")});
    Box(24)->SetChecked(true);
    {
        MessageBoxResponder boxes;
        boxes.expect(TMBAControlForm::RenameRefused);
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(
        agent.SetTexts("1.3.6.1.4.1.64223.12.35.1.",
                       [](const LoggedBinding& binding) { return binding.Hex.empty() ? binding.Value : binding.Hex; }),
        Texts{"5.0=" + Ports({5, 7, 8, 23})});
    // Read again after the refusal, the window shows the switch's guest VLAN.
    EXPECT_EQ(form->edtName->Text(), "corp");
}

// The switch took the new guest VLAN and the read after it failed: the
// name it took is fixed as well, and another one is refused by name.
TEST_F(MbaControlTest, ANameTakenBeforeAFailedReadIsFixed) {
    click(form->DelBtn);
    ASSERT_TRUE(WaitReady());
    Rename("mba-new");
    // The read after the write fails on the state, which this Set does not write.
    agent.Faults({"error:genErr@1.3.6.1.4.1.64223.12.35.1.1"});
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    agent.Faults({});
    ASSERT_EQ(Written().size(), 2u);
    ASSERT_EQ(Written()[1].rfind("4.0=" + Hex("mba-new") + " 5.0=", 0), 0u) << Written()[1];
    Rename("mba-other");
    MessageBoxResponder boxes;
    boxes.expect("Can't change the VLAN name,delete previous name first.");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().size(), 2u);
}

// What a switch may hold on the MAC settings window, and Set pressed with
// nothing or the name changed: nothing is written that the agent does not
// hold, or the window says why.
struct Held {
    const char* name;
    const char* data;
    int tick;            // a port ticked before Set, 0 for none
    const char* rename;  // nullptr: the name as read
    const char* refusal; // the message box Set shows, nullptr for none
    Texts written;
    const char* status; // the status line after Set, nullptr: not checked
};

void PrintTo(const Held& held, std::ostream* out) { *out << held.name; }

const Held HeldValues[] = {
    // A state outside the list shows no choice and is left out; so are the
    // guest VLAN's ports, left as read.
    {"StateOutsideItsList",
     "1.3.6.1.4.1.64223.12.35.1.1.0 Integer 3 rw\n",
     0,
     nullptr,
     nullptr,
     {},
     "Set: Nothing to set. Receive at [TIME]."},
    // A first read refused leaves every list without a choice, and the name
    // empty: the guest VLAN the switch holds as Set is pressed keeps its
    // name, and no setting is written.
    {"FirstReadRefused",
     "fault error:genErr@1.3.6.1.4.1.64223.12.35.1.7.0\n",
     2,
     nullptr,
     TMBAControlForm::RenameRefused,
     {},
     nullptr},
    // A member list as short as its last port is read whole, the guest VLAN's
    // name with it: left as read, it is not written back padded.
    {"ShortMemberList",
     "1.3.6.1.4.1.64223.12.35.1.5.0 OctetString 0x0B rw\n",
     0,
     nullptr,
     nullptr,
     {},
     "Set: Nothing to set. Receive at [TIME]."},
    // A setting the switch would refuse, left as read, is not written, nor
    // are the guest VLAN's ports, left as read.
    {"UnwritableSettingLeftAsRead",
     "1.3.6.1.4.1.64223.12.35.1.2.0 Integer 1\n",
     0,
     nullptr,
     nullptr,
     {},
     "Set: Nothing to set. Receive at [TIME]."},
    {"ShortMemberListRenamed",
     "1.3.6.1.4.1.64223.12.35.1.5.0 OctetString 0x0B rw\n",
     0,
     "mba-other",
     TMBAControlForm::RenameRefused,
     {},
     nullptr},
};

class HeldMbaControlTest : public GuestVlanTest<TMBAControlForm>, public ::testing::WithParamInterface<Held> {
protected:
    HeldMbaControlTest() : GuestVlanTest("1.3.6.1.4.1.64223.12.35.1.", GetParam().data) {}
};

TEST_P(HeldMbaControlTest, SetWritesOnlyWhatTheAgentHoldsOrSaysWhyNot) {
    const Held& held = GetParam();
    if (held.rename)
        Rename(held.rename);
    if (held.tick)
        Box(held.tick)->SetChecked(true);
    MessageBoxResponder boxes;
    if (held.refusal)
        boxes.expect(held.refusal);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), held.written);
    if (held.status) {
        EXPECT_EQ(TimeBlanked(Panel()), held.status);
    }
}

INSTANTIATE_TEST_SUITE_P(Held, HeldMbaControlTest, ::testing::ValuesIn(HeldValues),
                         [](const auto& info) { return std::string(info.param.name); });

class CompoundGuestVlanTest : public UnitWindowFixture<TMultpAuthGuestVlanForm> {
protected:
    explicit CompoundGuestVlanTest(const std::string& extra = "") : UnitWindowFixture(SwitchData(extra)) {}
    int Rows() const { return form->ListView1->Items()->Count(); }
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    Texts Written() const {
        return agent.SetTexts("1.3.6.1.4.1.64223.12.3.11.2.1.", [](const LoggedBinding& binding) {
            return binding.Hex.empty() ? binding.Value : binding.Hex;
        });
    }
};

TEST_F(CompoundGuestVlanTest, AddCreatesTheRowThenWritesItsPorts) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->SetBtn->Caption(), "Edit");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MultpAuthGuestVlanForm")));
    typeText(form->KeyEdit(0), "10");
    for (int port : {1, 2, 3})
        Box(port)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.10=4", "2.10=" + Ports({1, 2, 3})}));
    EXPECT_EQ(Rows(), 3);
}

TEST_F(CompoundGuestVlanTest, EditWritesThePortsAndDeleteAsksNothing) {
    selectItem(form->ListView1, 0);
    Box(4)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, 1);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.250=" + Ports({1, 2, 4}), "3.350=6"}));
    EXPECT_EQ(Rows(), 1);
}

class RefusingCompoundGuestVlanTest : public CompoundGuestVlanTest {
protected:
    // The agent refuses to create VLAN 250's row again while it exists.
    RefusingCompoundGuestVlanTest() : CompoundGuestVlanTest() {}
};

TEST_F(RefusingCompoundGuestVlanTest, AnExistingVlanKeepsItsPortsWhenItsCreationIsRefused) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Guest VLAN not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    typeText(form->KeyEdit(0), "250");
    Box(3)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.250=4"});
    EXPECT_NE(Panel().find("Guest VLAN not written: "), std::string::npos) << Panel();
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(Box(1)->Checked());
    EXPECT_FALSE(Box(3)->Checked());
}

// The agent answers each request of the table in two and a half seconds.
class SlowCompoundGuestVlanTest : public CompoundGuestVlanTest {
protected:
    SlowCompoundGuestVlanTest() : CompoundGuestVlanTest("fault delay:2500@1.3.6.1.4.1.64223.12.3.11.2.1\n") {}
};

// The window waits three seconds for each reply: a switch answering in 2.5
// seconds is listed, not timed out.
TEST_F(SlowCompoundGuestVlanTest, AReplyWithinThreeSecondsIsWaitedFor) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Panel().find("timed out"), std::string::npos) << Panel();
}

} // namespace

} // namespace guest_vlan_windows_test
