// The 802.1p bridge windows against kswsim with the QoS data: GARP times
// listed and written for the selected port alone with the outcome shown,
// the ports' capabilities listed by the names of their bits, and the basic
// information shown without anything written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OtherManager.h"
#include "PageFixture.h"
#include "QosAgent.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/qos/GARPForm.h"
#include "pages/qos/PBridgeConfigForm.h"
#include "pages/qos/PortCapabilities8021dForm.h"

namespace bridge8021p_forms_test {

using namespace guitest;
using namespace qostest;
using namespace vcl::testing;

namespace {

constexpr const char* GarpEntry = "1.3.6.1.2.1.17.6.1.3.1.1.";

using Texts = std::vector<std::string>;

template <class Window> class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(const std::string& extra = "") : agent(QosData(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<Window>(nullptr);
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }

    PageAgent agent;
    std::unique_ptr<Window> form;
};

// The agent refuses a leave time that is not longer than the join time.
class GARPFormTest : public WindowTest<TGARPForm> {
protected:
    GARPFormTest() : WindowTest("rule 1.3.6.1.2.1.17.6.1.3.1.1.1.4 < 1.3.6.1.2.1.17.6.1.3.1.1.2.4\n") {}
    std::string Cell(int row, int column) const {
        return form->LV_dot1dPortGarpEntry->Items()->Item(row)->SubItems()->Strings(column - 1);
    }
};

TEST_F(GARPFormTest, SetWritesTheChangedTimeOfTheSelectedPortAndShowsTheOutcome) {
    ASSERT_EQ(form->LV_dot1dPortGarpEntry->Items()->Count(), 8);
    EXPECT_EQ(form->ST_Count->Caption(), "8");
    selectItem(form->LV_dot1dPortGarpEntry, 2);
    EXPECT_EQ(form->GarpJoinTime->Text(), "300");
    EXPECT_EQ(form->GarpLeaveTime->Text(), "900");
    EXPECT_EQ(form->GarpLeaveAllTime->Text(), "12000");
    EXPECT_TRUE(screenshot(form.get(), ShotPath("GARPForm")));
    typeOver(form->GarpLeaveTime, "1000");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GarpEntry), Texts{"2.3=1000"});
    EXPECT_NE(Panel().find("Ok"), std::string::npos) << Panel();
    ASSERT_TRUE(waitUntil([&] { return form->LV_dot1dPortGarpEntry->Selected() != nullptr; }));
    EXPECT_EQ(form->LV_dot1dPortGarpEntry->Selected()->Caption(), "3") << "the written port selected again";
    EXPECT_EQ(Cell(2, 2), "1000");
}

// Set writes the times the user changed: a time left as read would undo
// another manager's change since the read. With nothing changed nothing is
// sent, "Nothing to set." is said and the list read again, as after a write.
TEST_F(GARPFormTest, SetWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    selectItem(form->LV_dot1dPortGarpEntry, 2);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(GarpEntry) + "3.3", SYN_INTEGER, "15000"));
    typeOver(form->GarpLeaveTime, "1000");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GarpEntry), (Texts{"3.3=15000", "2.3=1000"}));

    selectItem(form->LV_dot1dPortGarpEntry, 2);
    const int walks = agent.Walks();
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Sets(agent, GarpEntry).size(), 2U) << "nothing more was written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

