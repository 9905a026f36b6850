// The EtherLike control and pause windows against kswsim with the System
// data: the interfaces listed, the counters of the selected one read and
// re-read on the chosen interval, the administration mode written for the
// selected interface alone, and failures shown with the window usable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "SystemAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/system/Dot3ControlForm.h"
#include "pages/system/Dot3PauseForm.h"

namespace dot3_interface_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* PauseEntry = "1.3.6.1.2.1.10.7.10.1.";

using Texts = std::vector<std::string>;

template <class Window> class Dot3Test : public ::testing::Test {
protected:
    explicit Dot3Test(const std::string& extra = "", const std::vector<std::string>& agentArguments = {})
        : agent(SystemData(extra), agentArguments) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<Window>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->TableEdits->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Counter(int row) const { return form->ListView2->Items()->Item(row)->SubItems()->Strings(0); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }

    PageAgent agent;
    std::unique_ptr<Window> form;
};

using Dot3ControlFormTest = Dot3Test<Tdot3ControlForm>;
using Dot3PauseFormTest = Dot3Test<Tdot3PauseForm>;

// The captions of the window's labels.
Texts LabelCaptions(const TForm& form) {
    Texts captions;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(form.Components(i)))
            captions.push_back(label->Caption());
    return captions;
}

// The row counter stands above the buttons without a caption; the one
// label on the right names the interval's list.
TEST_F(Dot3PauseFormTest, TheRowCounterHasNoCaption) {
    EXPECT_EQ(LabelCaptions(*form), (Texts{"Admin Mode", "Interval Time"}));
    EXPECT_EQ(form->StaticText1->Caption(), "6");
    EXPECT_LT(form->StaticText1->Top() + form->StaticText1->Height(), form->btnGet->Top());
}

TEST_F(Dot3ControlFormTest, TheRowCounterHasNoCaption) {
    EXPECT_EQ(LabelCaptions(*form), (Texts{"Function Support", "Interval Time"}));
}

TEST_F(Dot3ControlFormTest, ShowsTheFunctionsAndTheUnknownOpcodesOfTheSelectedInterface) {
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(form->StaticText1->Caption(), "6");
    Texts functions;
    for (int row = 0; row < Rows(); ++row)
        functions.push_back(form->ListView1->Items()->Item(row)->SubItems()->Strings(0));
    EXPECT_EQ(functions, (Texts{"80", "80", "80", "80", "80", "00"})) << "the value text, every bit kept";
    EXPECT_EQ(form->ListView2->Items()->Item(0)->Caption(), "Recived Unknown Opcodes");
    selectItem(form->ListView1, 3);
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
    EXPECT_TRUE(form->FunctionBoxes[0]->Visible());
    EXPECT_FALSE(form->FunctionBoxes[1]->Visible());
    EXPECT_EQ(Counter(0), "12");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("Dot3ControlForm")));
    selectItem(form->ListView1, 5);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "1");
}

// An interface that supports a function other than pause.
class OtherFunctionDot3ControlTest : public Dot3Test<Tdot3ControlForm> {
protected:
    OtherFunctionDot3ControlTest() : Dot3Test("1.3.6.1.2.1.10.7.9.1.1.26 OctetString 0x40\n") {}
};

TEST_F(OtherFunctionDot3ControlTest, ABitOtherThanPauseIsShownAndLeavesPauseUnticked) {
    ASSERT_EQ(Rows(), 6);
    EXPECT_EQ(form->ListView1->Items()->Item(5)->SubItems()->Strings(0), "40");
    selectItem(form->ListView1, 5);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_TRUE(form->FunctionBoxes[1]->Checked());
}

// Functions held in no octet and in two, and a counter at its top: the
// box and the counter show what the switch holds.
class HeldFunctionsDot3ControlTest : public Dot3Test<Tdot3ControlForm> {
protected:
    HeldFunctionsDot3ControlTest()
        : Dot3Test("1.3.6.1.2.1.10.7.9.1.1.25 OctetString \"\"\n"
                   "1.3.6.1.2.1.10.7.9.1.1.26 OctetString 0x8001\n"
                   "1.3.6.1.2.1.10.7.9.1.2.26 Counter32 4294967295\n") {}
};

TEST_F(HeldFunctionsDot3ControlTest, TheBoxAndTheCounterShowWhatIsHeld) {
    ASSERT_EQ(Rows(), 6);
    EXPECT_EQ(form->ListView1->Items()->Item(4)->SubItems()->Strings(0), "");
    EXPECT_EQ(form->ListView1->Items()->Item(5)->SubItems()->Strings(0), "8001");
    selectItem(form->ListView1, 5);
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "4294967295");
    selectItem(form->ListView1, 4);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "0");
}

