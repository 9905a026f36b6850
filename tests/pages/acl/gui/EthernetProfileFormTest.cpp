// The Ethernet profile windows against kswsim with the ACL data: profiles
// read, the fields a mask state or VLAN choice enables, Add writing the
// row status with the enabled and filled fields, Delete writing the row
// status alone, the checks of an Add, a busy window, a refused write and a
// silent agent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProfileWindowTest.h"

namespace ethernet_profile_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Ingress = "1.3.6.1.4.1.64223.12.9.2.1.1.";
constexpr const char* Egress = "1.3.6.1.4.1.64223.12.89.2.1.1.";

// Ingress columns: 1 VLAN, 2 mask state, 3 source, 4 destination, 5 802.1p,
// 6 Ethernet type, 7 row status, 10 name, 11 VLAN mask.
class EthernetProfileTest : public ProfileWindowTest {
protected:
    explicit EthernetProfileTest(const std::string& extra = "") : ProfileWindowTest(EthernetProfile, Ingress, extra) {}
};

TEST_F(EthernetProfileTest, ASelectedProfileShowsItsFieldsAndLocksItsKey) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->txtEntries->Caption(), "2");
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_FALSE(Enabled(3)) << "mask state other leaves both MAC masks out";
    EXPECT_FALSE(Enabled(4));
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(0)->Text(), "1");
    EXPECT_EQ(form->Edit(10)->Text(), "office-mac");
    EXPECT_EQ(form->Choice(2)->Text(), "dst-src-mac-addr");
    EXPECT_EQ(form->Edit(3)->Text(), "FFFFFFFFFFFF");
    EXPECT_EQ(form->Edit(4)->Text(), "FFFFFF000000");
    EXPECT_EQ(form->Edit(11)->Text(), "0FFF");
    EXPECT_EQ(form->Choice(8)->Text(), "acl");
    EXPECT_TRUE(Enabled(3) && Enabled(4) && Enabled(11));
    EXPECT_FALSE(Enabled(0) || Enabled(10));
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_TRUE(form->BT_Delete->Enabled());
    selectItem(form->ListView1, 1);
    EXPECT_FALSE(Enabled(11)) << "VLAN disabled";
    EXPECT_FALSE(Enabled(3)) << "destination mask only";
    EXPECT_TRUE(Enabled(4));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EthernetProfileForm")));
    form->ListView1->SetSelected(nullptr);
    click(form->ListView1);
    EXPECT_TRUE(Enabled(0) && Enabled(10));
    EXPECT_TRUE(form->Edit(0)->Text().empty());
}

// The window is laid out in design pixels and grows by a quarter once on a
// denser screen; a second quarter would only add empty space around it.
TEST_F(EthernetProfileTest, ADenserScreenGrowsTheWindowOnce) {
    Screen->SetPixelsPerInch(120);
    TAclProfileForm dense(nullptr, &EthernetProfile);
    Screen->SetPixelsPerInch(96);
    // A quarter more, not a quarter of a quarter more again (1.5625).
    for (auto [denseSize, size] : {std::pair{dense.Width(), form->Width()}, {dense.Height(), form->Height()}}) {
        EXPECT_GT(denseSize, size);
        EXPECT_LT(denseSize * 2, size * 3);
    }
    ASSERT_TRUE(
        waitUntil([&] { return dense.Readiness->DataComplete() && !dense.Binder->Busy; }, vcl::testing::ReplyLimitMs));
    dense.Show();
    EXPECT_TRUE(screenshot(&dense, ShotPath("EthernetProfileForm120")));
}

TEST_F(EthernetProfileTest, AddWritesTheEnabledFilledFieldsWithCreateAndGo) {
    Type(0, "3");
    Type(10, "lab");
    Choose(2, 1);
    Type(4, "FFFF00000000");
    Type(11, "0F0F");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.3=1 3.3=2 5.3=0xFFFF00000000 6.3=2 7.3=2 8.3=4 11.3=lab 12.3=0x0F0F"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
    EXPECT_TRUE(form->Edit(0)->Text().empty()) << "the editor is reset after the read";
}

// VLAN enabled with no mask and mask state other: neither mask is written.
TEST_F(EthernetProfileTest, EmptyOrDisabledMasksAreLeftOut) {
    Type(0, "4");
    Type(10, "plain");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    Choose(1, 1);
    EXPECT_FALSE(Enabled(11));
    EXPECT_EQ(Written(), Texts{"2.4=1 3.4=1 6.4=2 7.4=2 8.4=4 11.4=plain"});
}

// A mask typed shorter than its column is the number it shows.
TEST_F(EthernetProfileTest, AShortVlanMaskIsWrittenAtItsColumnsWidth) {
    Type(0, "4");
    Type(10, "short");
    Type(11, "f");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.4=1 3.4=1 6.4=2 7.4=2 8.4=4 11.4=short 12.4=0x000F"});
}