TEST_F(GARPFormTest, ARefusedWriteIsShown) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("GARP timers not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    selectItem(form->LV_dot1dPortGarpEntry, 3);
    typeOver(form->GarpLeaveTime, "150");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 1);
    EXPECT_NE(Panel().find("GARP timers not written: "), std::string::npos) << Panel();
    // The port is selected again and shows what the switch kept.
    ASSERT_NE(form->LV_dot1dPortGarpEntry->Selected(), nullptr);
    EXPECT_EQ(form->LV_dot1dPortGarpEntry->Selected()->Caption(), "4");
    EXPECT_EQ(form->GarpLeaveTime->Text(), "600");
    EXPECT_TRUE(form->GarpLeaveTime->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

TEST_F(GARPFormTest, WithoutASelectedPortTheTimesAreEmpty) {
    const auto timesEmpty = [&] {
        return form->GarpJoinTime->Text().empty() && form->GarpLeaveTime->Text().empty() &&
               form->GarpLeaveAllTime->Text().empty();
    };
    clickRow(form->LV_dot1dPortGarpEntry, 2);
    ASSERT_EQ(form->GarpJoinTime->Text(), "300");
    ASSERT_TRUE(clickBelowRows(form->LV_dot1dPortGarpEntry));
    EXPECT_EQ(form->LV_dot1dPortGarpEntry->Selected(), nullptr);
    EXPECT_TRUE(timesEmpty()) << "the port let go of still shows its times";
    clickRow(form->LV_dot1dPortGarpEntry, 2);
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->LV_dot1dPortGarpEntry->Selected(), nullptr);
    EXPECT_TRUE(timesEmpty()) << "after Refresh the times are another port's";
}

// A port let go of with Ctrl+Space shows no times, as a click beside the
// rows does, and Set then asks for a port.
TEST_F(GARPFormTest, APortLetGoOfByKeyShowsNoTimes) {
    selectItem(form->LV_dot1dPortGarpEntry, 2);
    ASSERT_EQ(form->GarpJoinTime->Text(), "300");
    pressKey(form->LV_dot1dPortGarpEntry, VK_SPACE, ssCtrl);
    ASSERT_EQ(form->LV_dot1dPortGarpEntry->Selected(), nullptr);
    EXPECT_EQ(form->GarpJoinTime->Text(), "");
    EXPECT_EQ(form->GarpLeaveTime->Text(), "");
    EXPECT_EQ(form->GarpLeaveAllTime->Text(), "");
    {
        MessageBoxResponder boxes;
        boxes.expect("Please select a port first.");
        click(form->SetBtn);
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

// The first read is held after three rows: a port clicked then stops the
// read, and its times can be changed once it has ended.
class GARPFirstReadTest : public ::testing::Test {
protected:
    GARPFirstReadTest() : agent(QosData("fault hold:3@1.3.6.1.2.1.17.6.1.3.1.1\n")) {}

    PageAgent agent;
};

TEST_F(GARPFirstReadTest, APortClickedDuringTheFirstReadCanBeChanged) {
    ASSERT_TRUE(agent.Running());
    agent.Hold();
    auto form = std::make_unique<TGARPForm>(nullptr);
    TListView* ports = form->LV_dot1dPortGarpEntry;
    ASSERT_TRUE(waitUntil([&] { return ports->Items()->Count() >= 2; }));
    selectItem(ports, 1);
    agent.Release();
    ASSERT_TRUE(
        waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, vcl::testing::ReplyLimitMs));
    ASSERT_EQ(ports->Selected(), ports->Items()->Item(1));
    for (TEdit* time : {form->GarpJoinTime, form->GarpLeaveTime, form->GarpLeaveAllTime})
        EXPECT_TRUE(time->Enabled()) << time->Text();
    EXPECT_EQ(form->GarpLeaveTime->Text(), "600");
}

TEST_F(GARPFormTest, SetWithoutASelectedPortWritesNothing) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Please select a port first.");
        click(form->SetBtn);
    }
    EXPECT_TRUE(form->Readiness->DataComplete());
    EXPECT_EQ(agent.Count("set"), 0);
}

// The SETs of the GARP times are held until the test lets them go.
class HeldGARPWriteTest : public WindowTest<TGARPForm> {
protected:
    HeldGARPWriteTest() : WindowTest("fault sethold@1.3.6.1.2.1.17.6.1.3.1.1\n") {}
};

