// The SSL global settings and Wardex control settings windows against
// kswsim with the switch's data: the cipher suites shown one by one from
// their BITS octet, in their frame, and written back as one, the checks
// before a write, the Wardex thresholds written one SET each in the order
// that keeps rising at or above falling, only what the user changed written,
// and failures shown in the window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/security/SSLManagementForm.h"
#include "pages/security/WardexCtrlForm.h"
#include "vcl/Testing.h"

namespace ssl_wardex_windows_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;
using Suites = TSSLManagementForm::Suites;

TEST(SslCipherSuites, TheDigitHoldsTheSuitesInListOrder) {
    const struct {
        const char* text;
        Suites suites;
    } cases[] = {
        {"A0", {true, false, true, false}},  {"F0", {true, true, true, true}},  {"00", {false, false, false, false}},
        {"10", {false, false, false, true}}, {"E0", {true, true, true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSSLManagementForm::SuitesOfText(c.text), c.suites) << c.text;
        EXPECT_EQ(TSSLManagementForm::TextOfSuites(c.suites), c.text);
    }
    EXPECT_EQ(TSSLManagementForm::SuitesOfText("a0"), (Suites{true, false, true, false}));
    for (const char* other : {"(NULL)", "A000", "", "G0"})
        EXPECT_FALSE(TSSLManagementForm::SuitesOfText(other)) << other;
}

class SslWindowTest : public WindowFixture<TSSLManagementForm> {
protected:
    explicit SslWindowTest(const std::string& extra = "") : WindowFixture(SwitchData(extra)) {}
    Texts Written() const {
        return agent.SetTexts("1.3.6.1.4.1.64223.12.7.1.", [](const LoggedBinding& binding) {
            return binding.Hex.empty() ? binding.Value : binding.Hex;
        });
    }
};

TEST_F(SslWindowTest, TheSuitesAreShownOneByOneAndWrittenAsOneOctet) {
    EXPECT_EQ(form->cbxSSLVersion->Text(), "enabled");
    EXPECT_EQ(form->edtCacheTimeOut->Text(), "600");
    const char* shown[] = {"enabled", "disabled", "enabled", "disabled"};
    for (std::size_t suite = 0; suite < TSSLManagementForm::SuiteCount; ++suite)
        EXPECT_EQ(form->cbxciphersuites[suite]->Text(), shown[suite]) << suite;
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SSLManagementForm")));
    selectItem(form->cbxciphersuites[0], 0);
    selectItem(form->cbxciphersuites[2], 0);
    selectItem(form->cbxciphersuites[3], 1);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.0=10"}) << "the state and the timeout as read stay out";
    EXPECT_EQ(form->cbxciphersuites[3]->Text(), "enabled");
}

// Each frame, by its caption, holds its rows.
TEST_F(SslWindowTest, TheSettingsAndTheSuitesStandInTheirFrames) {
    std::vector<std::pair<std::string, TGroupBox*>> frames;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* group = dynamic_cast<TGroupBox*>(form->Components(i)))
            frames.emplace_back(group->Text(), group);
    ASSERT_EQ(frames.size(), 2u);
    const auto inside = [](TGroupBox* group, TControl* control) {
        return control->Top() >= group->Top() && control->Top() + control->Height() <= group->Top() + group->Height();
    };
    EXPECT_EQ(frames[0].first, "SSL Settings");
    EXPECT_TRUE(inside(frames[0].second, form->cbxSSLVersion));
    EXPECT_TRUE(inside(frames[0].second, form->edtCacheTimeOut));
    EXPECT_EQ(frames[1].first, "SSL Ciphersuite Settings");
    for (TComboBox* suite : form->cbxciphersuites)
        EXPECT_TRUE(inside(frames[1].second, suite));
    EXPECT_LE(frames[1].second->Top() + frames[1].second->Height(), form->StatusBar1->Top());
}