TEST_F(EthernetProfileTest, AddChecksStopWithTheirMessageAndSendNothing) {
    struct Case {
        const char* id;
        const char* name;
        int state;
        const char* destination;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {"", "lab", 0, "", "Profile ID must be set", 0},
        {"3", "", 0, "", "Profile Name must be set", 10},
        {"1", "lab", 0, "", "There is already a record with the same Profile ID. Please modified it.", 0},
        {"3", "ip-mac-bind", 0, "", "There is already a record with the same Name. Please modified it.", 10},
        {"3", "lab", 1, "", "Please enter a valid MAC address", 4},
        {"3", "lab", 3, "FFFF00000000", "Please enter a valid MAC address", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form->BT_Get);
        ASSERT_TRUE(WaitReady());
        Type(0, c.id);
        Type(10, c.name);
        Choose(2, c.state);
        if (*c.destination)
            Type(4, c.destination);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddBtn);
        EXPECT_EQ(form->ActiveControl(), form->Control(c.focus));
    }
    EXPECT_TRUE(Written().empty());
}

// A name that equals another profile's ID only is no duplicate.
TEST_F(EthernetProfileTest, ANameLikeAnotherProfilesIdIsAccepted) {
    Type(0, "6");
    Type(10, "5");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.6=1 3.6=1 6.6=2 7.6=2 8.6=4 11.6=5"});
}

TEST_F(EthernetProfileTest, DeleteWritesTheRowStatusAloneAndResetsTheEditor) {
    selectItem(form->ListView1, 1);
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"8.2=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 1; }));
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_TRUE(form->Edit(0)->Text().empty());
    EXPECT_EQ(form->txtEntries->Caption(), "1");
}

class SlowEthernetProfileTest : public EthernetProfileTest {
protected:
    SlowEthernetProfileTest() : EthernetProfileTest(std::string("fault hold@") + Ingress + "11\n") {}
};

// A Refresh while a walk runs stops it first: the list never holds a row twice.
TEST_F(SlowEthernetProfileTest, RefreshDuringAWalkRestartsItAndAddWaitsForIt) {
    agent.Hold();
    click(form->BT_Get);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete());
    // The held reply comes once released, read by the Refresh that stops the walk.
    agent.Release();
    click(form->BT_Get);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complet");
        Type(0, "3");
        Type(10, "lab");
        click(form->AddBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(Written().empty());
}

class RefusingEthernetProfileTest : public EthernetProfileTest {
protected:
    RefusingEthernetProfileTest()
        : EthernetProfileTest(std::string("fault error:inconsistentValue@") + Ingress + "8.3\n") {}
};

TEST_F(RefusingEthernetProfileTest, ARefusedOrUnansweredRequestSaysSoAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Profile not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    boxes.expect("Profile: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it "
                 "holds now.");
    Type(0, "3");
    Type(10, "lab");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Profile not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 2);
    // The refusal is followed by a read, which starts a fresh entry.
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    Type(0, "3");
    Type(10, "lab");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Profile: the switch did not answer "), std::string::npos) << Panel();
    EXPECT_EQ(agent.Count("set"), 1);
    // A read the agent leaves unanswered ends too, and the editor is usable.
    const std::string written = Panel();
    click(form->BT_Get);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel(), written);
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

// Egress columns: 1 row status, 2 name, 3 VLAN, 4 VLAN mask, 5 802.1p,
// 6 Ethernet type, 7 mask state, 8 source, 9 destination.
class EgressEthernetProfileTest : public ProfileWindowTest {
protected:
    EgressEthernetProfileTest() : ProfileWindowTest(EgressEthernetProfile, Egress) {}
};

TEST_F(EgressEthernetProfileTest, AddSendsTheRowStatusFirstAndTheNameSecond) {
    EXPECT_EQ(Rows(), 2);
    Type(0, "2");
    Type(2, "edge");
    Type(4, "00FF");
    Choose(7, 2);
    Type(8, "FFFFFFFFFFFF");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.2=4 3.2=edge 4.2=1 5.2=0x00FF 6.2=2 7.2=2 8.2=3 9.2=0xFFFFFFFFFFFF"});
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressEthernetProfileForm")));
}

TEST_F(EgressEthernetProfileTest, VlanWithoutAMaskIsRefused) {
    Type(0, "2");
    Type(2, "edge");
    MessageBoxResponder boxes;
    boxes.expect("Please enter VLAN Mask.");
    click(form->AddBtn);
    EXPECT_EQ(form->ActiveControl(), form->Control(4));
    EXPECT_TRUE(Written().empty());
}

TEST_F(EgressEthernetProfileTest, AShortVlanMaskIsWrittenAtItsColumnsWidth) {
    Type(0, "2");
    Type(2, "edge");
    Type(4, "1");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.2=4 3.2=edge 4.2=1 5.2=0x0001 6.2=2 7.2=2 8.2=1"});
}

TEST_F(EgressEthernetProfileTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 1);
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.3=6"});
}

} // namespace

} // namespace ethernet_profile_form_test