// A port picked while the write of another is out stays the port selected
// after the read that follows: the written one does not take its place.
TEST_F(HeldGARPWriteTest, APortPickedWhileAWriteIsOutStaysSelected) {
    TListView* ports = form->LV_dot1dPortGarpEntry;
    selectItem(ports, 2);
    typeOver(form->GarpLeaveTime, "1000");
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(form->Readiness->Writing());
    clickRow(ports, 4);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GarpEntry), Texts{"2.3=1000"});
    ASSERT_NE(ports->Selected(), nullptr);
    EXPECT_EQ(ports->Selected()->Caption(), "5") << "the port picked after the press";
    EXPECT_EQ(form->GarpLeaveTime->Text(), ports->Items()->Item(4)->SubItems()->Strings(1));
}

// A time emptied by the user is no number: the write is refused in the
// status line, naming the time, and nothing is sent (never a 0).
TEST_F(GARPFormTest, AnEmptiedTimeIsRefusedNamingIt) {
    selectItem(form->LV_dot1dPortGarpEntry, 2);
    typeOver(form->GarpJoinTime, "");
    typeOver(form->GarpLeaveTime, "1000");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_TRUE(Sets(agent, GarpEntry).empty());
    EXPECT_NE(Panel().find("GARP Join Time"), std::string::npos) << Panel();
    EXPECT_NE(Panel().find("Please enter a number between 100 and 100000!"), std::string::npos) << Panel();
}

// Ports 101 to 220 added, and the read after a write held after its first reply.
class HeldGARPReadAfterWriteTest : public WindowTest<TGARPForm> {
protected:
    HeldGARPReadAfterWriteTest()
        : WindowTest("rows 120 1.3.6.1.2.1.17.6.1.3.1.1 {n+100} 1={n+200} 2=800 3=20000\n"
                     "fault hold:4@1.3.6.1.2.1.17.6.1.3.1.1\n") {}
};

// A port clicked while the read after a write comes in stops that read and
// stays selected: the written port does not take its place at the read's end.
TEST_F(HeldGARPReadAfterWriteTest, APortClickedDuringTheReadAfterAWriteStaysSelected) {
    TListView* ports = form->LV_dot1dPortGarpEntry;
    selectItem(ports, 1);
    typeOver(form->GarpLeaveTime, "1000");
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(waitUntil([&] { return !form->Readiness->Writing() && ports->Items()->Count() >= 2; }, ReplyLimitMs));
    agent.ReleaseAfter(LateReply);
    clickRow(ports, 0);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GarpEntry), Texts{"2.2=1000"});
    ASSERT_NE(ports->Selected(), nullptr);
    EXPECT_EQ(ports->Selected()->Caption(), "1") << "the port clicked during the read";
    EXPECT_EQ(form->GarpLeaveTime->Text(), "600");
}

// Port 4's leave-all time is held longer than the edit's six digits.
class LongGARPTimeTest : public WindowTest<TGARPForm> {
protected:
    LongGARPTimeTest() : WindowTest("1.3.6.1.2.1.17.6.1.3.1.1.3.4 Integer 1000000\n") {}
};

TEST_F(LongGARPTimeTest, ATimeHeldBeyondTheEditIsShownAndLeftAsHeld) {
    selectItem(form->LV_dot1dPortGarpEntry, 3);
    EXPECT_EQ(form->GarpLeaveAllTime->Text(), "1000000");
    typeOver(form->GarpJoinTime, "300");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GarpEntry), Texts{"1.4=300"}) << "a time cut short would be written as a change";
}

// Ports 101 to 220 added: more rows than one reply holds.
class ManyGARPPortsTest : public WindowTest<TGARPForm> {
protected:
    ManyGARPPortsTest() : WindowTest("rows 120 1.3.6.1.2.1.17.6.1.3.1.1 {n+100} 1={n+200} 2=800 3=20000\n") {}
};