// The switch's octet holds bits beyond the four suites: a Set of the
// timeout alone leaves the suites as the switch holds them.
class SslWindowWithOtherBitsTest : public SslWindowTest {
protected:
    SslWindowWithOtherBitsTest() : SslWindowTest("1.3.6.1.4.1.64223.12.7.1.2.0 OctetString 0xA8 rw\n") {}
};

TEST_F(SslWindowWithOtherBitsTest, ATimeoutWrittenAloneLeavesTheSuitesAsHeld) {
    EXPECT_EQ(form->cbxciphersuites[0]->Text(), "enabled");
    EXPECT_EQ(form->cbxciphersuites[1]->Text(), "disabled");
    tabInto(form->edtCacheTimeOut);
    typeText(form->edtCacheTimeOut, "1200");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=1200"});
}

TEST_F(SslWindowTest, SetWithAnEmptyItemWritesNothing) {
    form->cbxciphersuites[1]->SetItemIndex(-1);
    MessageBoxResponder boxes;
    boxes.expect("Some items are empty.");
    click(form->SetButton);
    EXPECT_TRUE(Written().empty());
}

class SilentSslWindowTest : public WindowFixture<TSSLManagementForm> {
protected:
    SilentSslWindowTest() : WindowFixture(SwitchData("fault drop:1\n")) {}
};

TEST_F(SilentSslWindowTest, AnUnansweredReadIsShownAndTheWindowStaysUsable) {
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->GetButton->Enabled());
    MessageBoxResponder boxes;
    boxes.expect("Some items are empty.");
    click(form->SetButton);
    EXPECT_TRUE(form->CloseQuery());
}

class WardexWindowTest : public WindowFixture<TWardexCtrlForm> {
protected:
    explicit WardexWindowTest(const std::string& extra = "") : WindowFixture(SwitchData(extra)) {}
    Texts Written() const { return agent.SetTexts("1.3.6.1.4.1.64223.12.19.2."); }
    // The user types over the edit's text and stays in it.
    void Enter(TEdit* edit, const std::string& text) { typeOver(edit, text); }
};

TEST_F(WardexWindowTest, AFallingThresholdThatGoesDownIsWrittenFirst) {
    EXPECT_EQ(form->edtRising->Text(), "80");
    EXPECT_EQ(form->edtFalling->Text(), "50");
    EXPECT_EQ(form->cbxCurrentState->Text(), "normal");
    EXPECT_FALSE(form->SetButton->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("WardexCtrlForm")));
    click(form->CheckAllButton);
    EXPECT_TRUE(form->SetButton->Enabled());
    Enter(form->edtRising, "40");
    Enter(form->edtFalling, "30");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    Enter(form->edtRising, "90");
    Enter(form->edtFalling, "70");
    click(form->ClearButton);
    EXPECT_FALSE(form->SetButton->Enabled());
    form->Tick(0)->SetChecked(true);
    form->Tick(1)->SetChecked(true);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    // The mode and the alarm state, ticked as read, stay out.
    EXPECT_EQ(Written(), (Texts{"2.0=30", "1.0=40", "1.0=90", "2.0=70"}));
}

