// The static filtering and forwarding windows against kswsim with the
// switch's data: entries added only with their keys (and a port for a
// unicast entry), deleted
// after a question with the agent's "invalid", ports set only for a
// selected row, and the learnt groups shown without a way to write them.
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
#include "pages/layer2/MulticastFilterInformationForm.h"
#include "pages/layer2/MulticastForwardingInformationForm.h"
#include "pages/layer2/TpGroupDestinationForwardedForm.h"
#include "pages/layer2/UnicastFilterInformationForm.h"

namespace filtering_forms_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* NoPort = "Please select a port to config,be sure the VLAN contains the port.";

template <class Window> class FilteringWindowTest : public SwitchWindowTest<Window> {
protected:
    using SwitchWindowTest<Window>::SwitchWindowTest;
    Texts Written(const std::string& entry) const { return Sets(this->agent, entry); }
    void Keys(const char* vlan, const char* mac) {
        typeText(this->form->KeyEdit(0), vlan);
        typeText(this->form->KeyEdit(1), mac);
    }
};

using UnicastFilterTest = FilteringWindowTest<TUnicastFilterInformationForm>;
constexpr const char* Unicast = "1.3.6.1.2.1.17.7.1.3.1.1.";

TEST_F(UnicastFilterTest, AddWritesTheAllowedPortsAndPermanent) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(form->SetBtn->Visible());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("UnicastFilterInformationForm")));
    Keys("30", "001B7A431004");
    Box(0, 7)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Unicast), Texts{"3.30.0.27.122.67.16.4.0=" + Ports({7}) + " 4.30.0.27.122.67.16.4.0=3"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

TEST_F(UnicastFilterTest, AddWithoutAPortSaysSo) {
    Keys("30", "001B7A431004");
    MessageBoxResponder boxes;
    boxes.expect(NoPort);
    click(form->AddBtn);
    EXPECT_TRUE(Written(Unicast).empty());
}

TEST_F(UnicastFilterTest, DeleteAsksAndWritesInvalid) {
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->KeyEdit(1)->ReadOnly());
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?", mrOk);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Unicast), Texts{"4.10.0.27.122.67.16.2.0=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

// The rows are read slowly.
class SlowUnicastFilterTest : public UnicastFilterTest {
protected:
    SlowUnicastFilterTest() : UnicastFilterTest(std::string("fault delay:100@") + Unicast + "3\n") {}
};

// During a read Add first asks for the keys, and only then refuses to write.
TEST_F(SlowUnicastFilterTest, AddDuringAReadAsksForTheKeysFirst) {
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input VLAN ID and MAC Address.");
        click(form->AddBtn);
    }
    Keys("30", "001B7A431004");
    Box(0, 7)->SetChecked(true);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete.");
        click(form->AddBtn);
    }
    ASSERT_TRUE(WaitReady());
    agent.Settle();
    EXPECT_TRUE(Written(Unicast).empty());
}

// A VLAN ID typed with leading zeros is the number: the entry is added at
// its own instance.
TEST_F(UnicastFilterTest, AVlanIdWithLeadingZerosIsAddedAtItsNumber) {
    Keys("0030", "001B7A431004");
    Box(0, 7)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Unicast), Texts{"3.30.0.27.122.67.16.4.0=" + Ports({7}) + " 4.30.0.27.122.67.16.4.0=3"});
}

// A selected entry shows its allowed ports; no button writes them (the
// window has no Set), so they take no tick that would be lost.
TEST_F(UnicastFilterTest, ASelectedEntrysPortsTakeNoTicks) {
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(Box(0, 1)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("UnicastFilterSelectedEntry")));
    EXPECT_TRUE(drawnDisabled(Box(0, 3)));
    EXPECT_FALSE(Box(0, 3)->Enabled());
    clickBelowRows(form->ListView1);
    EXPECT_TRUE(Box(0, 3)->Enabled());
}

// The switch holds an entry of VLAN 30 learnt on receive port 7.
class ReceivePortUnicastFilterTest : public UnicastFilterTest {
protected:
    ReceivePortUnicastFilterTest()
        : UnicastFilterTest(std::string(Unicast) + "3.30.0.27.122.67.16.9.7 OctetString 0x" + Ports({4}) + "\n" +
                            Unicast + "4.30.0.27.122.67.16.9.7 Integer 3\n") {}
};

// Delete removes the entry at its own receive port.
TEST_F(ReceivePortUnicastFilterTest, DeleteWritesAtTheEntrysReceivePort) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->KeyEdit(1)->Text(), "001B7A431009");
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?", mrOk);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Unicast), Texts{"4.30.0.27.122.67.16.9.7=2"});
    EXPECT_EQ(Rows(), 3);
}

using MulticastFilterTest = FilteringWindowTest<TMulticastFilterInformationForm>;
constexpr const char* Multicast = "1.3.6.1.2.1.17.7.1.3.2.1.";

