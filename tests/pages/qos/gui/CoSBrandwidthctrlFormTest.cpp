// The queue bandwidth window against kswsim with the QoS data: rates of 0
// listed as "No Limit", the boxes following each selected row, the pair of
// rates of the selected queue written alone, the rate checks, and failures
// shown with the window usable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "QosAgent.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "gui/PageReadiness.h"
#include "pages/qos/CoSBrandwidthctrlForm.h"

namespace co_s_brandwidthctrl_form_test {

using namespace guitest;
using namespace qostest;
using namespace vcl::testing;

namespace {

constexpr const char* RateEntry = "1.3.6.1.4.1.64223.12.61.3.9.1.";

using Texts = std::vector<std::string>;

class CoSBrandwidthctrlFormTest : public ::testing::Test {
protected:
    explicit CoSBrandwidthctrlFormTest(const std::string& extra = "") : agent(QosData(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TCoSBrandwidthctrlForm>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    std::string Cell(int row, int column) const {
        return form->ListView1->Items()->Item(row)->SubItems()->Strings(column - 1);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    // The rows of port 1 are 0 to 3: queue 0 without limits, queue 1 at
    // 64 and 1024, queue 2 unlimited to 10240000, queue 3 512 unlimited.
    void Choose(int row, const std::string& minimum, const std::string& maximum) {
        selectItem(form->ListView1, row);
        if (!minimum.empty())
            typeOver(form->MinEdit, minimum);
        if (!maximum.empty())
            typeOver(form->MaxEdit, maximum);
    }

    PageAgent agent;
    std::unique_ptr<TCoSBrandwidthctrlForm> form;
};

TEST_F(CoSBrandwidthctrlFormTest, ListsUnlimitedRatesAsNoLimit) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 24);
    EXPECT_EQ(form->StaticText1->Caption(), "24");
    EXPECT_EQ(Cell(0, 2), "No Limit");
    EXPECT_EQ(Cell(1, 2), "64");
    EXPECT_EQ(Cell(2, 3), "10240000");
    EXPECT_EQ(Cell(3, 3), "No Limit");
    EXPECT_FALSE(form->EditButton->Enabled());
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->PortText->Caption(), "1");
    EXPECT_EQ(form->ClassIDText->Caption(), "3");
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(form->MinEdit->Text(), "512");
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_EQ(form->MaxEdit->Text(), "0");
    EXPECT_FALSE(form->MaxEdit->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("CoSBrandwidthctrlForm")));
}

// A row with a rate after a row without a limit unticks the box, so the
// rate is checked and written as shown.
TEST_F(CoSBrandwidthctrlFormTest, TheBoxesFollowEachSelectedRow) {
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->CheckBox2->Checked());
    selectItem(form->ListView1, 1);
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_EQ(form->MinEdit->Text(), "64");
    EXPECT_TRUE(form->MinEdit->Enabled());
    EXPECT_EQ(form->MaxEdit->Text(), "1024");
    typeOver(form->MinEdit, "63");
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input a number between 64 and 10240000.");
        click(form->EditButton);
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

// A row chosen with the arrow keys: the boxes, the edits and Edit follow it
// as they follow a clicked row.
TEST_F(CoSBrandwidthctrlFormTest, TheBoxesFollowARowChosenByKey) {
    selectItem(form->ListView1, 0);
    pressKey(form->ListView1, VK_DOWN);
    ASSERT_EQ(form->ListView1->Selected(), form->ListView1->Items()->Item(1));
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_EQ(form->MinEdit->Text(), "64");
    EXPECT_EQ(form->MaxEdit->Text(), "1024");
    pressKey(form->ListView1, VK_DOWN);
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_EQ(form->MinEdit->Text(), "0");
    EXPECT_FALSE(form->MinEdit->Enabled());
    EXPECT_EQ(form->MaxEdit->Text(), "10240000");
    EXPECT_TRUE(form->EditButton->Enabled());
}

// A queue let go of with Ctrl+Space leaves no Edit and no "No Limit" tick
// standing for no queue, as a click does.
TEST_F(CoSBrandwidthctrlFormTest, AQueueLetGoOfByKeyEmptiesTheEntry) {
    selectItem(form->ListView1, 3);
    ASSERT_TRUE(form->CheckBox2->Checked());
    pressKey(form->ListView1, VK_SPACE, ssCtrl);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_TRUE(screenshot(form.get(), ShotPath("CoSBrandwidthctrlFormLetGo")));
}

// A box that stays ticked from one row to the next raises no click; its
// edit follows it all the same and Edit writes the queue's rates.
TEST_F(CoSBrandwidthctrlFormTest, ANoLimitRowAfterAnotherKeepsItsEditLockedAtZero) {
    selectItem(form->ListView1, 0);
    selectItem(form->ListView1, 3);
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_EQ(form->MaxEdit->Text(), "0");
    EXPECT_FALSE(form->MaxEdit->Enabled());
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, RateEntry), (Texts{"3.1.3=512 4.1.3=0"}));
}