TEST_F(ManyGARPPortsTest, AllPortsListedAndOneFarDownWrittenAtItsOwnPort) {
    TListView* ports = form->LV_dot1dPortGarpEntry;
    ASSERT_EQ(ports->Items()->Count(), 128);
    EXPECT_EQ(form->ST_Count->Caption(), "128");
    EXPECT_EQ(ports->Items()->Item(127)->Caption(), "220");
    selectItem(ports, 126);
    EXPECT_EQ(form->GarpJoinTime->Text(), "319");
    typeOver(form->GarpLeaveTime, "900");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GarpEntry), Texts{"2.219=900"});
    ASSERT_NE(ports->Selected(), nullptr);
    EXPECT_EQ(ports->Selected()->Caption(), "219");
}

using PortCapabilitiesTest = WindowTest<TPortCapabilities8021dForm>;

// Only 60 has a name; every other value shows its hex digits.
TEST_F(PortCapabilitiesTest, ListsSixtyByNameAndEveryOtherValueInHex) {
    TListItems* rows = form->LV_dot1dPortCapabilitiesEntry->Items();
    ASSERT_EQ(rows->Count(), 8);
    EXPECT_EQ(form->ST_Count->Caption(), "8");
    const Texts expected = {"ConfigurableAcceptableFrameTypes,IngressFiltering", "E0", "40", "00"};
    const int shown[] = {0, 2, 3, 5};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows->Item(shown[i])->SubItems()->Strings(0), expected[i]) << "port " << shown[i] + 1;
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PortCapabilities8021dForm")));
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    click(form->RefreshBtn);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        click(form->RefreshBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

// Ports 101 to 220 added: more rows than one reply holds, each named or
// in hex by its own value.
class ManyPortCapabilitiesTest : public WindowTest<TPortCapabilities8021dForm> {
protected:
    ManyPortCapabilitiesTest() : WindowTest("rows 120 1.3.6.1.2.1.17.6.1.1.4.1 {n+100} 1=0x60\n") {}
};

TEST_F(ManyPortCapabilitiesTest, EveryPortIsListed) {
    TListItems* rows = form->LV_dot1dPortCapabilitiesEntry->Items();
    ASSERT_EQ(rows->Count(), 128);
    EXPECT_EQ(form->ST_Count->Caption(), "128");
    EXPECT_EQ(rows->Item(127)->Caption(), "220");
    EXPECT_EQ(rows->Item(127)->SubItems()->Strings(0), "ConfigurableAcceptableFrameTypes,IngressFiltering");
}

using PBridgeConfigTest = WindowTest<TPBridgeConfigForm>;

TEST_F(PBridgeConfigTest, ShowsTheBasicInformationAndWritesNothing) {
    // The GMRP status has a read of its own, which may end after the traffic classes'.
    ASSERT_TRUE(waitUntil([&] { return form->GmrpReadiness->DataComplete() && !form->GmrpBinder->Busy; },
                          vcl::testing::ReplyLimitMs));
    EXPECT_EQ(form->Edit_DeviceCapabilities->Caption(),
              "dot1dExtendedFilteringServices,dot1dTrafficClasses,dot1qIVLCapable,dot1qConfigurablePvidTagging");
    EXPECT_EQ(form->TrafficClassesState->Text(), "true");
    EXPECT_EQ(form->GmrpStatus->Text(), "disabled");
    EXPECT_FALSE(form->TrafficClassesState->Enabled());
    EXPECT_FALSE(form->GmrpStatus->Enabled());
    EXPECT_FALSE(form->SetButton->Visible());
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PBridgeConfigForm")));
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
}

// A switch without GMRP, read over SNMPv1: its agent refuses a read that
// names the GMRP status (noSuchName for the whole request), so the window
// reads the traffic classes apart and still shows them; the GMRP read's
// failure stays said.
class PBridgeWithoutGmrpTest : public ::testing::Test {
protected:
    PBridgeWithoutGmrpTest() : agent(QosData("fault absent@1.3.6.1.2.1.17.6.1.1.3\n")) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        DeviceSettings.Version = 0;
    }
    void TearDown() override { DeviceSettings.Version = 1; }
    bool WaitReady(TPBridgeConfigForm& form) {
        return waitUntil(
            [&] {
                return form.Readiness->DataComplete() && !form.Binder->Busy && form.GmrpReadiness->DataComplete() &&
                       !form.GmrpBinder->Busy;
            },
            vcl::testing::ReplyLimitMs);
    }

    PageAgent agent;
};

