// The current VLAN window and the port VLAN window against kswsim with the
// switch's data: the current VLANs shown with ports that cannot be ticked
// and nothing written; a port's VLAN settings written for the selected port
// alone, its port VLAN ID kept to 1 to 4094.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "SwitchWindowTest.h"
#include "VlanAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/VLanCurrentTableForm.h"
#include "pages/layer2/VLanPortInfomationForm.h"

namespace vlan_current_and_port_forms_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

const std::string VlanIdRange = " Please enter a number between 1 and 4094!";

using Texts = std::vector<std::string>;

using VlanCurrentTableTest = SwitchWindowTest<TVLanCurrentTableForm>;
// The VLANs in effect: the static VLANs 1, 10, 20, 100, 250, 350, 500, 501,
// 502, 600, 601, 900, 910, 920 and 4000.
constexpr int Vlans = 15;

TEST_F(VlanCurrentTableTest, ShowsTheVlansInEffectAndWritesNothing) {
    EXPECT_EQ(Rows(), Vlans);
    EXPECT_EQ(form->Counter->Caption(), std::to_string(Vlans));
    EXPECT_EQ(form->ScalarText->Caption(), "3");
    for (TButton* button : {form->AddBtn, form->SetBtn, form->DeleteBtn})
        EXPECT_FALSE(button->Visible());
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "20");
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    const std::vector<TCheckBox*>& egress = *form->PortPickers[0]->PortBoxes;
    const std::vector<TCheckBox*>& untagged = *form->PortPickers[1]->PortBoxes;
    EXPECT_TRUE(egress[24]->Checked());
    EXPECT_FALSE(egress[24]->Enabled());
    EXPECT_FALSE(untagged[24]->Checked());
    EXPECT_TRUE(untagged[9]->Checked());
    // Port 9 joined VLAN 20 when web authentication let its host in.
    EXPECT_TRUE(egress[8]->Checked());
    EXPECT_FALSE(untagged[8]->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("VLanCurrentTableForm")));
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), Vlans);
    EXPECT_TRUE(agent.Requests("set").empty());
}

// While the agent holds, the replies of the walk wait for the test, so that
// the walk is still out when the window closes.
class SlowVlanCurrentTableTest : public VlanCurrentTableTest {
protected:
    SlowVlanCurrentTableTest() : VlanCurrentTableTest("fault hold@1.3.6.1.2.1.17.7.1.4.2.1\n") {}
};

TEST_F(SlowVlanCurrentTableTest, ClosesWhileItsWalkRuns) {
    const int reads = agent.Count("get-next");
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return agent.Count("get-next") > reads; }));
    ASSERT_TRUE(form->Binder->Busy) << "the walk is no longer out";
    EXPECT_FALSE(form->Readiness->DataComplete());
    EXPECT_TRUE(form->CloseQuery());
    // The reply comes while the closing window waits for its walk to end.
    agent.Release();
    form->Close();
    form.reset();
}

// A second Refresh while the walk runs leaves that walk alone and says nothing.
TEST_F(SlowVlanCurrentTableTest, RefreshWhileItsWalkRunsIsIgnored) {
    const int reads = agent.Count("get-next");
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return agent.Count("get-next") > reads; }));
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the walk is no longer out";
    click(form->RefreshBtn);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), Vlans);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

// Refresh while the walk runs reads the count of deleted VLANs again and
// lets go of the selected VLAN; the walk goes on to its end, not started
// again.
TEST_F(SlowVlanCurrentTableTest, RefreshWhileItsWalkRunsReadsTheDeletedCount) {
    const int reads = agent.Count("get-next");
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return agent.Count("get-next") > reads; }));
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the walk is no longer out";
    // The count the first Refresh read has come in: a count still out is not read twice.
    ASSERT_TRUE(waitUntil([&] { return !form->ScalarBinder->Busy; }));
    agent.Faults({"value 1.3.6.1.2.1.17.7.1.4.1.0 Counter32 7"});
    const int gets = agent.Count("get");
    click(form->RefreshBtn);
    EXPECT_TRUE(waitUntil([&] { return form->ScalarText->Caption() == "7"; })) << form->ScalarText->Caption();
    EXPECT_EQ(agent.Count("get"), gets + 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "");
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), Vlans);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
    agent.Settle();
    // A walk starts at the first column's OID without an instance.
    int walks = 0;
    for (const auto& request : agent.Requests("get-next"))
        walks += !request.empty() && request.front().Oid == "1.3.6.1.2.1.17.7.1.4.2.1.3";
    EXPECT_EQ(walks, 2) << "the opening's walk and the first Refresh's, none for the second";
}

