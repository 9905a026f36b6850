// The log save window against kswsim with the System data: the method
// decides whether the interval is edited and written, a Set without a
// method is refused, and the values are read again after a write.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageAgent.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "SystemAgent.h"
#include "WindowFixture.h"
#include "framework/MxDeviceSettings.h"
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

// A Set refused before sending ends as every other Set does: the switch's
// values are read again, and the refusal stays in the status line.
TEST_F(LogSaveControlFormTest, AnIntervalRefusedBeforeSendingIsReadAgain) {
    const int reads = agent.Count("get");
    typeOver(form->EdLogSavetimeInterval, "");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(agent.Count("get"), reads + 1);
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "60");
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

// An interval typed as users type it is written as the number it shows;
// one outside the range is refused as the edit is left, and nothing is written.
TEST_F(LogSaveControlFormTest, AnIntervalIsWrittenAsTheNumberTyped) {
    const struct {
        const char* typed;
        const char* written; // nullptr: refused
    } cases[] = {
        {"00120", "2.0=120"},   {" 122", "2.0=122"}, {"123 ", "2.0=123"},
        {"65535", "2.0=65535"}, {"1", "2.0=1"},      {"99999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = Sets(agent, Group).size();
        typeOver(form->EdLogSavetimeInterval, c.typed);
        MessageBoxResponder boxes;
        if (!c.written)
            boxes.expect(" Please enter a number between 1 and 65535!");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        const Texts written = Sets(agent, Group);
        if (c.written) {
            ASSERT_EQ(written.size(), before + 1);
            EXPECT_EQ(written.back(), c.written);
        } else {
            EXPECT_EQ(written.size(), before);
        }
    }
}

// The keyboard alone: the arrow keys in the method list grey and ungrey
// the interval as a click does, and Tab leads into the interval to type it.
TEST_F(LogSaveControlFormTest, TheKeyboardChoosesTheMethodAndTypesTheInterval) {
    form->cbxLogSaveMethod->SetFocus();
    pressKey(form->cbxLogSaveMethod, VK_DOWN);
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "on-demand");
    EXPECT_FALSE(form->EdLogSavetimeInterval->Enabled());
    EXPECT_FALSE(tabInto(form->EdLogSavetimeInterval)) << "a greyed interval takes no typing";
    form->cbxLogSaveMethod->SetFocus();
    pressKey(form->cbxLogSaveMethod, VK_UP);
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "time-interval");
    EXPECT_TRUE(form->EdLogSavetimeInterval->Enabled());
    ASSERT_TRUE(tabInto(form->EdLogSavetimeInterval));
    typeText(form->EdLogSavetimeInterval, "300");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Group), Texts{"2.0=300"});
}

// Refresh puts back what the switch holds over a method chosen and not
// written, and the interval follows the method read.
TEST_F(LogSaveControlFormTest, RefreshPutsBackTheSwitchsMethod) {
    selectItem(form->cbxLogSaveMethod, 1);
    ASSERT_FALSE(form->EdLogSavetimeInterval->Enabled());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "time-interval");
    EXPECT_TRUE(form->EdLogSavetimeInterval->Enabled());
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "60");
    EXPECT_EQ(agent.Count("set"), 0);
}

// The switch holds an interval the edit would refuse, or none at all: a
// method that takes no interval is written alone all the same.
class HeldIntervalTest : public LogSaveControlFormTest, public ::testing::WithParamInterface<const char*> {
protected:
    HeldIntervalTest() : LogSaveControlFormTest(std::string(Group) + "1.0 Integer 2 rw\n" + GetParam()) {}
};

TEST_P(HeldIntervalTest, AMethodWithoutIntervalIsWrittenAlone) {
    ASSERT_EQ(form->cbxLogSaveMethod->Text(), "on-demand");
    selectItem(form->cbxLogSaveMethod, 2);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Group), Texts{"1.0=3"}) << Panel();
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "log-trigger");
}

INSTANTIATE_TEST_SUITE_P(Held, HeldIntervalTest,
                         ::testing::Values("1.3.6.1.4.1.64223.12.12.3.2.0 Integer 0 rw\n",
                                           "1.3.6.1.4.1.64223.12.12.3.2.0 Integer 70000 rw\n",
                                           "fault absent@1.3.6.1.4.1.64223.12.12.3.2.0\n"));

// The write's reply held: closing waits for it and says how it went, a
// refusal as refused, silence as unanswered.
class HeldWriteLogSaveTest : public LogSaveControlFormTest {
protected:
    explicit HeldWriteLogSaveTest(const std::string& extra = "")
        : LogSaveControlFormTest("fault sethold@1.3.6.1.4.1.64223.12.12.3\n" + extra) {}
};

class RefusedHeldWriteLogSaveTest : public HeldWriteLogSaveTest {
protected:
    RefusedHeldWriteLogSaveTest()
        : HeldWriteLogSaveTest(std::string("fault seterror:inconsistentValue@") + Group + "2.0\n") {}
};

TEST_F(RefusedHeldWriteLogSaveTest, ClosingWhileTheWriteIsOutSaysItsRefusal) {
    typeOver(form->EdLogSavetimeInterval, "77");
    agent.Hold();
    click(form->SetButton);
    ASSERT_FALSE(form->Readiness->DataComplete());
    agent.ReleaseAfter(guitest::LateReply);
    MessageBoxResponder boxes;
    boxes.expect("Log save not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    form->Close();
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr);
    EXPECT_EQ(Sets(agent, Group), Texts{"2.0=77"});
}

TEST_F(HeldWriteLogSaveTest, ClosingWhileTheWriteIsUnansweredSaysSo) {
    typeOver(form->EdLogSavetimeInterval, "77");
    agent.Hold();
    form->Binder->Request.Timeout = 20;
    click(form->SetButton);
    MessageBoxResponder boxes;
    boxes.expect("Log save: the switch did not answer ((SNMPClass) SNMP request timed out!); whether it took the "
                 "write is unknown.");
    form->Close();
    EXPECT_EQ(form->Binder, nullptr);
    agent.Release();
}

// Over SNMPv3, a user with keys for authentication and privacy: read and
// written as over v2c.
class V3LogSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        DeviceSettings.Version = 3;
        DeviceSettings.SecurityModel = 3;
        DeviceSettings.SecurityLevel = 3;
        DeviceSettings.SecurityName = "operator";
        DeviceSettings.AuthProtocol = 3;
        DeviceSettings.AuthPassword = "authentic8";
        DeviceSettings.PrivProtocol = 2;
        DeviceSettings.PrivPassword = "private88";
        form = std::make_unique<TLogSaveControlForm>(nullptr);
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, ReplyLimitMs);
    }

    PageAgent agent{SystemData(), {"--user", "operator:sha:authentic8:des:private88"}};
    std::unique_ptr<TLogSaveControlForm> form;
};

TEST_F(V3LogSaveTest, TheMethodAndIntervalAreReadAndWrittenAsOverV2c) {
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "time-interval");
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "60");
    selectItem(form->cbxLogSaveMethod, 1);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Group), Texts{"1.0=2"});
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "on-demand");
}

} // namespace

} // namespace log_save_control_form_test