TEST_F(PBridgeWithoutGmrpTest, TheTrafficClassesAreShownWithoutGmrp) {
    TPBridgeConfigForm form(nullptr);
    ShowWindow(form);
    ASSERT_TRUE(WaitReady(form));
    EXPECT_EQ(form.TrafficClassesState->Text(), "true");
    EXPECT_EQ(form.GmrpStatus->Text(), "");
    const std::string line = form.StatusBar1->Panels()->Items(0)->Text();
    EXPECT_EQ(line.find("Ok!"), std::string::npos) << line;
    click(form.GetButton);
    ASSERT_TRUE(WaitReady(form));
    EXPECT_EQ(form.TrafficClassesState->Text(), "true");
    EXPECT_EQ(guitest::TimeBlanked(form.StatusBar1->Panels()->Items(0)->Text()), guitest::TimeBlanked(line));
    for (const auto& request : agent.Requests("get"))
        EXPECT_EQ(request.size(), 1u) << "each group read apart";
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_TRUE(form.CloseQuery());
}

// A GMRP status none of the window's choices names is shown as the switch
// holds it, not as an empty box.
class PBridgeGmrpOutsideTest : public WindowTest<TPBridgeConfigForm> {
protected:
    PBridgeGmrpOutsideTest() : WindowTest("1.3.6.1.2.1.17.6.1.1.3.0 Integer 3 rw\n") {}
};

TEST_F(PBridgeGmrpOutsideTest, AStatusOutsideTheChoicesIsShownAsHeld) {
    ASSERT_TRUE(waitUntil([&] { return form->GmrpReadiness->DataComplete() && !form->GmrpBinder->Busy; },
                          vcl::testing::ReplyLimitMs));
    EXPECT_EQ(form->GmrpStatus->ItemIndex(), -1);
    EXPECT_EQ(form->GmrpStatus->Unlisted(), "3");
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PBridgeConfigFormGmrpOutside")));
}

// The fixed capabilities are shown whole: their text is as wide as it
// needs, and the window grows for it.
TEST_F(PBridgeConfigTest, TheDeviceCapabilitiesAreShownWhole) {
    form->Show();
    EXPECT_TRUE(staticTextFits(form->Edit_DeviceCapabilities));
    EXPECT_LE(form->Edit_DeviceCapabilities->Left() + form->Edit_DeviceCapabilities->Width(), form->GetButton->Left());
}

// The design is too small for its rows beside the buttons: the window grows.
TEST_F(PBridgeConfigTest, NoTwoControlsOverlap) {
    const std::vector<TControl*> controls = {form->Edit_DeviceCapabilities,
                                             form->TrafficClassesState,
                                             form->GmrpStatus,
                                             form->GetButton,
                                             form->CloseButton,
                                             form->StatusBar1};
    for (std::size_t a = 0; a < controls.size(); ++a) {
        EXPECT_LE(controls[a]->Left() + controls[a]->Width(), form->ClientWidth()) << a;
        EXPECT_LE(controls[a]->Top() + controls[a]->Height(), form->ClientHeight()) << a;
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const bool apart = controls[a]->Left() + controls[a]->Width() <= controls[b]->Left() ||
                               controls[b]->Left() + controls[b]->Width() <= controls[a]->Left() ||
                               controls[a]->Top() + controls[a]->Height() <= controls[b]->Top() ||
                               controls[b]->Top() + controls[b]->Height() <= controls[a]->Top();
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

} // namespace

} // namespace bridge8021p_forms_test