TEST_F(WardexWindowTest, ThresholdsAreCheckedBeforeAnythingIsWritten) {
    const struct {
        bool rising;
        bool falling;
        const char* risingText;
        const char* fallingText;
        // The rising threshold is typed after the falling one.
        bool risingLast;
        const char* message;
    } cases[] = {
        // A ticked threshold left empty is no number.
        {true, false, "", "50", false, "Rising Threshold should between 20-100"},
        {false, true, "80", "", false, "Falling Threshold should between 20-100"},
        {true, true, "40", "60", false, "Rising Threshold should be greater than or equal to Falling Threshold"},
        {false, true, "80", "90", false, "Rising Threshold should be greater than or equal to Falling Threshold"},
        {true, false, "30", "50", false, "Rising Threshold should be greater than or equal to Falling Threshold"},
        // A number out of range is refused by its edit as the focus leaves
        // it for Set, which the refusal keeps from being pressed.
        {true, false, "101", "50", true, " Please enter a number between 20 and 100!"},
        {false, true, "80", "19", false, " Please enter a number between 20 and 100!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.risingText) + "/" + c.fallingText);
        click(form->ClearButton);
        form->Tick(0)->SetChecked(c.rising);
        form->Tick(1)->SetChecked(c.falling);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        if (c.risingLast) {
            Enter(form->edtFalling, c.fallingText);
            Enter(form->edtRising, c.risingText);
        } else {
            Enter(form->edtRising, c.risingText);
            Enter(form->edtFalling, c.fallingText);
        }
        click(form->SetButton);
    }
    EXPECT_TRUE(Written().empty());
}

// The switch takes both thresholds of a write and the read after it fails:
// what the switch took decides the next Set, not the read before the write.
class WardexAfterAnUnreadWriteTest : public WardexWindowTest {
protected:
    void SetUp() override {
        WardexWindowTest::SetUp();
        form->Tick(0)->SetChecked(true);
        form->Tick(1)->SetChecked(true);
        Enter(form->edtRising, "90");
        Enter(form->edtFalling, "70");
        // The read after the write fails on the current state, which no SET touches.
        agent.Faults({"error:genErr@1.3.6.1.4.1.64223.12.19.2.5"});
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        agent.Faults({});
        ASSERT_EQ(Written(), (Texts{"1.0=90", "2.0=70"}));
    }
};

// 90/70 to 60/55: the falling threshold goes down from the 70 the switch
// took, so it goes first (the rising 60 first would be below the 70).
TEST_F(WardexAfterAnUnreadWriteTest, TheOrderGoesByTheThresholdsTheSwitchTook) {
    Enter(form->edtRising, "60");
    Enter(form->edtFalling, "55");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=90", "2.0=70", "2.0=55", "1.0=60"}));
}

// A falling threshold alone is checked against the rising 90 the switch took.
TEST_F(WardexAfterAnUnreadWriteTest, ALoneThresholdIsCheckedAgainstTheOneTheSwitchTook) {
    form->Tick(0)->SetChecked(false);
    Enter(form->edtFalling, "85");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=90", "2.0=70", "2.0=85"}));
}

TEST_F(WardexWindowTest, OnlyModeTickedWritesModeAlone) {
    form->Tick(2)->SetChecked(true);
    selectItem(form->cbxMode, form->cbxMode->Items()->IndexOf("strict"));
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.0=1"});
}

class RefusingWardexWindowTest : public WardexWindowTest {
protected:
    RefusingWardexWindowTest() : WardexWindowTest("fault error:wrongValue@1.3.6.1.4.1.64223.12.19.2.3.0\n") {}
};

TEST_F(RefusingWardexWindowTest, ARefusedItemIsNamedAndTheNextIsWritten) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Mode not written: (SNMP) Cannot create/set variable, Wrong Value!");
    form->Tick(2)->SetChecked(true);
    form->Tick(3)->SetChecked(true);
    selectItem(form->cbxMode, form->cbxMode->Items()->IndexOf("strict"));
    selectItem(form->cbxAlarm, form->cbxAlarm->Items()->IndexOf("enabled"));
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.0=1", "4.0=3"})) << "the alarm state does not depend on the mode";
    EXPECT_NE(Panel().find("Mode not written: "), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

// The rising threshold reads but refuses every write.
class ReadOnlyRisingWardexWindowTest : public WardexWindowTest {
protected:
    ReadOnlyRisingWardexWindowTest() : WardexWindowTest("1.3.6.1.4.1.64223.12.19.2.1.0 Integer 80\n") {}
};

// After a write refused in part the window reads what the agent holds, so
// later checks compare with stored thresholds; the refusal stays shown.
TEST_F(ReadOnlyRisingWardexWindowTest, APartlyRefusedWriteIsReadAgainAndStaysShown) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Rising Threshold not written: (SNMP) Cannot create/set variable, Not Writable!", mrOk, 2);
    form->Tick(0)->SetChecked(true);
    form->Tick(1)->SetChecked(true);
    Enter(form->edtRising, "40");
    Enter(form->edtFalling, "30");
    const int reads = agent.Count("get");
    click(form->SetButton);
    ASSERT_TRUE(waitUntil([&] { return agent.Count("get") > reads; }, vcl::testing::ReplyLimitMs));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.0=30", "1.0=40"}));
    EXPECT_EQ(form->edtRising->Text(), "80");
    EXPECT_EQ(form->edtFalling->Text(), "30");
    EXPECT_NE(Panel().find("Rising Threshold not written: "), std::string::npos) << Panel();
    // A rising threshold above the stored falling one is accepted.
    form->Tick(1)->SetChecked(false);
    Enter(form->edtRising, "45");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.0=30", "1.0=40", "1.0=45"}));
}

// The falling threshold reads but refuses every write.
class ReadOnlyFallingWardexWindowTest : public WardexWindowTest {
protected:
    ReadOnlyFallingWardexWindowTest() : WardexWindowTest("1.3.6.1.4.1.64223.12.19.2.2.0 Integer 60\n") {}
};

// Lowered together, the falling threshold goes first; when it is refused
// the rising one is not sent, and says why: alone it would fall below the
// falling threshold the switch kept. The ticked mode and alarm state are
// still written.
TEST_F(ReadOnlyFallingWardexWindowTest, ARefusedFirstThresholdKeepsTheSecondBackByName) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Falling Threshold not written: (SNMP) Cannot create/set variable, Not Writable!");
    boxes.expect("Rising Threshold not written: Rising Threshold should be greater than or equal to Falling Threshold");
    click(form->CheckAllButton);
    Enter(form->edtRising, "50");
    Enter(form->edtFalling, "40");
    selectItem(form->cbxMode, form->cbxMode->Items()->IndexOf("strict"));
    selectItem(form->cbxAlarm, form->cbxAlarm->Items()->IndexOf("disabled"));
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.0=40", "3.0=1", "4.0=2"}));
    EXPECT_EQ(boxes.texts().size(), 2u);
}

