// The bridge-wide spanning tree settings against kswsim with the switch's
// data: the timer rules checked before anything is written, the hello time
// following the version, the three SETs in their order, each carrying only
// the settings the user changed, a refused one named and the others going
// on, as after one whose reply is lost, said as unanswered, a read after every Set
// (one with nothing to write too), and the progress shown while a changed
// version settles.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "OtherManager.h"
#include "PageAgent.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "VlanAgent.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/PageReadiness.h"
#include "gui/ProgressForm2.h"
#include "pages/layer2/STP_Info.h"

namespace stp_info_form_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Stp = "1.3.6.1.4.1.64223.12.15.1.";
constexpr int StpItem = 0;
constexpr int MstpItem = 2;

using Texts = std::vector<std::string>;

class StpInfoTest : public ::testing::Test {
protected:
    explicit StpInfoTest(const std::string& extra = "") : agent(SwitchData(extra)) { main.StpVersion = "rstp"; }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TSTP_Info>(nullptr, main);
        guitest::ShowWindow(*form);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    Texts Written() const { return vlantest::Sets(agent, Stp); }
    static void Retype(TEdit* edit, const std::string& text) {
        edit->Clear();
        typeText(edit, text);
        exitFocus(edit);
    }

    FakeMainServices main;
    PageAgent agent;
    std::unique_ptr<TSTP_Info> form;
};

TEST_F(StpInfoTest, OpensWithTheSwitchValues) {
    EXPECT_EQ(form->Combo_STPVersion->Text(), "rstp");
    EXPECT_EQ(form->ET_AgingTime->Text(), "2000");
    EXPECT_EQ(form->ET_HelloTime->Text(), "200");
    EXPECT_TRUE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_ForwardDelay->Text(), "1500");
    EXPECT_EQ(form->ET_Priority->Text(), "20");
    EXPECT_EQ(form->ED_TxHoldCount->Text(), "6");
    EXPECT_EQ(form->Combo_BPDU->Text(), "disabled");
    EXPECT_EQ(form->cbbNNiBPDU->Text(), "dot1d");
    EXPECT_EQ(form->lbMSTPState->Caption(), "enabled");
    EXPECT_EQ(form->hellotimevalue->Caption(), "200");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("STP_Info")));
}

TEST_F(StpInfoTest, TheTimerRulesAreCheckedBeforeAnythingIsWritten) {
    struct Case {
        const char* forwardDelay;
        const char* maxAge;
        const char* hops;
        const char* status;
    } cases[] = {
        {"400", "700", "20", "Data Error."},              // 2 x (400 - 100) < 700
        {"", "600", "20", "Don't Leave Empty Fileds."},   // an empty forward delay
        {"1500", "", "20", "Don't Leave Empty Fileds."},  // an empty max age
        {"1500", "2000", "", "Don't Leave Empty Fileds."} // empty max hops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forwardDelay) + "/" + c.maxAge + "/" + c.hops);
        Retype(form->ET_ForwardDelay, c.forwardDelay);
        Retype(form->ET_AgingTime, c.maxAge);
        Retype(form->ET_Priority, c.hops);
        click(form->BT_Set);
        EXPECT_EQ(Panel(), c.status);
    }
    Retype(form->ET_HelloTime, "");
    Retype(form->ET_ForwardDelay, "1500");
    Retype(form->ET_AgingTime, "2000");
    Retype(form->ET_Priority, "20");
    click(form->BT_Set);
    EXPECT_EQ(Panel(), "Don't Leave Empty Fileds.");
    // An empty transmit hold count is refused before the hello time is
    // written, not by the second SET after it.
    Retype(form->ET_HelloTime, "200");
    Retype(form->ED_TxHoldCount, "");
    click(form->BT_Set);
    EXPECT_EQ(Panel(), "Don't Leave Empty Fileds.");
    EXPECT_EQ(agent.Count("set"), 0);
}

