// The IPv6 profile windows against kswsim with the ACL data: the masks and
// port masks take hexadecimal digits only, Add writes the class and flow
// label always and the protocol's fields when enabled, Delete writes the
// row status alone; over SNMPv3 the same as over v2c.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProfileWindowTest.h"
#include "ShownWindow.h"
#include "framework/MxDeviceSettings.h"

namespace ipv6_profile_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Ingress = "1.3.6.1.4.1.64223.12.9.2.4.1.";
constexpr const char* Egress = "1.3.6.1.4.1.64223.12.89.2.3.1.";

// Ingress columns: 1 class, 2 flow label, 3 mask state, 4 source,
// 5 destination, 6 row status, 9 name, 10 protocol type, 11 TCP, 12 UDP,
// 13 and 14 port masks, 15 ICMP.
class IPv6ProfileTest : public ProfileWindowTest {
protected:
    IPv6ProfileTest() : ProfileWindowTest(IPv6Profile, Ingress) {}
};

TEST_F(IPv6ProfileTest, AddWritesClassFlowLabelAndTheEnabledProtocolFields) {
    EXPECT_EQ(Rows(), 1);
    Type(0, "2");
    Type(9, "v6-tcp");
    Choose(3, 1);
    Type(5, "FFFFFFFFFFFFFFFFFFFFFFFF00000000");
    Choose(10, 1);
    Choose(11, 3);
    Type(13, "FF00");
    Type(14, "00FF");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.2=2 3.2=2 4.2=2 6.2=0xFFFFFFFFFFFFFFFFFFFFFFFF00000000 7.2=4 10.2=v6-tcp 11.2=2 "
                               "12.2=4 14.2=0xFF00 15.2=0x00FF"});
    EXPECT_EQ(Rows(), 2);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(5)->Text(), "FFFFFFFFFFFFFFFFFFFFFFFF00000000");
    EXPECT_TRUE(Enabled(13) && Enabled(14));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IPv6ProfileForm")));
}

// A mask that is not hexadecimal never reaches the agent.
TEST_F(IPv6ProfileTest, MasksTakeHexadecimalDigitsOnly) {
    Choose(3, 3);
    Choose(10, 2);
    Choose(12, 3);
    for (int column : {4, 5, 13, 14}) {
        SCOPED_TRACE(column);
        typeText(form->Edit(column), "G");
        EXPECT_EQ(form->Edit(column)->Text(), "");
    }
}

TEST_F(IPv6ProfileTest, ChecksAndDuplicatesStopTheAdd) {
    struct Case {
        const char* id;
        const char* name;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {"", "v6", "IPv6 Mask ID must be set.", 0},
        {"2", "", "IPv6 Mask Name must be set.", 9},
        {"3", "v6", "There is already a record with the same Profile ID. Please modify it.", 0},
        {"2", "v6-icmp", "There is already a record with the same Profile Name. Please modify it.", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form->BT_Get);
        ASSERT_TRUE(WaitReady());
        Type(0, c.id);
        Type(9, c.name);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddBtn);
        EXPECT_EQ(form->ActiveControl(), form->Control(c.focus));
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(IPv6ProfileTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 0);
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"7.3=6"});
}

// The ingress window over SNMPv3, a user with keys for authentication and
// privacy: read, added to and deleted from as over v2c; a wrong password is
// said as such.
class V3IPv6ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        UseV3User();
    }
    void TearDown() override { form.reset(); }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, ReplyLimitMs);
    }
    void Open() {
        form = std::make_unique<TAclProfileForm>(nullptr, &IPv6Profile);
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }

    PageAgent agent{AclData(), V3UserArguments};
    std::unique_ptr<TAclProfileForm> form;
};

TEST_F(V3IPv6ProfileTest, ProfilesAreReadAddedAndDeletedAsOverV2c) {
    Open();
    ASSERT_EQ(Rows(), 1);
    typeText(form->Edit(0), "2");
    typeText(form->Edit(9), "v6-v3");
    selectItem(form->Choice(10), 3);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 2);
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->Edit(9)->Text(), "v6-v3");
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Ingress), (Texts{"2.2=2 3.2=2 7.2=4 10.2=v6-v3 11.2=4", "7.2=6"}));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

TEST_F(V3IPv6ProfileTest, AWrongPasswordIsSaidAsSuch) {
    DeviceSettings.AuthPassword = "not-the-password";
    DeviceSettings.Timeout = 30;
    Open();
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(form->CloseQuery());
}

// Egress columns: 1 row status, 2 name, 3 class, 4 mask state, 5 source,
// 6 destination, 7 protocol type, 8 ICMP, 9 TCP, 10 UDP, 11 and 12 port masks.
class EgressIPv6ProfileTest : public ProfileWindowTest {
protected:
    EgressIPv6ProfileTest() : ProfileWindowTest(EgressIPv6Profile, Egress) {}
};

TEST_F(EgressIPv6ProfileTest, AddWritesTheRowStatusFirstAndTheIcmpOption) {
    EXPECT_EQ(Rows(), 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("IPv6 Profile ID must be set.");
        click(form->AddBtn);
    }
    Type(0, "2");
    Type(2, "v6-icmp");
    Choose(7, 3);
    Choose(8, 3);
    Choose(9, 2);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.2=4 3.2=v6-icmp 4.2=2 8.2=4 9.2=4"});
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressIPv6ProfileForm")));
}

} // namespace

} // namespace ipv6_profile_form_test