// Refresh with an interface's counters re-read on an interval: the
// interval back at none, nothing read on the timer, the box and the
// counter empty until an interface is chosen again.
TEST_F(Dot3ControlFormTest, RefreshStopsTheIntervalAndEmptiesTheInterface) {
    selectItem(form->ListView1, 3);
    selectItem(form->cbxInterval, 2);
    ASSERT_TRUE(form->Counters->Ticking());
    click(form->btnGet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
    EXPECT_FALSE(form->Counters->Ticking());
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "");
    EXPECT_EQ(form->StaticText1->Caption(), "6");
    selectItem(form->ListView1, 1);
    EXPECT_EQ(Counter(0), "3");
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
}

// More interfaces than one reply holds: a row far down the list shows its
// own function and counter.
std::string ManyInterfaces() {
    std::string lines;
    for (int index = 100; index < 400; ++index)
        lines += "1.3.6.1.2.1.10.7.9.1.1." + std::to_string(index) + " OctetString " + (index % 2 ? "0x00" : "0x80") +
                 "\n1.3.6.1.2.1.10.7.9.1.2." + std::to_string(index) + " Counter32 " + std::to_string(index * 3) + "\n";
    return lines;
}

class ManyInterfacesDot3ControlTest : public Dot3Test<Tdot3ControlForm> {
protected:
    ManyInterfacesDot3ControlTest() : Dot3Test(ManyInterfaces()) {}
};

TEST_F(ManyInterfacesDot3ControlTest, ARowFarDownShowsItsOwnFunctionAndCounter) {
    ASSERT_EQ(Rows(), 306);
    EXPECT_EQ(form->StaticText1->Caption(), "306");
    EXPECT_EQ(form->ListView1->Items()->Item(305)->Caption(), "399");
    selectItem(form->ListView1, 305);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "1197");
    pressKey(form->ListView1, VK_UP);
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "1194");
}

// Over SNMPv3 the interfaces and their counters are read as over v2c.
class V3Dot3ControlTest : public Dot3Test<Tdot3ControlForm> {
protected:
    V3Dot3ControlTest() : Dot3Test("", guitest::V3UserArguments) {}
    void SetUp() override {
        guitest::UseV3User();
        Dot3Test::SetUp();
    }
};

TEST_F(V3Dot3ControlTest, ReadsAsOverV2c) {
    ASSERT_EQ(Rows(), 6);
    selectItem(form->ListView1, 3);
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "12");
}

// Refresh with an interface chosen: the list is empty while it is read;
// the rows come back with none chosen, the box and the counter empty.
class HeldDot3ControlReadTest : public Dot3Test<Tdot3ControlForm> {
protected:
    HeldDot3ControlReadTest() : Dot3Test("fault hold@1.3.6.1.2.1.10.7.9.1.1\n") {}
};

TEST_F(HeldDot3ControlReadTest, RefreshLetsGoOfTheInterfaceUntilOneIsChosenAgain) {
    selectItem(form->ListView1, 3);
    ASSERT_EQ(Counter(0), "12");
    agent.Hold();
    click(form->btnGet);
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 6);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "");
    EXPECT_EQ(form->StaticText1->Caption(), "6");
}

// A counter whose reply comes after the wait is said as not read; the late
// reply is shown for no interface, and the next one chosen shows its own.
class LateCounterDot3ControlTest : public Dot3Test<Tdot3ControlForm> {
protected:
    LateCounterDot3ControlTest() : Dot3Test("fault hold@1.3.6.1.2.1.10.7.9.1.2\n") {}
};

TEST_F(LateCounterDot3ControlTest, TheNextInterfaceShowsItsOwnCounter) {
    form->Counters->Binder->Request.Timeout = 20;
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not completed!");
        selectItem(form->ListView1, 3);
    }
    EXPECT_EQ(Counter(0), "");
    agent.Release();
    ASSERT_TRUE(agent.Settle());
    runFor(100);
    EXPECT_EQ(Counter(0), "");
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "3");
    selectItem(form->ListView1, 5);
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
    EXPECT_EQ(Counter(0), "1");
}

// A row chosen with the arrow keys shows its own counters, not those of the
// row chosen before.
TEST_F(Dot3ControlFormTest, ARowChosenByKeyShowsItsOwnCounters) {
    selectItem(form->ListView1, 3);
    ASSERT_EQ(Counter(0), "12");
    pressKey(form->ListView1, VK_DOWN);
    ASSERT_EQ(form->ListView1->Selected(), form->ListView1->Items()->Item(4));
    EXPECT_EQ(Counter(0), "0");
    pressKey(form->ListView1, VK_DOWN);
    EXPECT_EQ(Counter(0), "1");
    EXPECT_FALSE(form->FunctionBoxes[0]->Checked());
}