// Hello time, then timers, each in a SET of its own with the settings the
// user changed alone; the bounds of both rules are accepted.
TEST_F(StpInfoTest, WritesTheChangedHelloTimeThenTheChangedTimers) {
    Retype(form->ET_ForwardDelay, "400");
    Retype(form->ET_AgingTime, "600");
    Retype(form->ET_HelloTime, "150");
    click(form->BT_Set);
    EXPECT_EQ(Written(), (Texts{"4.0=150", "3.0=600 5.0=400"}));
    EXPECT_EQ(form->ET_AgingTime->Text(), "600");
}

// Another manager changed the max age after the read: Set with the fields
// as read has nothing to write, says so and reads again, so the window
// shows what the switch holds.
TEST_F(StpInfoTest, NothingChangedWritesNothingAndReadsAgain) {
    const MxSNMPVarDef maxAge{"1.3.6.1.4.1.64223.12.15.1.3", "Max Age", SYN_INTEGER, ACC_READWRITE};
    ASSERT_TRUE(WriteAsAnotherManager(form.get(), maxAge, "1800"));
    const int sets = agent.Count("set");
    click(form->BT_Set);
    EXPECT_EQ(agent.Count("set"), sets);
    EXPECT_EQ(Panel(), "Nothing to set.");
    EXPECT_EQ(form->ET_AgingTime->Text(), "1800");
}

TEST_F(StpInfoTest, UnderMstpTheHelloTimeIsNeitherCheckedNorWritten) {
    selectItem(form->Combo_STPVersion, MstpItem);
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_HelloTime->Text(), "");
    main.StpVersion = "mstp";
    click(form->BT_Set);
    EXPECT_EQ(Written(), (Texts{"2.0=2"}));
    EXPECT_EQ(form->Combo_STPVersion->Text(), "mstp");
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
}

// The switch still reports the old version while spanning tree runs: the
// window waits with a progress dialog.
TEST_F(StpInfoTest, AVersionStillChangingShowsProgress) {
    selectItem(form->Combo_STPVersion, StpItem);
    whileModal([&] { click(form->BT_Set); },
               [&](TForm& shown) {
                   EXPECT_EQ(shown.Caption(), "Set STP Progress");
                   EXPECT_EQ(ProgressForm2->LB_Prompt->Caption(), "Change STP Version is processing...");
                   tick(ProgressForm2->ProgressTimer, 41);
               });
    EXPECT_EQ(ProgressForm2, nullptr);
    EXPECT_EQ(Written().back(), "2.0=0");
}

// The switch runs MSTP and last reported a hello time of 0.
class MstpStpInfoTest : public StpInfoTest {
protected:
    MstpStpInfoTest()
        : StpInfoTest("1.3.6.1.4.1.64223.12.15.1.2.0 Integer 2 rw\n"
                      "1.3.6.1.4.1.64223.12.15.1.4.0 Integer 0 rw\n") {
        main.StpVersion = "mstp";
    }
};

TEST_F(MstpStpInfoTest, LeavingMstpStartsFromTheDefaultHelloTime) {
    EXPECT_EQ(form->ET_HelloTime->Text(), "");
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
    selectItem(form->Combo_STPVersion, StpItem);
    EXPECT_TRUE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_HelloTime->Text(), "200");
}

// The switch runs MSTP with a hello time of 150.
class HelloUnderMstpStpInfoTest : public StpInfoTest {
protected:
    HelloUnderMstpStpInfoTest()
        : StpInfoTest("1.3.6.1.4.1.64223.12.15.1.2.0 Integer 2 rw\n"
                      "1.3.6.1.4.1.64223.12.15.1.4.0 Integer 150 rw\n") {
        main.StpVersion = "mstp";
    }
};

