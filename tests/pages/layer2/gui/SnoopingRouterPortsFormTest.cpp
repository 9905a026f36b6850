// The IGMP and MLD router ports windows against kswsim with the switch's
// data: the dynamic ports of a VLAN shown and never written, Set writing the
// static and forbidden ports of the selected VLAN in one SET, Refresh reading
// again on both, and a refused write named in the status line.
#include <gtest/gtest.h>

#include <string>

#include "MulticastWindowTest.h"
#include "PageFixture.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/SnoopingRouterPortsForm.h"
#include "vcl/Testing.h"

namespace snooping_router_ports_form_test {

using namespace mcasttest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr int Static = 0;
constexpr int Forbidden = 1;
constexpr int Dynamic = 2;

struct Family {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

const Family Families[] = {
    {"IGMP", &IGMPRouterPorts, "1.3.6.1.4.1.64223.12.73.3.1.4.1."},
    {"MLD", &MLDRouterPorts, "1.3.6.1.4.1.64223.12.73.3.2.4.1."},
};

class RouterPortsTest : public MulticastWindowTest<TSnoopingRouterPortsForm, PortListTableDescriptor>,
                        public ::testing::WithParamInterface<Family> {
protected:
    explicit RouterPortsTest(const std::string& extra = "") : MulticastWindowTest(GetParam().descriptor, extra) {}
    Texts Written() const { return MulticastWindowTest::Written(GetParam().entry); }
    int Reads() const { return agent.Count("get") + agent.Count("get-next") + agent.Count("get-bulk"); }
};

TEST_P(RouterPortsTest, ASelectedVlanShowsItsPortsTheDynamicOnesFixed) {
    EXPECT_EQ(Rows(), 4);
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Visible());
    EXPECT_FALSE(form->DeleteBtn->Visible());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    EXPECT_TRUE(Box(Static, 1)->Checked());
    EXPECT_FALSE(Box(Dynamic, 2)->Checked());
    EXPECT_TRUE(Box(Dynamic, 25)->Checked());
    EXPECT_FALSE(Box(Forbidden, 1)->Checked());
    EXPECT_TRUE(Box(Static, 4)->Enabled());
    EXPECT_TRUE(Box(Forbidden, 4)->Enabled());
    EXPECT_FALSE(Box(Dynamic, 4)->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_EQ(form->PageControl1->Pages(0)->Caption(), "Static Ports");
    EXPECT_EQ(form->PageControl1->Pages(1)->Caption(), "Forbidden Ports");
    EXPECT_EQ(form->PageControl1->Pages(2)->Caption(), "Dynamic Ports");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "RouterPortsForm")));
}

TEST_P(RouterPortsTest, SetWritesTheStaticAndForbiddenPortsOfTheSelectedVlan) {
    selectItem(form->ListView1, 1);
    Box(Static, 7)->SetChecked(true);
    Box(Forbidden, 9)->SetChecked(false);
    Box(Forbidden, 10)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"5.10=" + Ports({5, 6, 7}) + " 15.10=" + Ports({10})});
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(Box(Static, 7)->Checked());
    EXPECT_FALSE(Box(Forbidden, 9)->Checked());
}

TEST_P(RouterPortsTest, SetWithoutASelectedVlanDoesNothing) {
    form->SetBtnClick(nullptr);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
}

// Both windows read their table again on Refresh.
TEST_P(RouterPortsTest, RefreshReadsTheTableAgain) {
    const int before = Reads();
    selectItem(form->ListView1, 2);
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(Reads(), before);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(form->Counter->Caption(), "4");
}

INSTANTIATE_TEST_SUITE_P(Families, RouterPortsTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// The agent refuses VLAN 20's forbidden ports.
class RefusingRouterPortsTest : public RouterPortsTest {
protected:
    RefusingRouterPortsTest() : RouterPortsTest("fault error:wrongValue@" + GetParam().entry + "15.20\n") {}
};

TEST_P(RefusingRouterPortsTest, ARefusedSetIsNamedAndLeavesTheWindowUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Router Ports not written: (SNMP) Cannot create/set variable, Wrong Value!");
    selectItem(form->ListView1, 2);
    Box(Forbidden, 4)->SetChecked(!Box(Forbidden, 4)->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Router Ports not written: "), std::string::npos) << Panel();
    EXPECT_TRUE(form->RefreshBtn->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

INSTANTIATE_TEST_SUITE_P(Families, RefusingRouterPortsTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// While the agent holds, the replies about the static router ports after
// the first wait for the test, so that a read is still out.
class SlowRouterPortsTest : public RouterPortsTest {
protected:
    SlowRouterPortsTest() : RouterPortsTest("fault hold:1@" + GetParam().entry + "5\n") {}
};

// While the list is read, Set says so and writes nothing and the window
// refuses to close until Stop has ended the read.
TEST_P(SlowRouterPortsTest, AReadRefusesSetAndClosingUntilStopped) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0 || form->Readiness->DataComplete(); }));
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the read is no longer out";
    selectItem(form->ListView1, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        form->SetBtn->Click();
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    click(form->StopBtn);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Panel().rfind("Get: Stop, SNMP Request is not active.", 0), 0u) << Panel();
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(Written().empty());
}

INSTANTIATE_TEST_SUITE_P(Families, SlowRouterPortsTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace snooping_router_ports_form_test