// An interface whose index is 2^31 or more: its index shows as that
// number, and its counters are read at its own row.
class HighIndexDot3PauseTest : public Dot3Test<Tdot3PauseForm> {
protected:
    HighIndexDot3PauseTest()
        : Dot3Test("1.3.6.1.2.1.10.7.10.1.1.2147483652 Integer 4\n"
                   "1.3.6.1.2.1.10.7.10.1.2.2147483652 Integer 4\n"
                   "1.3.6.1.2.1.10.7.10.1.3.2147483652 Counter 77\n"
                   "1.3.6.1.2.1.10.7.10.1.4.2147483652 Counter 88\n") {}
};

TEST_F(HighIndexDot3PauseTest, TheCountersOfAnIndexAboveTwoToThe31AreItsOwn) {
    ASSERT_EQ(Rows(), 7);
    ASSERT_EQ(form->ListView1->Items()->Item(6)->Caption(), "2147483652");
    selectItem(form->ListView1, 6);
    EXPECT_NE(Counter(0), "");
    EXPECT_EQ(Counter(1), "88");
}

TEST_F(Dot3PauseFormTest, ReReadsTheCountersOnTheChosenInterval) {
    EXPECT_EQ(Rows(), 6);
    EXPECT_FALSE(form->btnSet->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(form->btnSet->Enabled());
    EXPECT_EQ(form->cbxAdminMode->Text(), "enabledXmitAndRcv");
    const int first = std::stoi(Counter(0));
    EXPECT_GT(first, 1250) << "the agent's counter advances by 5 a read";
    EXPECT_EQ(Counter(1), "980");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("Dot3PauseForm")));
    selectItem(form->cbxInterval, 1);
    EXPECT_TRUE(form->Counters->Ticking());
    EXPECT_EQ(form->Counters->Interval(), 2000u);
    tick(form->Counters->Timer);
    EXPECT_EQ(Counter(0), std::to_string(first + 5));
    click(form->btnGet);
    EXPECT_FALSE(form->Counters->Ticking()) << "Refresh stops the auto-refresh";
    EXPECT_EQ(Counter(0), "");
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(Dot3PauseFormTest, AnIntervalWithoutAnInterfaceStopsAtItsFirstTick) {
    selectItem(form->cbxInterval, 2);
    ASSERT_TRUE(form->Counters->Ticking());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not completed!");
        tick(form->Counters->Timer);
    }
    EXPECT_FALSE(form->Counters->Ticking());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
}

// A row let go of is read no more: the interval's first tick then meets no
// interface, as before any was selected, and never shows the counters of
// the row let go of.
TEST_F(Dot3PauseFormTest, AnIntervalAfterLettingGoOfTheRowReadsNoRow) {
    selectItem(form->ListView1, 1);
    ASSERT_EQ(Counter(1), "12");
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    ASSERT_EQ(form->ListView1->Selected(), nullptr);
    selectItem(form->cbxInterval, 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not completed!");
        tick(form->Counters->Timer);
    }
    EXPECT_EQ(Counter(1), "");
    EXPECT_FALSE(form->Counters->Ticking());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
}

TEST_F(Dot3PauseFormTest, SetWritesTheModeOfTheSelectedInterfaceAlone) {
    selectItem(form->ListView1, 1);
    selectItem(form->cbxAdminMode, 0);
    click(form->btnSet);
    EXPECT_FALSE(form->btnSet->Enabled());
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, PauseEntry), Texts{"1.2=1"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 6; }));
    EXPECT_EQ(form->ListView1->Items()->Item(1)->SubItems()->Strings(0), "disabled") << "read again";
}

class HeldDot3PauseSetTest : public Dot3Test<Tdot3PauseForm> {
protected:
    // The SETs of the mode are held from Hold on.
    HeldDot3PauseSetTest() : Dot3Test(std::string("fault sethold@") + PauseEntry + "1\n") {}
};

// A row chosen while a Set is out enables Set again; the read after the
// write leaves no interface selected, and Set goes disabled with it.
TEST_F(HeldDot3PauseSetTest, SetIsDisabledWhenTheReadAfterASetLeavesNoInterfaceSelected) {
    selectItem(form->ListView1, 1);
    agent.Hold();
    click(form->btnSet);
    ASSERT_TRUE(agent.Settle());
    clickRow(form->ListView1, 2);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return Rows() == 6; }));
    ASSERT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->btnSet->Enabled());
}

