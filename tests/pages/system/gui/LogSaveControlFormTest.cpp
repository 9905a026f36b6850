// The log save window against kswsim with the System data: the method
// decides whether the interval is edited and written, a Set without a
// method is refused, and the values are read again after a write.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "StatusTexts.h"
#include "SystemAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/system/LogSaveControlForm.h"

namespace log_save_control_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* Group = "1.3.6.1.4.1.64223.12.12.3.";

using Texts = std::vector<std::string>;

class LogSaveControlFormTest : public WindowFixture<TLogSaveControlForm> {
protected:
    explicit LogSaveControlFormTest(const std::string& extra = "") : WindowFixture(SystemData(extra)) {}
};

TEST_F(LogSaveControlFormTest, ShowsTheMethodAndItsInterval) {
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "time-interval");
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "60");
    EXPECT_TRUE(form->EdLogSavetimeInterval->Enabled());
    EXPECT_EQ(form->CloseButton, nullptr) << "Refresh and Set alone";
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("LogSaveControlForm")));
}

TEST_F(LogSaveControlFormTest, TheMethodDecidesWhatIsWritten) {
    const struct {
        int method;
        const char* interval;
        bool intervalEdited;
        const char* written;
    } cases[] = {
        {1, nullptr, false, "1.0=2"},
        {2, nullptr, false, "1.0=3"},
        {0, "120", true, "1.0=1 2.0=120"},
    };
    std::size_t sets = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        selectItem(form->cbxLogSaveMethod, c.method);
        EXPECT_EQ(form->EdLogSavetimeInterval->Enabled(), c.intervalEdited);
        if (c.interval) {
            typeOver(form->EdLogSavetimeInterval, "");
            typeText(form->EdLogSavetimeInterval, c.interval);
        }
        const int readsBefore = agent.Count("get");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        const Texts written = Sets(agent, Group);
        ASSERT_EQ(written.size(), ++sets);
        EXPECT_EQ(written.back(), c.written);
        EXPECT_EQ(agent.Count("get"), readsBefore + 1) << "read again after the write";
    }
}

// Another method greys the interval without emptying it: back on
// "time-interval" it shows what the switch holds, and Set, with nothing
// changed, writes nothing.
TEST_F(LogSaveControlFormTest, AGreyedIntervalKeepsTheSwitchsValue) {
    selectItem(form->cbxLogSaveMethod, 1);
    EXPECT_FALSE(form->EdLogSavetimeInterval->Enabled());
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "60");
    selectItem(form->cbxLogSaveMethod, 0);
    EXPECT_TRUE(form->EdLogSavetimeInterval->Enabled());
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "60");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets(agent, Group).empty()) << Panel();
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
}

// An emptied interval is refused with its range, never written as 0.
TEST_F(LogSaveControlFormTest, AnEmptiedIntervalIsRefused) {
    selectItem(form->cbxLogSaveMethod, 0);
    typeOver(form->EdLogSavetimeInterval, "");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(guitest::TimeBlanked(Panel()),
              "Set: Log Save Time Interval: Please enter a number between 1 and 65535! Receive at [TIME].");
}

TEST_F(LogSaveControlFormTest, ASetWithoutAMethodIsRefused) {
    form->cbxLogSaveMethod->SetItemIndex(-1);
    {
        MessageBoxResponder boxes;
        boxes.expect("You should choose Log Save Method.");
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "time-interval") << "read again";
}

class RefusingLogSaveTest : public LogSaveControlFormTest {
protected:
    // An interval above the summer-time offset (60) breaks the rule.
    RefusingLogSaveTest()
        : LogSaveControlFormTest(std::string("rule ") + Group + "2.0 <= 1.3.6.1.4.1.64223.12.10.12.2.0\n") {}
};

TEST_F(RefusingLogSaveTest, ARefusedWriteSaysSoAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Log save not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    typeOver(form->EdLogSavetimeInterval, "");
    typeText(form->EdLogSavetimeInterval, "120");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Log save not written: "), std::string::npos) << Panel();
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace log_save_control_form_test
