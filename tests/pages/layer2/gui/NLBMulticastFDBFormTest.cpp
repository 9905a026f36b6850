// The NLB forwarding window against kswsim with the switch's data: an entry
// created by VLAN and a MAC address of twelve hex digits without ports, its
// ports written by Set, Delete without a question.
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
#include "pages/layer2/NLBMulticastFDBForm.h"

namespace nlb_multicast_fdb_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.77.3.2.1.";
// VLAN 20, MAC 02BF0A001402 as an instance.
constexpr const char* Second = "20.2.191.10.0.20.2";

using Texts = std::vector<std::string>;

class NLBMulticastFDBFormTest : public SwitchWindowTest<TNLBMulticastFDBForm> {
protected:
    explicit NLBMulticastFDBFormTest(const std::string& extra = "") : SwitchWindowTest(extra) {}
    TCheckBox* Box(int port) const { return SwitchWindowTest::Box(0, port); }
    Texts Written() const { return Sets(agent, Entry); }
};

TEST_F(NLBMulticastFDBFormTest, ASelectedEntryShowsItsKeysAndPorts) {
    EXPECT_EQ(Rows(), 3);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_EQ(form->KeyEdit(1)->Text(), "02BF0A000A01");
    EXPECT_FALSE(form->KeyEdit(1)->Enabled());
    EXPECT_TRUE(Box(3)->Checked());
    EXPECT_FALSE(Box(5)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("NLBMulticastFDBForm")));
}

TEST_F(NLBMulticastFDBFormTest, AddCreatesTheEntryWithoutPorts) {
    typeText(form->KeyEdit(0), "30");
    typeText(form->KeyEdit(1), "02bf0a001e01");
    Box(7)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.30.2.191.10.0.30.1=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

// A MAC address is twelve hex digits; a shorter one would address another
// entry than the one typed.
TEST_F(NLBMulticastFDBFormTest, AddChecksTheKeysFirst) {
    struct Case {
        const char* vlan;
        const char* mac;
        const char* message;
    };
    const Case cases[] = {
        {"30", "", "Please input VLAN ID and MAC Address."},
        {"", "02BF0A001E01", "Please input VLAN ID and MAC Address."},
        {"30", "02BF0A", "Please enter a valid MAC address!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        form->KeyEdit(0)->Clear();
        form->KeyEdit(1)->Clear();
        typeText(form->KeyEdit(0), c.vlan);
        typeText(form->KeyEdit(1), c.mac);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        form->AddBtnClick(nullptr);
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(NLBMulticastFDBFormTest, SetWritesTheSelectedEntrysPorts) {
    selectItem(form->ListView1, 2);
    Box(11)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3." + std::string(Second) + "=" + Ports({9, 10, 11, 66})})
        << "the row status left as read";
}

TEST_F(NLBMulticastFDBFormTest, DeleteWritesTheRowStatusAloneWithoutAQuestion) {
    selectItem(form->ListView1, 2);
    MessageBoxResponder boxes;
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4." + std::string(Second) + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

// An agent that sends a port list only as far as its last port: the entry
// of VLAN 30 holds ports 3 and 4 in one octet.
class ShortPortListTest : public NLBMulticastFDBFormTest {
protected:
    ShortPortListTest()
        : NLBMulticastFDBFormTest("1.3.6.1.4.1.64223.12.77.3.2.1.3.30.2.191.10.0.30.1 OctetString 0x30\n"
                                  "1.3.6.1.4.1.64223.12.77.3.2.1.4.30.2.191.10.0.30.1 Integer 1\n") {}
    std::vector<int> Ticked() const {
        std::vector<int> ports;
        for (int port = 1; port <= 768; ++port)
            if (Box(port)->Checked())
                ports.push_back(port);
        return ports;
    }
};

// Left as read, the short list is not written again at its full length.
TEST_F(ShortPortListTest, AShortPortListShowsItsPortsAloneAndSetLeavesItAsHeld) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 2);
    EXPECT_EQ(Ticked(), (std::vector<int>{9, 10, 66}));
    selectItem(form->ListView1, 3);
    EXPECT_EQ(Ticked(), (std::vector<int>{3, 4})) << "no port of the entry selected before";
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->KeyEdit(0)->Enabled()) << "the selection's own state";
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{});
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

} // namespace

} // namespace nlb_multicast_fdb_form_test