// The window is not ready again before the table has been read after a
// write: a second Set meanwhile is refused and writes nothing.
TEST_F(Dot3PauseFormTest, SetStaysRefusedUntilTheTableIsReadAgain) {
    selectItem(form->ListView1, 2);
    click(form->btnSet);
    EXPECT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        form->btnSetClick(nullptr);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(agent.Count("set"), 1);
}

// A counter read that fails empties the mode; a click on the same row shows
// it again, while a mode chosen and not yet written stays as chosen.
TEST_F(Dot3PauseFormTest, AClickOnTheSelectedRowShowsItsModeAgainAfterAFailedCounterRead) {
    clickRow(form->ListView1, 1);
    const std::string held = form->ListView1->Items()->Item(1)->SubItems()->Strings(0);
    ASSERT_EQ(form->cbxAdminMode->Text(), held);
    form->Counters->Binder->Request.Device.Port = 9;
    form->Counters->Binder->Request.Timeout = 10;
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not completed!");
        clickRow(form->ListView1, 1);
    }
    EXPECT_EQ(form->cbxAdminMode->Text(), "");
    form->Counters->Binder->Request.Device.Port = static_cast<uint16_t>(agent.Port());
    clickRow(form->ListView1, 1);
    EXPECT_EQ(form->cbxAdminMode->Text(), held);
    const int other = form->cbxAdminMode->ItemIndex() == 0 ? 1 : 0;
    selectItem(form->cbxAdminMode, other);
    clickRow(form->ListView1, 1);
    EXPECT_EQ(form->cbxAdminMode->ItemIndex(), other);
}

// The switch leaves "Out Pause Frames" out of one auto-refresh's reply: its
// row shows no value while the other counter goes on, and the next refresh
// shows it again.
TEST_F(Dot3PauseFormTest, ACounterMissingFromOneReadShowsNoValue) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(Counter(1), "980");
    const int first = std::stoi(Counter(0));
    selectItem(form->cbxInterval, 1);
    agent.Faults({std::string("absent@") + PauseEntry + "4"});
    tick(form->Counters->Timer);
    EXPECT_EQ(Counter(0), std::to_string(first + 5));
    EXPECT_EQ(Counter(1), "");
    EXPECT_TRUE(form->Counters->Ticking());
    agent.Faults({});
    tick(form->Counters->Timer);
    EXPECT_EQ(Counter(1), "980");
}

// The switch gives no value of the window's one counter: its row shows
// none, and the auto-refresh goes on with the interface still selected.
TEST_F(Dot3ControlFormTest, ACounterMissingFromTheReadIsNoValue) {
    selectItem(form->ListView1, 3);
    ASSERT_EQ(Counter(0), "12");
    selectItem(form->cbxInterval, 1);
    agent.Faults({"absent@1.3.6.1.2.1.10.7.9.1.2"});
    tick(form->Counters->Timer);
    EXPECT_EQ(Counter(0), "");
    EXPECT_TRUE(form->Counters->Ticking());
    EXPECT_TRUE(form->FunctionBoxes[0]->Checked());
    agent.Faults({});
    tick(form->Counters->Timer);
    EXPECT_EQ(Counter(0), "12");
}

// A silent agent is shown, for the write and for the counters; the window
// stays usable.
TEST_F(Dot3PauseFormTest, FailuresAreShownAndTheWindowCloses) {
    selectItem(form->ListView1, 1);
    form->TableEdits->Request.Device.Port = 9;
    form->TableEdits->Request.Timeout = 10;
    {
        MessageBoxResponder boxes;
        boxes.expect("Administration mode: the switch did not answer ((SNMPClass) SNMP request timed out!); the window "
                     "shows what it holds now.");
        click(form->btnSet);
        ASSERT_TRUE(WaitReady());
    }
    const std::string unknown = "Set: Administration mode: the switch did not answer ((SNMPClass) SNMP request "
                                "timed out!); whether it took the write is unknown. Receive at [TIME].";
    // The agent may have done the write: the read that follows it met the
    // same silence, and the outcome stays unknown, in sight.
    EXPECT_EQ(guitest::TimeBlanked(Panel()), unknown);
    form->TableEdits->Request.Device.Port = static_cast<uint16_t>(agent.Port());
    click(form->btnGet);
    ASSERT_TRUE(WaitReady());
    const std::string read = guitest::TimeBlanked(Panel());
    form->Counters->Binder->Request.Device.Port = 9;
    form->Counters->Binder->Request.Timeout = 10;
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not completed!");
        selectItem(form->ListView1, 0);
    }
    EXPECT_EQ(guitest::TimeBlanked(Panel()), read) << "the counters' failure is told in its box";
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace dot3_interface_form_test