// While the agent holds, the reply about the count of deleted VLANs waits
// for the test: a switch that does not answer it.
class SlowDeletedCountTest : public VlanCurrentTableTest {
protected:
    SlowDeletedCountTest() : VlanCurrentTableTest("fault hold@1.3.6.1.2.1.17.7.1.4.1\n") {}
    bool CountOut() const { return form->ScalarBinder->Busy; }
};

// The window stays live while the count is out: the VLANs are read and
// listed, and the count shows when its reply comes.
TEST_F(SlowDeletedCountTest, TheVlansAreReadWhileTheCountIsOut) {
    agent.Faults({"value 1.3.6.1.2.1.17.7.1.4.1.0 Counter32 7"});
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(CountOut()) << "Refresh waited for the count";
    ASSERT_TRUE(waitUntil([&] { return form->Readiness->DataComplete() && Rows() == Vlans; }));
    EXPECT_TRUE(CountOut());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ScalarText->Caption(), "7");
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

TEST_F(SlowDeletedCountTest, ClosesWhileTheCountIsOut) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(CountOut());
    EXPECT_TRUE(form->CloseQuery());
    agent.Release();
    form->Close();
    form.reset();
}

// A count the switch does not hold shows nothing, and the status line says
// it was not read.
class DeletedCountNotHeldTest : public VlanCurrentTableTest {
protected:
    DeletedCountNotHeldTest() : VlanCurrentTableTest("fault absent@1.3.6.1.2.1.17.7.1.4.1\n") {}
    static constexpr const char* NotHeld = "Get: VLAN Delete Numbers not read: the switch holds no such object";
};

TEST_F(DeletedCountNotHeldTest, ShowsNothingAndSaysSo) {
    EXPECT_EQ(Rows(), Vlans);
    EXPECT_EQ(form->ScalarText->Caption(), "");
    EXPECT_EQ(Panel().rfind(NotHeld, 0), 0u) << Panel();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ScalarText->Caption(), "");
    EXPECT_EQ(Panel().rfind(NotHeld, 0), 0u) << Panel();
}

using VlanPortTest = SwitchWindowTest<TVLanPortInfomationForm>;

constexpr const char* PortEntry = "1.3.6.1.2.1.17.7.1.4.5.1.";

TEST_F(VlanPortTest, SetWritesTheSelectedPortsSettings) {
    EXPECT_EQ(Rows(), 28);
    auto* pvid = static_cast<TEdit*>(form->FieldControls[0]);
    auto* frames = static_cast<TComboBox*>(form->FieldControls[1]);
    EXPECT_FALSE(pvid->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    selectItem(form->ListView1, 2);
    EXPECT_TRUE(pvid->Enabled());
    EXPECT_EQ(pvid->Text(), "20");
    EXPECT_EQ(frames->Text(), "admitAll");
    EXPECT_EQ(static_cast<TComboBox*>(form->FieldControls[2])->Text(), "false");
    EXPECT_EQ(static_cast<TComboBox*>(form->FieldControls[3])->Text(), "disabled");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("VLanPortInfomationForm")));
    pvid->Clear();
    typeText(pvid, "30");
    exitFocus(pvid);
    selectItem(frames, 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, PortEntry), Texts{"1.3=30 2.3=2"}) << "the rest left as read";
}

// The list takes the height the four entry lines leave: no empty band
// under the entry while rows are out of sight.
TEST_F(VlanPortTest, TheListTakesTheRoomTheEntryLeaves) {
    form->Show();
    const TWinControl* last = form->FieldControls.back();
    EXPECT_LT(form->StatusBar1->Top() - (last->Top() + last->Height()), 24);
    EXPECT_LT(last->Top() + last->Height(), form->StatusBar1->Top());
    EXPECT_GT(form->ListView1->Top() + form->ListView1->Height(), form->ClientHeight() / 2);
}

// Without a selected port there is no port to write: nothing is sent (port
// 0 least of all).
TEST_F(VlanPortTest, SetWithoutASelectedPortWritesNothing) {
    form->SetBtnClick(nullptr);
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(agent.Requests("set").empty());
}

// An emptied port VLAN ID is refused with its range, never written as 0.
TEST_F(VlanPortTest, AnEmptiedPortVlanIdIsRefusedAndNothingWritten) {
    selectItem(form->ListView1, 2);
    auto* pvid = static_cast<TEdit*>(form->FieldControls[0]);
    pvid->SetFocus();
    pvid->Clear();
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(agent.Requests("set").empty());
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text().rfind("Set: Port VLAN ID:" + VlanIdRange, 0), 0u)
        << form->StatusBar1->Panels()->Items(0)->Text();
}

// While the agent holds, the replies about the port VLAN IDs after the
// first wait for the test, so that a read is still out.
class SlowVlanPortTest : public VlanPortTest {
protected:
    SlowVlanPortTest() : VlanPortTest("fault hold:1@1.3.6.1.2.1.17.7.1.4.5.1.1\n") {}
};