TEST_F(CoSBrandwidthctrlFormTest, EditWritesBothRatesOfTheSelectedQueue) {
    Choose(2, "", "20000");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    form->CheckBox2->SetChecked(true);
    Choose(5, "10240000", "");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, RateEntry), (Texts{"3.1.2=0 4.1.2=20000", "3.2.1=10240000 4.2.1=2048"}));
    ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() == 24; }));
    EXPECT_EQ(Cell(2, 3), "20000") << "read again after the write";
}

TEST_F(CoSBrandwidthctrlFormTest, RatesAreCheckedBeforeAnythingIsWritten) {
    struct Case {
        const char* minimum;
        const char* message;
    };
    for (const Case& c : {Case{"63", "Please input a number between 64 and 10240000."},
                          Case{"10240001", "Please input a number between 64 and 10240000."}, Case{" ", nullptr}}) {
        SCOPED_TRACE(c.minimum);
        selectItem(form->ListView1, 1);
        typeOver(form->MinEdit, c.minimum);
        MessageBoxResponder boxes;
        boxes.expect(c.message ? c.message : "Please input a rate number.");
        if (!c.message)
            typeOver(form->MinEdit, "");
        click(form->EditButton);
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

// A rate that is no number, or none that a rate can hold, is named in the
// status line, where it stays after the read that follows; nothing is written.
TEST_F(CoSBrandwidthctrlFormTest, ARateThatIsNoNumberStaysNamedAfterTheReadThatFollows) {
    struct Case {
        bool minimum;
        const char* typed;
    };
    for (const Case& c : {Case{true, "abc"}, Case{true, "2147483648"}, Case{false, "2147483648"}}) {
        SCOPED_TRACE(c.typed);
        selectItem(form->ListView1, 1);
        typeOver(c.minimum ? form->MinEdit : form->MaxEdit, c.typed);
        click(form->EditButton);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(form->ListView1->Items()->Count(), 24);
        EXPECT_NE(Panel().find(std::string("'") + c.typed + "' is not a valid integer value"), std::string::npos)
            << Panel();
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

// The list read again after a write has no row selected: Edit goes grey and
// the entry empties, whether the agent took the rates or refused them.
void ExpectEntryCleared(const TCoSBrandwidthctrlForm& form) {
    EXPECT_EQ(form.ListView1->Selected(), nullptr);
    EXPECT_FALSE(form.EditButton->Enabled());
    EXPECT_EQ(form.PortText->Caption(), " ");
    EXPECT_EQ(form.ClassIDText->Caption(), " ");
    EXPECT_EQ(form.MinEdit->Text(), " ");
    EXPECT_FALSE(form.MinEdit->Enabled());
    EXPECT_EQ(form.MaxEdit->Text(), " ");
    EXPECT_FALSE(form.CheckBox1->Checked());
}

TEST_F(CoSBrandwidthctrlFormTest, TheEntryEmptiesWhenTheListIsReadAgainAfterEdit) {
    Choose(1, "200", "");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->ListView1->Items()->Count(), 24);
    EXPECT_EQ(Cell(1, 2), "200");
    ExpectEntryCleared(*form);
}

class RefusingCoSBrandwidthctrlFormTest : public CoSBrandwidthctrlFormTest {
protected:
    // A minimum above the maximum breaks the rule.
    RefusingCoSBrandwidthctrlFormTest()
        : CoSBrandwidthctrlFormTest(std::string("rule ") + RateEntry + "3.1.1 <= " + RateEntry + "4.1.1\n") {}
};

TEST_F(RefusingCoSBrandwidthctrlFormTest, TheEntryEmptiesWhenTheListIsReadAgainAfterARefusal) {
    Choose(1, "2000", "");
    {
        MessageBoxResponder boxes;
        boxes.expect("Queue rates not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
        click(form->EditButton);
        ASSERT_TRUE(WaitReady());
    }
    ASSERT_EQ(form->ListView1->Items()->Count(), 24);
    EXPECT_EQ(Cell(1, 2), "64");
    ExpectEntryCleared(*form);
    EXPECT_NE(Panel().find("Queue rates not written: "), std::string::npos) << Panel();
}

TEST_F(CoSBrandwidthctrlFormTest, ASilentAgentIsShownAndTheWindowCloses) {
    Choose(1, "100", "");
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    {
        MessageBoxResponder boxes;
        boxes.expect("Queue rates: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows "
                     "what it holds now.");
        click(form->EditButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_NE(Panel().find("Queue rates: the switch did not answer "), std::string::npos) << Panel();
    click(form->GetButton);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        click(form->GetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_TRUE(form->CloseQuery());
}

// Ports 101 to 400 add a queue each: more rows than one reply holds.
class ManyQueuesTest : public CoSBrandwidthctrlFormTest {
protected:
    ManyQueuesTest() : CoSBrandwidthctrlFormTest("rows 300 1.3.6.1.4.1.64223.12.61.3.9.1 {n+100}.2 3={n+1000} 4=0\n") {}
};

TEST_F(ManyQueuesTest, AQueueFarDownIsEditedAtItsOwnPortAndQueue) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 324);
    EXPECT_EQ(form->StaticText1->Caption(), "324");
    selectItem(form->ListView1, 322);
    EXPECT_EQ(form->PortText->Caption(), "399");
    EXPECT_EQ(form->MinEdit->Text(), "1299");
    EXPECT_TRUE(form->CheckBox2->Checked());
    typeOver(form->MinEdit, "2000");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, RateEntry), Texts{"3.399.2=2000 4.399.2=0"});
}

// The first read held after three rows: Stop ends it with the rows read so
// far, and a queue among them can be edited at once.
class HeldCoSReadTest : public ::testing::Test {
protected:
    HeldCoSReadTest() : agent(QosData(std::string("fault hold:3@") + "1.3.6.1.4.1.64223.12.61.3.9.1" + "\n")) {}
    PageAgent agent;
};

TEST_F(HeldCoSReadTest, AStoppedReadLeavesTheRowsReadSoFarToEdit) {
    ASSERT_TRUE(agent.Running());
    agent.Hold();
    auto form = std::make_unique<TCoSBrandwidthctrlForm>(nullptr);
    guitest::ShowWindow(*form);
    ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() >= 2; }));
    click(form->StopButton);
    agent.Release();
    ASSERT_TRUE(
        waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, vcl::testing::ReplyLimitMs));
    const int rows = form->ListView1->Items()->Count();
    EXPECT_LT(rows, 24);
    EXPECT_EQ(form->StaticText1->Caption(), std::to_string(rows));
    selectItem(form->ListView1, 1);
    typeOver(form->MinEdit, "128");
    click(form->EditButton);
    ASSERT_TRUE(
        waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(Sets(agent, RateEntry), Texts{"3.1.1=128 4.1.1=1024"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 24);
    EXPECT_EQ(form->StaticText1->Caption(), "24");
}

} // namespace

} // namespace co_s_brandwidthctrl_form_test
