// The Mirror Group and RSPAN Information windows against kswsim with the
// Monitoring data: rows read, the entry area following the selection, the
// SETs of Add, Set and Delete exactly as sent, refused stages named and not
// followed by the next one, and the window kept open while it waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MonitoringAgent.h"
#include "ShownWindow.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/monitoring/TMirrorGroupForm.h"
#include "pages/monitoring/TRSPANForm.h"
#include "tests/gui/ButtonOrder.h"
#include "tests/gui/FakeMainServices.h"
#include "tests/gui/PageFixture.h"
#include "vcl/Testing.h"

namespace mirror_windows_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using monitoringtest::GroupData;

const std::string MirrorEntry = "1.3.6.1.4.1.64223.11.118.3.2.10.5.1";
const std::string RspanEntry = "1.3.6.1.4.1.64223.12.68.3.1.1";

// The ports of a port list's hex digits, "-" for none.
std::string Ports(const std::string& hex) {
    std::string ports;
    for (std::size_t digit = 0; digit < hex.size(); ++digit) {
        const int value = std::stoi(hex.substr(digit, 1), nullptr, 16);
        for (int bit = 0; bit < 4; ++bit)
            if (value & (8 >> bit))
                ports += (ports.empty() ? "" : ",") + std::to_string(digit * 4 + bit + 1);
    }
    return ports.empty() ? "-" : ports;
}

template <class Window> class TableWindowTest : public ::testing::Test {
protected:
    TableWindowTest(std::string entry, const std::string& extra) : entry(std::move(entry)), agent(GroupData(extra)) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<Window>(nullptr, main);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    void TearDown() override {
        if (form && form->Readiness)
            WaitReady();
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    TCheckBox* Box(int picker, int port) const { return (*form->PortPickers[picker]->PortBoxes)[port - 1]; }
    // Each logged set as "column.instance=value ...", port lists as their ports.
    std::vector<std::string> Sets() const {
        std::vector<std::string> sets;
        for (const auto& request : agent.Requests("set")) {
            std::string line;
            for (const LoggedBinding& binding : request)
                line += (line.empty() ? "" : " ") + binding.Oid.substr(entry.size() + 1) + "=" +
                        (binding.Hex.size() == 192 ? Ports(binding.Hex) : binding.Value);
            sets.push_back(line);
        }
        return sets;
    }
    std::vector<std::string> Buttons() const { return guitest::ShownButtons(*form); }
    void Select(const std::string& key) {
        for (int i = 0; i < form->ListView1->Items()->Count(); ++i)
            if (form->ListView1->Items()->Item(i)->Caption() == key) {
                selectItem(form->ListView1, i);
                return;
            }
        ADD_FAILURE() << "no row " << key;
    }

    std::string entry;
    FakeMainServices main;
    PageAgent agent;
    std::unique_ptr<Window> form;
};

class MirrorWindowTest : public TableWindowTest<TMirrorGroupForm> {
protected:
    explicit MirrorWindowTest(const std::string& extra = "") : TableWindowTest(MirrorEntry, extra) {}
};

TEST_F(MirrorWindowTest, TheEntryAreaFollowsTheSelection) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Set", "Add", "Delete", "Close"}));
    // Each picker on its own tab: the first one shows.
    EXPECT_TRUE(form->PageControl1->Pages(0)->Visible());
    EXPECT_FALSE(form->PageControl1->Pages(1)->Visible());
    // Add mode: only the group number can be typed.
    EXPECT_FALSE(form->TargetEdit->Enabled());
    EXPECT_FALSE(form->groupStateComboBox->Enabled());
    EXPECT_FALSE(Box(0, 1)->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
    Select("1");
    EXPECT_FALSE(form->ED_GroupID->Enabled());
    EXPECT_EQ(form->TargetEdit->Text(), "8");
    EXPECT_EQ(form->groupStateComboBox->Text(), "enabled");
    EXPECT_TRUE(form->TargetEdit->Enabled());
    EXPECT_TRUE(Box(0, 1)->Enabled());
    EXPECT_TRUE(Box(0, 1)->Checked());
    EXPECT_TRUE(Box(0, 2)->Checked());
    EXPECT_TRUE(Box(1, 3)->Checked());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MirrorGroup")));
}

TEST_F(MirrorWindowTest, RefreshEmptiesTheEntryAndOffersAdd) {
    Select("1");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->ED_GroupID->Text(), "");
    EXPECT_FALSE(form->ED_GroupID->ReadOnly());
    EXPECT_EQ(form->TargetEdit->Text(), "");
    EXPECT_FALSE(Box(0, 1)->Checked());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
}