// An Add checks its keys, which name the entry; it needs no port.
TEST_F(MulticastFilterTest, AddChecksItsKeys) {
    struct Case {
        const char* vlan;
        const char* mac;
        const char* message;
    };
    const Case cases[] = {
        {"", "01005E010104", "Please input VLAN ID and MAC Address."},
        {"30", "01005E", "Please enter a valid MAC address!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        form->KeyEdit(0)->Clear();
        form->KeyEdit(1)->Clear();
        Keys(c.vlan, c.mac);
        Box(0, 5)->SetChecked(true);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        form->AddBtnClick(nullptr);
    }
    EXPECT_TRUE(Written(Multicast).empty());
}

TEST_F(MulticastFilterTest, AddWithoutAPortCreatesTheEntryWithoutPorts) {
    Keys("30", "01005E010104");
    MessageBoxResponder boxes;
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Multicast), Texts{"3.30.1.0.94.1.1.4.0=" + Ports({}) + " 5.30.1.0.94.1.1.4.0=3"});
}

TEST_F(MulticastFilterTest, SetWritesTheSelectedEntrysEgressPortsAlone) {
    form->SetBtnClick(nullptr);
    EXPECT_TRUE(Written(Multicast).empty());
    selectItem(form->ListView1, 1);
    Box(0, 5)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Multicast), Texts{"3.10.1.0.94.1.1.2.0=" + Ports({3, 4, 5})});
}

using MulticastForwardingTest = FilteringWindowTest<TMulticastForwardingInformationForm>;
constexpr const char* Forwarding = "1.3.6.1.2.1.17.7.1.2.4.1.";

// Without a selected VLAN there is nothing to write (VLAN 0 least of all).
TEST_F(MulticastForwardingTest, SetWritesTheSelectedVlansStaticAndForbiddenPorts) {
    form->SetBtnClick(nullptr);
    EXPECT_TRUE(Written(Forwarding).empty());
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(Box(0, 25)->Checked());
    EXPECT_FALSE(Box(0, 25)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MulticastForwardingInformationForm")));
    Box(2, 6)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Forwarding), Texts{"3.10=" + Ports({6})}) << "the static ports left as read";
}

// The agent keeps its answers to SETs of the static ports while the test looks.
class HeldForwardingSetTest : public MulticastForwardingTest {
protected:
    HeldForwardingSetTest() : MulticastForwardingTest("fault sethold@1.3.6.1.2.1.17.7.1.2.4.1.2\n") {}
};

// With no read between two Sets, the second starts from what the first
// sent: VLAN 1 shown again while its first Set is out shows the static port
// ticked then, and the second Set keeps it.
TEST_F(HeldForwardingSetTest, ASecondSetKeepsThePortsTheFirstSent) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->ListView1->Selected()->Caption(), "1");
    Box(1, 5)->SetChecked(true);
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    selectItem(form->ListView1, 1);
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(Box(1, 5)->Checked());
    Box(2, 6)->SetChecked(true);
    agent.ReleaseAfter(LateReply);
    click(form->SetBtn);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    // The static ports the first Set sent are listed, and the second leaves them out.
    EXPECT_EQ(Written(Forwarding), (Texts{"2.1=" + Ports({1, 2, 5}), "3.1=" + Ports({6, 28})}));
}

// Close while the Set is out waits for its answer and closes, without a word.
TEST_F(HeldForwardingSetTest, ClosingWhileASetIsOutWaitsForItAndCloses) {
    selectItem(form->ListView1, 0);
    Box(1, 5)->SetChecked(true);
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    {
        MessageBoxResponder boxes;
        click(form->CloseBtn);
    }
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
    EXPECT_EQ(Written(Forwarding), Texts{"2.1=" + Ports({1, 2, 5})});
}

using TpGroupTest = FilteringWindowTest<TTpGroupDestinationForwardedForm>;

TEST_F(TpGroupTest, ShowsTheLearntGroupsAndWritesNothing) {
    EXPECT_EQ(Rows(), 3);
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(Box(0, 1)->Checked());
    EXPECT_FALSE(Box(0, 1)->Enabled());
    EXPECT_TRUE(Box(1, 25)->Checked());
    for (TButton* button : {form->AddBtn, form->SetBtn, form->DeleteBtn})
        EXPECT_FALSE(button->Visible());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TpGroupDestinationForwardedForm")));
    EXPECT_TRUE(agent.Requests("set").empty());
}

// The switch holds an entry of filtering database 5000, beyond any VLAN ID
// the edit takes, on receive port 3.
class FarFilteringDatabaseTest : public MulticastFilterTest {
protected:
    FarFilteringDatabaseTest()
        : MulticastFilterTest("1.3.6.1.2.1.17.7.1.3.2.1.3.5000.1.0.94.1.1.9.3 OctetString 0x" + Ports({4}) +
                              "\n1.3.6.1.2.1.17.7.1.3.2.1.5.5000.1.0.94.1.1.9.3 Integer 3\n") {}
};

// Its key is shown as held and the entry is written at its own instance:
// its ports set, then the entry deleted.
TEST_F(FarFilteringDatabaseTest, AnEntryBeyondTheEditsRangeIsSetAndDeletedAtItsInstance) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "5000");
    EXPECT_TRUE(Box(0, 4)->Checked());
    Box(0, 6)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, 3);
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?", mrOk);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(Multicast), (Texts{"3.5000.1.0.94.1.1.9.3=" + Ports({4, 6}), "5.5000.1.0.94.1.1.9.3=2"}))
        << Panel();
    EXPECT_EQ(Rows(), 3);
}

} // namespace

} // namespace filtering_forms_test
