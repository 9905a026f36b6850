// The IGMP and MLD static group windows against kswsim with the switch's
// data: a group added with its member ports in one write, its address
// checked first; Set rewriting the selected group's ports and refusing to
// close until written; Delete writing the selected group's row status alone,
// whatever is typed over its keys.
#include <gtest/gtest.h>

#include <string>

#include "MulticastWindowTest.h"
#include "PageFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/SnoopingStaticGroupForm.h"
#include "vcl/Testing.h"

namespace snooping_static_group_form_test {

using namespace mcasttest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

struct Family {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
    // The second row's keys as shown and as an instance.
    const char* secondAddress;
    std::string second;
    // A new group's address as typed and its instance on VLAN 30.
    const char* newAddress;
    std::string added;
    // Addresses refused, and the window's own message after the check's.
    std::vector<std::string> refused;
    const char* checkMessage;
    const char* invalidMessage;
    const char* missingMessage;
    // The second row's ports with port 9 ticked as well.
    std::string secondPortsAndNine;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

const std::string V6Second = "255.14.0.0.0.0.0.0.0.0.0.0.0.16.0.1";

const Family Families[] = {
    {"IGMP",
     &IGMPStaticGroups,
     "1.3.6.1.4.1.64223.12.73.3.1.2.1.",
     "239.1.1.1",
     "10.239.1.1.1",
     "224.1.1.1",
     "30.224.1.1.1",
     {"10.00.1.1", "192.168.100.1011", "224.1.1", "224.1.1.256"},
     "Please input a valid IP",
     "IP Address in not valid.",
     "Multicast Group IP Address need to input.",
     Ports({3, 5, 9})},
    {"MLD",
     &MLDStaticGroups,
     "1.3.6.1.4.1.64223.12.73.3.2.2.1.",
     "FF0E0000000000000000000000100001",
     "10." + V6Second,
     "ff0e0000000000000000000000300001",
     "30.255.14.0.0.0.0.0.0.0.0.0.0.0.48.0.1",
     {"ff0e000000000000000000000030000", "ff0e:0000000000000000000000300001"},
     "Invalid Ipv6 Address value",
     "IPv6 Address in not valid.",
     "Group IPv6 Address need to input.",
     Ports({4, 9})},
};

class StaticGroupTest : public MulticastWindowTest<TSnoopingStaticGroupForm, PortListTableDescriptor>,
                        public ::testing::WithParamInterface<Family> {
protected:
    explicit StaticGroupTest(const std::string& extra = "") : MulticastWindowTest(GetParam().descriptor, extra) {}
    Texts Written() const { return MulticastWindowTest::Written(GetParam().entry); }
};

TEST_P(StaticGroupTest, ASelectedGroupShowsItsKeysFixedAndItsPorts) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_EQ(form->KeyEdit(1)->Text(), GetParam().secondAddress);
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    EXPECT_TRUE(form->KeyEdit(1)->ReadOnly());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "StaticGroupForm")));
}

TEST_P(StaticGroupTest, AddCreatesTheGroupWithItsPortsInOneWrite) {
    typeText(form->KeyEdit(0), "30");
    typeText(form->KeyEdit(1), GetParam().newAddress);
    Box(0, 3)->SetChecked(true);
    Box(0, 4)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2." + GetParam().added + "=" + Ports({3, 4}) + " 100." + GetParam().added + "=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

// An IPv4 group typed with a leading zero names the same group.
using LeadingZeroStaticGroupTest = StaticGroupTest;

TEST_P(LeadingZeroStaticGroupTest, AnAddressWithALeadingZeroIsTaken) {
    typeText(form->KeyEdit(0), "30");
    typeText(form->KeyEdit(1), "224.01.1.1");
    Box(0, 3)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2." + GetParam().added + "=" + Ports({3}) + " 100." + GetParam().added + "=4"});
}

INSTANTIATE_TEST_SUITE_P(IGMP, LeadingZeroStaticGroupTest, ::testing::Values(Families[0]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(StaticGroupTest, AddChecksTheKeysFirst) {
    struct Case {
        std::string vlan;
        std::string address;
        std::vector<std::string> messages;
    };
    std::vector<Case> cases = {
        {"", GetParam().newAddress, {"Multicast VLAN ID need to input."}},
        {"30", "", {GetParam().missingMessage}},
    };
    for (const std::string& address : GetParam().refused)
        cases.push_back({"30", address, {GetParam().checkMessage, GetParam().invalidMessage}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        typeOver(form->KeyEdit(0), c.vlan);
        typeOver(form->KeyEdit(1), c.address);
        MessageBoxResponder boxes;
        for (const std::string& message : c.messages)
            boxes.expect(message);
        form->AddBtnClick(nullptr);
    }
    EXPECT_TRUE(Written().empty());
}

TEST_P(StaticGroupTest, SetRewritesTheSelectedGroupsPorts) {
    selectItem(form->ListView1, 1);
    Box(0, 9)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string second = GetParam().second;
    EXPECT_EQ(Written(), Texts{"2." + second + "=" + GetParam().secondPortsAndNine + " 100." + second + "=1"});
}

TEST_P(StaticGroupTest, DeleteWritesTheSelectedGroupsStatusAlone) {
    selectItem(form->ListView1, 1);
    typeText(form->KeyEdit(0), "20");
    typeText(form->KeyEdit(1), GetParam().newAddress);
    {
        MessageBoxResponder boxes;
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"100." + GetParam().second + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
    EXPECT_EQ(form->Counter->Caption(), "2");
}

TEST_P(StaticGroupTest, ASilentAgentLeavesTheWindowClosable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Member Ports: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what "
                 "it holds now.");
    selectItem(form->ListView1, 0);
    Box(0, 9)->SetChecked(!Box(0, 9)->Checked());
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Member Ports: the switch did not answer "), std::string::npos) << Panel();
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(form->CloseQuery());
}

INSTANTIATE_TEST_SUITE_P(Families, StaticGroupTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch gives the second group no row status.
class StatuslessStaticGroupTest : public StaticGroupTest {
protected:
    StatuslessStaticGroupTest()
        : StaticGroupTest("fault absent@" + GetParam().entry + "100." + GetParam().second + "\n") {}
};

// Set writes the ports the user changed, never a row status the switch
// never gave with them: "active" is nobody's value there.
TEST_P(StatuslessStaticGroupTest, SetWritesThePortsWithoutAStatusTheSwitchNeverGave) {
    selectItem(form->ListView1, 1);
    Box(0, 9)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string second = GetParam().second;
    EXPECT_EQ(Written(), Texts{"2." + second + "=" + GetParam().secondPortsAndNine});
}

INSTANTIATE_TEST_SUITE_P(Families, StatuslessStaticGroupTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// The ports are written once the test lets the SET be answered: until the
// write has ended the window is not ready, and closing it is refused.
class SlowStaticGroupTest : public StaticGroupTest {
protected:
    SlowStaticGroupTest() : StaticGroupTest("fault sethold@" + GetParam().entry + "2\n") {}
};

TEST_P(SlowStaticGroupTest, SetKeepsTheWindowBusyUntilWritten) {
    selectItem(form->ListView1, 0);
    Box(0, 9)->SetChecked(!Box(0, 9)->Checked());
    agent.Hold();
    click(form->SetBtn);
    EXPECT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_TRUE(form->CloseQuery());
}

INSTANTIATE_TEST_SUITE_P(Families, SlowStaticGroupTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace snooping_static_group_form_test