struct TargetCase {
    std::string target;
    std::vector<std::string> sent;
};

// Each case turns the group's state and its ingress port 4 the other way
// from the case before; what was left as read stays out.
TEST_F(MirrorWindowTest, SetWritesStateAndTargetThenTheSourcePorts) {
    const TargetCase cases[] = {
        {"12", {"3.1=2 4.1=12", "5.1=1,2,4"}},
        // 0 and an empty field keep the group's target
        {"0", {"3.1=3", "5.1=1,2"}},
        {"00", {"3.1=2", "5.1=1,2,4"}},
        {"", {"3.1=3", "5.1=1,2"}},
        {"013", {"3.1=2 4.1=13", "5.1=1,2,4"}},
    };
    bool turned = true;
    for (const TargetCase& c : cases) {
        const std::size_t before = Sets().size();
        Select("1");
        form->groupStateComboBox->SetItemIndex(
            form->groupStateComboBox->Items()->IndexOf(turned ? "disabled" : "enabled"));
        typeOver(form->TargetEdit, c.target);
        Box(0, 4)->SetChecked(turned);
        turned = !turned;
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        const std::vector<std::string> sets = Sets();
        EXPECT_EQ(std::vector<std::string>(sets.begin() + static_cast<long>(before), sets.end()), c.sent) << c.target;
        EXPECT_EQ(form->ListView1->Selected(), nullptr) << "back in add mode";
    }
}

TEST_F(MirrorWindowTest, AddCreatesTheRowAndDeleteDestroysItWithoutAsking) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Group ID need to input.");
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
    typeOver(form->ED_GroupID, "4");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"2.4=4"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
    Select("2");
    {
        MessageBoxResponder boxes;
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets().back(), "2.2=6");
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
}

// Group 1's state may not be changed to that of group 2.
class RefusingMirrorTest : public MirrorWindowTest {
protected:
    RefusingMirrorTest() : MirrorWindowTest("rule " + MirrorEntry + ".3.1 != " + MirrorEntry + ".3.2\n") {}
};

TEST_F(RefusingMirrorTest, ARefusedFirstSetStopsTheSecond) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("State and target port not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    Select("1");
    form->groupStateComboBox->SetItemIndex(form->groupStateComboBox->Items()->IndexOf("disabled"));
    Box(0, 4)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"3.1=2"}) << "the source ports are not sent";
    EXPECT_NE(Panel().find("State and target port not written: "), std::string::npos) << Panel();
    const int walks = agent.Count("get-next") + agent.Count("get-bulk");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), walks);
    EXPECT_TRUE(form->CloseQuery());
}

// The SETs are answered once the test lets them go: the window cannot be
// closed before its write is answered.
class SlowMirrorTest : public MirrorWindowTest {
protected:
    SlowMirrorTest() : MirrorWindowTest("fault sethold@" + MirrorEntry + "\n") {}
};

TEST_F(SlowMirrorTest, TheWindowStaysOpenWhileItsWriteRuns) {
    Select("2");
    typeOver(form->TargetEdit, "5");
    agent.Hold();
    click(form->SetBtn);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4.2=5"})) << "the state and the ports left as read";
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
}

// A stack of two units, the second's ports from 65: a port of unit 2 is
// shown at its own box and written at its own bit.
class StackedMirrorTest : public MirrorWindowTest {
protected:
    StackedMirrorTest() : MirrorWindowTest(MirrorEntry + ".5.3 OctetString 0x0000000000000000C0\n") {
        main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    }
};

TEST_F(StackedMirrorTest, APortOfTheSecondUnitIsShownAndWrittenAtItsOwnBit) {
    Select("3");
    EXPECT_TRUE(Box(0, 65)->Checked());
    EXPECT_TRUE(Box(0, 66)->Checked());
    EXPECT_FALSE(Box(0, 9)->Checked());
    Box(1, 70)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"6.3=65,70"}) << "the rest left as read";
}