// Another manager changed the hello time after the window opened: leaving
// MSTP shows the hello time the switch holds now, and a Set that changes
// only the version writes no hello time nobody typed.
TEST_F(HelloUnderMstpStpInfoTest, LeavingMstpShowsTheHelloTimeTheSwitchHoldsNow) {
    const MxSNMPVarDef hello{"1.3.6.1.4.1.64223.12.15.1.4", "swMSTPStpHelloTime", SYN_INTEGER, ACC_READWRITE};
    ASSERT_TRUE(WriteAsAnotherManager(form.get(), hello, "120"));
    selectItem(form->Combo_STPVersion, StpItem);
    EXPECT_EQ(form->ET_HelloTime->Text(), "120");
    main.StpVersion = "stp";
    click(form->BT_Set);
    EXPECT_EQ(Written(), (Texts{"4.0=120", "2.0=0"}));
    EXPECT_EQ(form->ET_HelloTime->Text(), "120");
}

// The switch holds a hello time of 300 that the page never checks under
// MSTP: the agent refuses a max age that breaks its rule.
class RefusingStpInfoTest : public StpInfoTest {
protected:
    RefusingStpInfoTest()
        : StpInfoTest("1.3.6.1.4.1.64223.12.15.1.2.0 Integer 2 rw\n"
                      "1.3.6.1.4.1.64223.12.15.1.4.0 Integer 300 rw\n") {
        main.StpVersion = "mstp";
    }
};

TEST_F(RefusingStpInfoTest, ARefusedSetIsNamedAndTheWindowReadsAgain) {
    Retype(form->ET_ForwardDelay, "1000");
    Retype(form->ET_AgingTime, "700");
    {
        const std::string refused = "(SNMP) Cannot create/set variable, Inconsistent Value!";
        MessageBoxResponder boxes;
        boxes.expect(refused);
        click(form->BT_Set);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{refused});
    }
    EXPECT_EQ(agent.Count("set"), 1);
    EXPECT_EQ(Panel(), "Bridge parameters not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    EXPECT_EQ(form->ET_AgingTime->Text(), "2000");
    EXPECT_TRUE(form->CloseQuery());
}

// The switch refuses every SET of the transmit hold count.
class RefusedTimersStpInfoTest : public StpInfoTest {
protected:
    RefusedTimersStpInfoTest() : StpInfoTest("fault seterror:inconsistentValue@1.3.6.1.4.1.64223.12.15.1.7\n") {}
};

// The settings after a refused one do not depend on it: the version is
// written after the refused timers, and the refusal is named.
TEST_F(RefusedTimersStpInfoTest, ARefusedSetDoesNotStopTheLaterSteps) {
    Retype(form->ED_TxHoldCount, "5");
    selectItem(form->Combo_STPVersion, StpItem);
    main.StpVersion = "stp";
    {
        const std::string refused = "(SNMP) Cannot create/set variable, Inconsistent Value!";
        MessageBoxResponder boxes;
        boxes.expect(refused);
        click(form->BT_Set);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{refused});
    }
    EXPECT_EQ(Written(), (Texts{"7.0=5", "2.0=0"}));
    EXPECT_EQ(Panel(), "Bridge parameters not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    EXPECT_EQ(form->ED_TxHoldCount->Text(), "6");
    EXPECT_EQ(form->Combo_STPVersion->Text(), "stp");
}

// The switch refuses every version.
class RefusedVersionStpInfoTest : public StpInfoTest {
protected:
    RefusedVersionStpInfoTest() : StpInfoTest("fault seterror:inconsistentValue@1.3.6.1.4.1.64223.12.15.1.2\n") {}
};