// Raised together, the rising threshold goes first; refused, it keeps back
// a falling threshold that would rise above the rising one it kept, by name.
TEST_F(ReadOnlyRisingWardexWindowTest, ARefusedRisingThresholdKeepsACrossingFallingOneBackByName) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Rising Threshold not written: (SNMP) Cannot create/set variable, Not Writable!");
    boxes.expect(
        "Falling Threshold not written: Rising Threshold should be greater than or equal to Falling Threshold");
    form->Tick(0)->SetChecked(true);
    form->Tick(1)->SetChecked(true);
    Enter(form->edtRising, "90");
    Enter(form->edtFalling, "85");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=90"});
    EXPECT_EQ(boxes.texts().size(), 2u);
}

// Raised together, the rising threshold goes first; refused, it leaves a
// falling threshold that stays below it to be written, and the rest.
TEST_F(ReadOnlyRisingWardexWindowTest, ARefusedFirstThresholdLetsTheRestGoOn) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Rising Threshold not written: (SNMP) Cannot create/set variable, Not Writable!");
    click(form->CheckAllButton);
    Enter(form->edtRising, "90");
    Enter(form->edtFalling, "60");
    selectItem(form->cbxMode, form->cbxMode->Items()->IndexOf("strict"));
    selectItem(form->cbxAlarm, form->cbxAlarm->Items()->IndexOf("disabled"));
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=90", "2.0=60", "3.0=1", "4.0=2"}));
}

} // namespace

} // namespace ssl_wardex_windows_test