// The first read held after two rows: closing waits for it with a word.
TEST(MirrorFirstReadTest, ClosingDuringTheFirstReadIsRefusedUntilItEnds) {
    PageAgent agent(GroupData("fault hold:2@" + MirrorEntry + "\n"));
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    agent.Hold();
    TMirrorGroupForm form(nullptr, main);
    guitest::ShowWindow(form);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form.CloseQuery());
    }
    agent.Release();
    ASSERT_TRUE(
        waitUntil([&] { return form.Readiness->DataComplete() && !form.Binder->Busy; }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(form.ListView1->Items()->Count(), 3);
    EXPECT_TRUE(form.CloseQuery());
}

class RspanWindowTest : public TableWindowTest<TRSPANForm> {
protected:
    explicit RspanWindowTest(const std::string& extra = "") : TableWindowTest(RspanEntry, extra) {}
    enum { Ingress, Egress, Redirect };
};

TEST_F(RspanWindowTest, OnlyTheBoundVlanHasEditableSourcePorts) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Set", "Add", "Delete", "Close"}));
    EXPECT_FALSE(form->MirrorIDEdit->Enabled());
    Select("910");
    EXPECT_EQ(form->MirrorIDEdit->Text(), "1");
    EXPECT_TRUE(form->MirrorIDEdit->Enabled());
    EXPECT_TRUE(Box(Ingress, 1)->Enabled());
    EXPECT_TRUE(Box(Ingress, 1)->Checked());
    EXPECT_TRUE(Box(Redirect, 25)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("RspanTable")));
    Select("900");
    EXPECT_FALSE(form->MirrorIDEdit->Enabled());
    EXPECT_FALSE(Box(Ingress, 1)->Enabled());
    EXPECT_FALSE(Box(Egress, 1)->Enabled());
    EXPECT_TRUE(Box(Redirect, 1)->Enabled());
}

struct RspanCase {
    std::string vlan;
    std::string group;
    std::vector<int> redirect; // ports ticked, replacing the row's
    std::vector<std::string> sent;
};

TEST_F(RspanWindowTest, RefreshEmptiesTheEntryAndOffersAdd) {
    Select("910");
    ASSERT_EQ(form->MirrorIDEdit->Text(), "1");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->ED_VLANID->Text(), "");
    EXPECT_EQ(form->MirrorIDEdit->Text(), "");
    EXPECT_FALSE(Box(Ingress, 1)->Checked());
    EXPECT_FALSE(Box(Redirect, 25)->Checked());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
}

// Of what the rules leave, what was changed since the read.
TEST_F(RspanWindowTest, SetWritesWhatTheRulesLeave) {
    const RspanCase cases[] = {
        // a redirect port alone for a VLAN without source ports
        {"900", "0", {26}, {"4.900=26"}},
        {"920", "", {5}, {"4.920=5"}},
        {"920", "00", {6}, {"4.920=6"}},
        // no redirect port: the source ports go instead, left as read, and
        // the redirect port held (6, from the case before) goes as cleared
        {"920", "0", {}, {"4.920=-"}},
        {"910", "3", {25}, {"6.910=3"}},
        {"910", "02", {24}, {"4.910=24 6.910=2"}},
    };
    for (const RspanCase& c : cases) {
        const std::size_t before = Sets().size();
        Select(c.vlan);
        typeOver(form->MirrorIDEdit, c.group);
        for (int port = 1; port <= 28; ++port)
            Box(Redirect, port)->SetChecked(false);
        for (int port : c.redirect)
            Box(Redirect, port)->SetChecked(true);
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        const std::vector<std::string> sets = Sets();
        EXPECT_EQ(std::vector<std::string>(sets.begin() + static_cast<long>(before), sets.end()), c.sent) << c.vlan;
    }
}