// The switch keeps its version: no progress says that a change it refused
// is under way.
TEST_F(RefusedVersionStpInfoTest, ARefusedVersionShowsNoProgress) {
    selectItem(form->Combo_STPVersion, StpItem);
    std::string shown;
    whenModal([&](TForm& progress) {
        shown = progress.Caption();
        tick(ProgressForm2->ProgressTimer, 41);
    });
    {
        const std::string refused = "(SNMP) Cannot create/set variable, Inconsistent Value!";
        MessageBoxResponder boxes;
        boxes.expect(refused);
        click(form->BT_Set);
    }
    clearModalActions();
    EXPECT_EQ(shown, "");
    EXPECT_EQ(Written(), (Texts{"2.0=0"}));
    EXPECT_EQ(Panel(), "STP Version not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    EXPECT_EQ(form->Combo_STPVersion->Text(), "rstp");
}

// The switch runs a version the window has no name for.
class UnnamedVersionStpInfoTest : public StpInfoTest {
protected:
    UnnamedVersionStpInfoTest() : StpInfoTest("1.3.6.1.4.1.64223.12.15.1.2.0 Integer 3 rw\n") {}
};

// The version shows no choice and is no emptied field: the settings the
// user changed are written, the version is left as the switch holds it and
// no progress says that it changes.
TEST_F(UnnamedVersionStpInfoTest, TheChangedSettingsAreWrittenAndTheVersionLeftAlone) {
    ASSERT_EQ(form->Combo_STPVersion->ItemIndex(), -1);
    EXPECT_TRUE(form->ET_HelloTime->Enabled());
    Retype(form->ET_Priority, "25");
    Retype(form->ET_HelloTime, "150");
    std::string shown;
    whenModal([&](TForm& progress) {
        shown = progress.Caption();
        tick(ProgressForm2->ProgressTimer, 41);
    });
    click(form->BT_Set);
    clearModalActions();
    EXPECT_EQ(shown, "");
    EXPECT_EQ(Written(), (Texts{"4.0=150", "6.0=25"}));
    EXPECT_EQ(form->ET_Priority->Text(), "25");
    EXPECT_EQ(Panel().find(TSTP_Info::EmptyFields), std::string::npos) << Panel();
}

// The switch takes SETs of the hello time and keeps their replies while
// the test holds.
class LostHelloStpInfoTest : public StpInfoTest {
protected:
    LostHelloStpInfoTest() : StpInfoTest("fault sethold@1.3.6.1.4.1.64223.12.15.1.4\n") {}
};

// A SET whose reply is lost may have been taken: it is said as unanswered,
// never as not written, the settings after it go on, and the fields show
// what the switch holds.
TEST_F(LostHelloStpInfoTest, AHelloTimeSetWhoseReplyIsLostIsSaidUnanswered) {
    form->Hello->Request.Timeout = 10;
    Retype(form->ET_HelloTime, "150");
    Retype(form->ET_AgingTime, "1800");
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("(SNMPClass) SNMP request timed out!");
        click(form->BT_Set);
    }
    agent.Release();
    const Texts written = Written();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "3.0=1800");
    for (std::size_t i = 0; i + 1 < written.size(); ++i)
        EXPECT_EQ(written[i], "4.0=150");
    EXPECT_EQ(Panel(), "Hello Time: the switch did not answer ((SNMPClass) SNMP request timed out!); the window "
                       "shows what it holds now.");
    EXPECT_EQ(form->ET_HelloTime->Text(), "150");
    EXPECT_EQ(form->ET_AgingTime->Text(), "1800");
    EXPECT_TRUE(form->CloseQuery());
}

// The switch holds no max age: the window shows none.
class NoMaxAgeStpInfoTest : public StpInfoTest {
protected:
    NoMaxAgeStpInfoTest() : StpInfoTest("fault absent@1.3.6.1.4.1.64223.12.15.1.3\n") {}
};

