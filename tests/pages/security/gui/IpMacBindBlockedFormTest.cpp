// The IP-MAC-port binding blocked table against kswsim with the Security
// data: the blocked hosts read, and each released by a Delete that asks
// nothing and writes the row status destroy alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SecurityWindowTest.h"
#include "StatusTexts.h"
#include "pages/security/IpMacBindBlockedForm.h"
#include "tests/gui/PageFixture.h"

namespace ip_mac_bind_blocked_form_test {

namespace {

using namespace vcl::testing;

class BlockedTableTest : public securitytest::WindowTest<TIpMacBindBlockedForm> {
protected:
    BlockedTableTest() : WindowTest("1.3.6.1.4.1.64223.12.23.4.2.1") {}
};

TEST_F(BlockedTableTest, DeleteReleasesEachHostUntilNoneIsLeft) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_EQ(form->ListView1->Columns()->Items(4)->Caption(), " Row Status");
    EXPECT_FALSE(form->AddBtn->Visible());
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    form->Show();
    // The list ends above the status line.
    EXPECT_LE(form->ListView1->Top() + form->ListView1->Height(), form->StatusBar1->Top());
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("BindingBlocked")));
    // Rows by VLAN: 1, 10, 20.
    for (const char* instance : {"1.0.13.75.96.25.162", "10.0.160.201.68.122.1", "20.60.82.130.93.16.238"}) {
        Select(0);
        EXPECT_TRUE(form->DeleteBtn->Enabled());
        click(form->DeleteBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Sets().back(), std::string("7.") + instance + "=6");
    }
    EXPECT_EQ(Sets().size(), 3u);
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(form->Counter->Caption(), "0");
    EXPECT_FALSE(form->DeleteBtn->Enabled());
}

// An agent that never answers.
class SilentBlockedTableTest : public securitytest::WindowTest<TIpMacBindBlockedForm> {
protected:
    SilentBlockedTableTest() : WindowTest("1.3.6.1.4.1.64223.12.23.4.2.1", "fault drop:1\n") {}
};

TEST_F(SilentBlockedTableTest, TheWindowSaysSoAndStaysClosable) {
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace ip_mac_bind_blocked_form_test