// Clearing the redirect port a VLAN holds takes it off the VLAN.
TEST_F(RspanWindowTest, ARedirectPortClearedIsWrittenCleared) {
    Select("900");
    ASSERT_TRUE(Box(Redirect, 24)->Checked());
    click(Box(Redirect, 24));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"4.900=-"});
    EXPECT_EQ(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

// VLAN 400's redirect list holds port 30 alone, a port the 28-port unit
// does not show: no redirect port the user sees is ticked, so its source
// ports go instead.
class HiddenRedirectRspanTest : public RspanWindowTest {
protected:
    HiddenRedirectRspanTest()
        : RspanWindowTest(RspanEntry + ".2.400 OctetString 0x00\n" + RspanEntry + ".3.400 OctetString 0x00\n" +
                          RspanEntry + ".4.400 OctetString 0x00000004\n" + RspanEntry + ".5.400 Integer 1\n" +
                          RspanEntry + ".6.400 Integer 0\n") {}
};

TEST_F(HiddenRedirectRspanTest, ARedirectPortThatIsNotShownCountsAsNone) {
    Select("400");
    ASSERT_FALSE(Box(Redirect, 30)->Visible());
    typeOver(form->MirrorIDEdit, "0");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    // The source ports that go instead are as read: nothing is written.
    EXPECT_EQ(Sets(), std::vector<std::string>{});
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

// VLAN 400's source lists are held shorter than the boxes and name no
// port: they are as empty as 96 octets of zeros, so a redirect port ticked
// alone is written alone.
class ShortSourceListsRspanTest : public RspanWindowTest {
protected:
    ShortSourceListsRspanTest()
        : RspanWindowTest(RspanEntry + ".2.400 OctetString 0x00\n" + RspanEntry + ".3.400 OctetString 0x0000\n" +
                          RspanEntry + ".4.400 OctetString 0x00\n" + RspanEntry + ".5.400 Integer 1\n" + RspanEntry +
                          ".6.400 Integer 0\n") {}
};

TEST_F(ShortSourceListsRspanTest, ARedirectPortAloneIsWrittenAloneForShortEmptySourceLists) {
    Select("400");
    Box(Redirect, 7)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"4.400=7"});
}

// No VLAN is bound to a mirror group: the source ports of each stay as
// the selection left them, to be edited and written.
class UnboundRspanTest : public RspanWindowTest {
protected:
    UnboundRspanTest() : RspanWindowTest(RspanEntry + ".6.910 Integer 0\n") {}
};

TEST_F(UnboundRspanTest, WithNoVlanBoundTheSourcePortsCanBeEdited) {
    Select("920");
    EXPECT_TRUE(form->MirrorIDEdit->Enabled());
    EXPECT_TRUE(Box(Ingress, 1)->Enabled());
    EXPECT_TRUE(Box(Egress, 1)->Enabled());
    EXPECT_TRUE(screenshot(form.get(), ShotPath("RspanTableUnbound")));
    Box(Ingress, 6)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"2.920=6"}) << "the egress ports left as read";
}

// VLAN 400 is held without a mirror group: it is bound to none, so it
// neither locks the other VLANs nor takes source ports while VLAN 910 is
// bound, and its redirect port is written without a word about a group.
class NoMirrorGroupRspanTest : public RspanWindowTest {
protected:
    NoMirrorGroupRspanTest()
        : RspanWindowTest(RspanEntry + ".2.400 OctetString 0x00\n" + RspanEntry + ".3.400 OctetString 0x00\n" +
                          RspanEntry + ".4.400 OctetString 0x00\n" + RspanEntry + ".5.400 Integer 1\n") {}
};

TEST_F(NoMirrorGroupRspanTest, AVlanHeldWithoutAGroupIsBoundToNone) {
    Select("400");
    EXPECT_FALSE(form->MirrorIDEdit->Enabled());
    EXPECT_FALSE(Box(Ingress, 1)->Enabled());
    Box(Redirect, 7)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"4.400=7"});
    Select("900");
    EXPECT_FALSE(Box(Ingress, 1)->Enabled()) << "VLAN 910 is still bound";
}

TEST_F(RspanWindowTest, AMirrorGroupOutsideOneToFourIsRefused) {
    Select("910");
    typeOver(form->MirrorIDEdit, "5");
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input a number between 1-4.");
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
}

// VLAN 910 may not take a mirror group above VLAN 900's: the refusal is
// named and the list shows what the switch holds.
class RefusingRspanTest : public RspanWindowTest {
protected:
    RefusingRspanTest() : RspanWindowTest("rule " + RspanEntry + ".6.910 <= " + RspanEntry + ".6.900\n") {}
};

TEST_F(RefusingRspanTest, ARefusedSetIsNamedAndTheListKeepsTheSwitchsValue) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Ports and mirror group not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    Select("910");
    typeOver(form->MirrorIDEdit, "3");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Ports and mirror group not written: "), std::string::npos) << Panel();
    Select("910");
    EXPECT_EQ(form->MirrorIDEdit->Text(), "1");
    EXPECT_TRUE(form->CloseQuery());
}

TEST_F(RspanWindowTest, AddAndDeleteWriteTheRowStatusAlone) {
    // A leading zero names the same VLAN.
    typeOver(form->ED_VLANID, "0400");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    Select("400");
    {
        MessageBoxResponder boxes;
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"5.400=4", "5.400=6"}));
}

} // namespace

} // namespace mirror_windows_test