// A timer rule over a value the switch does not hold cannot be checked by
// the window, which leaves it to the switch: the setting the user changed is
// written, never refused for the number the window does not show.
TEST_F(NoMaxAgeStpInfoTest, TheChangedSettingIsWrittenWithoutTheRulesOverTheMissingValue) {
    ASSERT_EQ(form->ET_AgingTime->Text(), NullValueText);
    Retype(form->ET_Priority, "25");
    click(form->BT_Set);
    EXPECT_EQ(Written(), Texts{"6.0=25"});
    EXPECT_EQ(form->ET_Priority->Text(), "25");
    EXPECT_EQ(Panel().find("valid integer"), std::string::npos) << Panel();
    // A max age typed is held to the rules again.
    Retype(form->ET_AgingTime, "2900");
    click(form->BT_Set);
    EXPECT_EQ(Panel(), TSTP_Info::DataError);
    EXPECT_EQ(Written(), Texts{"6.0=25"});
}

// The switch takes SETs of the maximum hops, and keeps the replies to
// every request about them, reads too, while the test holds.
class LostHopsStpInfoTest : public StpInfoTest {
protected:
    LostHopsStpInfoTest() : StpInfoTest("fault hold@1.3.6.1.4.1.64223.12.15.1.6\n") {}
};

// A SET whose reply was lost and whose read after it failed leaves the
// window not knowing what the switch holds: the value read before, typed
// back, is written, not left out as if the switch still held it.
TEST_F(LostHopsStpInfoTest, AValueTypedBackAfterAnUnansweredSetIsWritten) {
    form->Timers->Request.Timeout = 10;
    Retype(form->ET_Priority, "25");
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("(SNMPClass) SNMP request timed out!");
        click(form->BT_Set);
    }
    agent.Release();
    ASSERT_TRUE(agent.Settle());
    ASSERT_EQ(Written().back(), "6.0=25");
    Retype(form->ET_Priority, "20");
    click(form->BT_Set);
    EXPECT_EQ(Written().back(), "6.0=20");
    EXPECT_EQ(form->ET_Priority->Text(), "20");
    EXPECT_NE(Panel(), PageReadiness::NothingToSet);
}

// The agent fails the timers: the window opens all the same, says what
// failed and stays usable.
class FailingStpInfoTest : public StpInfoTest {
protected:
    FailingStpInfoTest() : StpInfoTest("fault error:genErr@1.3.6.1.4.1.64223.12.15.1.3\n") {}
};

TEST_F(FailingStpInfoTest, AFailedReadIsNamed) {
    EXPECT_EQ(form->ET_AgingTime->Text(), "");
    EXPECT_EQ(form->Combo_STPVersion->Text(), "rstp");
    EXPECT_NE(Panel().find(form->Timers->Request.LastFailure), std::string::npos) << Panel();
    EXPECT_FALSE(form->Timers->Request.LastFailure.empty());
    click(form->BT_Get);
    EXPECT_NE(Panel().find(form->Timers->Request.LastFailure), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

// The settings over SNMPv3, a user with keys for authentication and
// privacy: read and written as over v2c, each binder's synchronous
// requests alike.
class V3StpInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        guitest::UseV3User();
        main.StpVersion = "rstp";
        form = std::make_unique<TSTP_Info>(nullptr, main);
        guitest::ShowWindow(*form);
    }

    FakeMainServices main;
    PageAgent agent{SwitchData(), guitest::V3UserArguments};
    std::unique_ptr<TSTP_Info> form;
};

TEST_F(V3StpInfoTest, TheSettingsAreReadAndWrittenAsOverV2c) {
    EXPECT_EQ(form->ET_AgingTime->Text(), "2000");
    EXPECT_EQ(form->ET_HelloTime->Text(), "200");
    EXPECT_EQ(form->lbMSTPState->Caption(), "enabled");
    form->ET_Priority->Clear();
    typeText(form->ET_Priority, "25");
    exitFocus(form->ET_Priority);
    click(form->BT_Set);
    EXPECT_EQ(vlantest::Sets(agent, Stp), (Texts{"6.0=25"}));
    EXPECT_EQ(form->ET_Priority->Text(), "25");
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text().find("not written"), std::string::npos);
}

} // namespace

} // namespace stp_info_form_test