// A port selected while the list is read is not written: Set says so.
TEST_F(SlowVlanPortTest, SetWhileReadingSaysSoAndWritesNothing) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0 || form->Readiness->DataComplete(); }));
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the read is no longer out";
    selectItem(form->ListView1, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Refresh Not Complete");
        form->SetBtn->Click();
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(agent.Requests("set").empty());
}

// The agent holds no port VLAN ID for port 27: the walk reads "(NULL)" there.
class PortWithoutVlanIdTest : public VlanPortTest {
protected:
    PortWithoutVlanIdTest() : VlanPortTest("fault absent@1.3.6.1.2.1.17.7.1.4.5.1.1.27\n") {}
};

// A port VLAN ID the agent did not give is not written, as a NULL least of
// all: Set writes the port's other settings alone.
TEST_F(PortWithoutVlanIdTest, SetLeavesOutThePortVlanIdTheAgentDidNotGive) {
    selectItem(form->ListView1, 26);
    EXPECT_EQ(static_cast<TEdit*>(form->FieldControls[0])->Text(), "(NULL)");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, PortEntry), Texts{}) << "nothing changed, the port VLAN ID no more than the rest";
}

TEST_F(VlanPortTest, APortVlanIdOutside1To4094IsRefused) {
    selectItem(form->ListView1, 0);
    auto* pvid = static_cast<TEdit*>(form->FieldControls[0]);
    for (const char* wrong : {"0", "4095"}) {
        SCOPED_TRACE(wrong);
        pvid->Clear();
        typeText(pvid, wrong);
        MessageBoxResponder boxes;
        boxes.expect(VlanIdRange);
        exitFocus(pvid);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{VlanIdRange});
        EXPECT_NE(pvid->Text(), wrong);
    }
}

// Port 3 admits frames by a value the window has no option for (a later
// MIB's admitOnlyUntaggedAndPriority) and its PVID beyond any VLAN ID.
class PortOutsideTheOptionsTest : public VlanPortTest {
protected:
    PortOutsideTheOptionsTest()
        : VlanPortTest("1.3.6.1.2.1.17.7.1.4.5.1.2.3 Integer 3\n1.3.6.1.2.1.17.7.1.4.5.1.1.4 Gauge32 5000\n") {}
};

// A setting the switch holds outside the options shows nothing and is not
// written over by a Set of another setting of the port.
TEST_F(PortOutsideTheOptionsTest, AFrameTypeOutsideTheOptionsIsNotWrittenOver) {
    selectItem(form->ListView1, 2);
    EXPECT_EQ(static_cast<TComboBox*>(form->FieldControls[1])->ItemIndex(), -1);
    auto* pvid = static_cast<TEdit*>(form->FieldControls[0]);
    pvid->Clear();
    typeText(pvid, "30");
    exitFocus(pvid);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Sets(agent, PortEntry);
    ASSERT_EQ(written.size(), 1u) << form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_NE(written[0].find("1.3=30"), std::string::npos) << written[0];
    EXPECT_EQ(written[0].find("2.3="), std::string::npos) << written[0];
}

// A PVID the switch holds beyond 4094 keeps no other setting of the port
// from being written.
TEST_F(PortOutsideTheOptionsTest, APvidBeyondTheEditStopsNoOtherSetting) {
    selectItem(form->ListView1, 3);
    EXPECT_EQ(static_cast<TEdit*>(form->FieldControls[0])->Text(), "5000");
    selectItem(static_cast<TComboBox*>(form->FieldControls[3]), 0);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Sets(agent, PortEntry);
    ASSERT_EQ(written.size(), 1u) << form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_NE(written[0].find("4.4=1"), std::string::npos) << written[0];
}

// The bridge does not list port 5 among its base ports, while its VLAN
// settings are there.
class PortWithoutBasePortTest : public VlanPortTest {
protected:
    PortWithoutBasePortTest() : VlanPortTest("fault absent@1.3.6.1.2.1.17.1.4.1.1.5\n") {}
};

// Every row shows its own port's settings, and a Set writes at the port
// whose settings the row shows.
TEST_F(PortWithoutBasePortTest, EachRowShowsAndWritesItsOwnPort) {
    ASSERT_EQ(Rows(), 28);
    TListItem* fifth = form->ListView1->Items()->Item(4);
    EXPECT_EQ(fifth->Caption(), "5");
    EXPECT_EQ(fifth->SubItems()->Strings(0), "10");
    selectItem(form->ListView1, 4);
    selectItem(static_cast<TComboBox*>(form->FieldControls[3]), 0);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Sets(agent, PortEntry);
    ASSERT_EQ(written.size(), 1u) << form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_NE(written[0].find("4.5=1"), std::string::npos) << written[0];
}

} // namespace

} // namespace vlan_current_and_port_forms_test
