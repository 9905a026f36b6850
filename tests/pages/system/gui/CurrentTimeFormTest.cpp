// The current time window against kswsim with the System data: the clock's
// capacities shown as names by the shared BITS reading, Set writing the
// clock alone, an empty clock refused, and a failed read or write shown in
// the status line with the window still usable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "StatusTexts.h"
#include "SystemAgent.h"
#include "WindowFixture.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/system/CurrentTimeForm.h"

namespace current_time_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* Clock = "1.3.6.1.4.1.64223.12.10.2.0";

using Texts = std::vector<std::string>;

class CurrentTimeFormTest : public WindowFixture<TCurrentTimeForm> {
protected:
    explicit CurrentTimeFormTest(const std::string& extra = "") : WindowFixture(SystemData(extra)) {}
};

TEST_F(CurrentTimeFormTest, ShowsTheCapacitiesTheClockAndTheResetRule) {
    EXPECT_EQ(form->timecapacityEdit->Caption(), " systemTime,SNTP,SummerTime,realTimeClock");
    EXPECT_EQ(form->currentclockEdit->Text(), "2026-12-8,10:5:24.0,+1:0");
    EXPECT_EQ(form->cbxReset->Text(), "false");
    EXPECT_FALSE(form->cbxReset->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("CurrentTimeForm")));
}

// The capacities are bits from the most significant bit of the first octet
// on, whatever the value's length; names are joined without a leading comma.
TEST_F(CurrentTimeFormTest, CapacityNamesFollowTheBitsOfTheValue) {
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"F0", " systemTime,SNTP,SummerTime,realTimeClock"},   {"40", " SNTP"}, {"30", " SummerTime,realTimeClock"},
        {"F000", " systemTime,SNTP,SummerTime,realTimeClock"}, {"00F0", " "},   {"00", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        typeOver(form->tempText, c.value);
        form->ShowTimeCapacity();
        EXPECT_EQ(form->timecapacityEdit->Caption(), c.shown);
    }
}

TEST_F(CurrentTimeFormTest, SetWritesTheClockAlone) {
    typeOver(form->currentclockEdit, "");
    typeText(form->currentclockEdit, "2027-1-2,3:04:05.0");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, ""), Texts{std::string(Clock) + "=0x07EB0102030405002B0000"}) << "2027-1-2,3:04:05.0,+0:0";
    EXPECT_EQ(agent.Count("get"), 1) << "the window is not read again after a Set";
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
}

// The clock typed back as the window shows it keeps its zone; a text that
// names no real moment is refused before anything is sent.
TEST_F(CurrentTimeFormTest, TheClockAsShownGoesBackWholeAndNoMomentIsSent) {
    const std::string shown = form->currentclockEdit->Text();
    typeOver(form->currentclockEdit, "");
    typeText(form->currentclockEdit, shown);
    EXPECT_EQ(form->currentclockEdit->Text(), shown);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, ""), Texts{std::string(Clock) + "=0x07EA0C080A0518002B0100"});
    for (const char* typed : {"abc", "2027-13-2,3:04:05.0", "2027-1-2,25:04:05.0", "2027-2-30,3:04:05.0"}) {
        typeOver(form->currentclockEdit, "");
        typeText(form->currentclockEdit, typed);
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        EXPECT_NE(Panel().find("Bad value of the associated SNMP variable's (partial) data!"), std::string::npos)
            << typed << ": " << Panel();
    }
    EXPECT_EQ(agent.Count("set"), 1);
}

TEST_F(CurrentTimeFormTest, AnEmptyClockIsRefusedBeforeSending) {
    typeOver(form->currentclockEdit, "");
    {
        MessageBoxResponder boxes;
        boxes.expect("The Current Edit should not be empty!");
        click(form->SetButton);
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

class FailingCurrentTimeTest : public CurrentTimeFormTest {
protected:
    FailingCurrentTimeTest() : CurrentTimeFormTest(std::string("fault error:genErr@") + Clock + "\n") {}
};

// A failed read, a refused write and a silent agent each say so; the window
// stays usable and closes.
TEST_F(FailingCurrentTimeTest, FailuresAreShownAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Current clock not written: (SNMP) Cannot perform operation, General Error!");
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadGeneralError);
    EXPECT_NE(Panel().find("General Error"), std::string::npos) << Panel();
    typeText(form->currentclockEdit, "2027-1-2,3:04:05.0");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Current clock not written: "), std::string::npos) << Panel();
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

// The clock over SNMPv3, a user with keys for authentication and privacy:
// read and written as over v2c; a wrong password is said as such.
class V3CurrentTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        guitest::UseV3User();
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    void Open() {
        form = std::make_unique<TCurrentTimeForm>(nullptr);
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }

    PageAgent agent{SystemData(), guitest::V3UserArguments};
    std::unique_ptr<TCurrentTimeForm> form;
};

TEST_F(V3CurrentTimeTest, TheClockIsReadAndWrittenAsOverV2c) {
    Open();
    EXPECT_EQ(form->timecapacityEdit->Caption(), " systemTime,SNTP,SummerTime,realTimeClock");
    EXPECT_EQ(form->currentclockEdit->Text(), "2026-12-8,10:5:24.0,+1:0");
    typeOver(form->currentclockEdit, "2027-1-2,3:04:05.0");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, ""), Texts{std::string(Clock) + "=0x07EB0102030405002B0000"});
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
}

TEST_F(V3CurrentTimeTest, AWrongPasswordIsSaidAsSuch) {
    DeviceSettings.AuthPassword = "not-the-password";
    DeviceSettings.Timeout = 30;
    Open();
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->currentclockEdit->Text(), "");
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace current_time_form_test
