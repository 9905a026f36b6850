// The time range window against kswsim with the System data: rows read,
// weekdays shown as boxes and written as names joined by commas, Add, Edit
// and Delete writing exactly their bindings, the entry checks, a refused
// write and a silent agent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListChecks.h"
#include "OtherManager.h"
#include "PageFixture.h"
#include "SystemAgent.h"
#include "SystemWindowTest.h"
#include "pages/system/TimeRangeForm.h"

namespace time_range_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.50.3.1.1.";
// The names as string indexes.
constexpr const char* Lunch = "5.108.117.110.99.104";
constexpr const char* Night = "5.110.105.103.104.116";

using Texts = std::vector<std::string>;

class TimeRangeFormTest : public WindowTest<TTimeRangeForm> {
protected:
    explicit TimeRangeFormTest(const std::string& extra = "") : WindowTest(extra) {}
    Texts Written() const { return Sets(agent, Entry); }
    void Tick(std::initializer_list<int> days) {
        for (int day : days)
            form->DayBoxes[static_cast<std::size_t>(day)]->SetChecked(true);
    }
    void Fill(const std::string& name, const std::string& start, const std::string& end) {
        typeText(form->edtName, name);
        typeText(form->edtStart, start);
        typeText(form->edtEnd, end);
    }
};

TEST_F(TimeRangeFormTest, ASelectedRowTicksItsDaysAndLocksItsName) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->btnSet->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->edtName->Text(), "night");
    EXPECT_FALSE(form->edtName->Enabled());
    EXPECT_TRUE(form->btnSet->Enabled());
    EXPECT_TRUE(form->btnDelete->Enabled());
    std::vector<bool> ticked;
    for (TCheckBox* box : form->DayBoxes)
        ticked.push_back(box->Checked());
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, false, true, false, false, false}));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TimeRangeForm")));
}

// Names and weekdays are read whole, without scrolling sideways.
TEST_F(TimeRangeFormTest, EveryColumnIsReadWholeWithoutScrolling) {
    form->Show();
    ExpectCellsWhole(form->ListView1);
    EXPECT_LE(ColumnsWidth(form->ListView1), form->ListView1->Width() - 4);
}

// The days are joined by commas, whichever day comes first.
TEST_F(TimeRangeFormTest, AddWritesTheRowWithItsDaysJoined) {
    Tick({1, 4});
    Fill("lunch", "12:00:00", "13:00:00");
    click(form->btnAdd);
    ASSERT_TRUE(WaitReady());
    const std::string row = std::string(".") + Lunch;
    EXPECT_EQ(Written(), Texts{"2" + row + "=Tue,Fri 3" + row + "=12:00:00 4" + row + "=13:00:00 5" + row + "=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_EQ(form->edtName->Text(), "lunch") << "the entry stays after an Add";
}

TEST_F(TimeRangeFormTest, EntryChecksStopTheWriteWithTheirMessage) {
    struct Case {
        std::initializer_list<int> days;
        const char* name;
        const char* start;
        const char* end;
        const char* message;
    };
    const Case cases[] = {
        {{}, "lunch", "12:00:00", "13:00:00", "Please input the weekdays"},
        {{0}, "lunch", "", "13:00:00", "Please select the daily start time"},
        {{0}, "lunch", "12:00:00", "", "Please select the daily end time"},
        {{0}, "", "12:00:00", "13:00:00", "Please input the name"},
        {{0}, "lunch", "12:00", "13:00:00", "Please input the daily start time as hh:mm:ss"},
        {{0}, "lunch", "12:00:00", "24:00:00", "Please input the daily end time as hh:mm:ss"},
        {{0}, "lunch", "12:60:00", "13:00:00", "Please input the daily start time as hh:mm:ss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form->btnGet);
        ASSERT_TRUE(WaitReady());
        Tick(c.days);
        Fill(c.name, c.start, c.end);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->btnAdd);
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(TimeRangeFormTest, SetWritesTheChangesOfTheSelectedRow) {
    selectItem(form->ListView1, 0);
    form->DayBoxes[3]->SetChecked(false);
    form->DayBoxes[6]->SetChecked(true);
    typeOver(form->edtStart, "21:30:00");
    click(form->btnSet);
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_TRUE(form->edtName->Text().empty());
    ASSERT_TRUE(WaitReady());
    const std::string row = std::string(".") + Night;
    EXPECT_EQ(Written(), Texts{"2" + row + "=Mon,Sun 3" + row + "=21:30:00"});
}

// Set writes what the user changed: a time left as read would undo another
// manager's change since the read. With nothing
// changed nothing is sent, "Nothing to set." is said and the list read
// again, as after a write.
TEST_F(TimeRangeFormTest, SetWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    const std::string row = std::string(".") + Night;
    selectItem(form->ListView1, 0);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), Entry + std::string("4") + row, SYN_DISPLAYSTR, "23:00:00"));
    form->DayBoxes[6]->SetChecked(true);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"4" + row + "=23:00:00", "2" + row + "=Mon,Thu,Sun"}));

    selectItem(form->ListView1, 0);
    const int walks = agent.Walks();
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Written().size(), 2U) << "nothing more was written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// The row status is no one's change in an Edit: written as the row was
// listed, it would put back a state the switch came to hold since the read.
TEST_F(TimeRangeFormTest, SetLeavesTheRowStatusTheSwitchCameToHold) {
    const std::string row = std::string(".") + Night;
    selectItem(form->ListView1, 0);
    agent.Faults({"value " + std::string(Entry) + "5" + row + " Integer 2"});
    typeOver(form->edtStart, "21:30:00");
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3" + row + "=21:30:00"});
}

// The read empties the list: the entry is a new row's again, whose Add
// is usable and whose Edit and Delete are not.
TEST_F(TimeRangeFormTest, RefreshWithARowSelectedLeavesTheEntryToAdd) {
    selectItem(form->ListView1, 0);
    click(form->btnGet);
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_TRUE(form->edtName->Enabled());
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());
    EXPECT_EQ(form->edtName->Text(), "");
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->btnAdd->Enabled());
}

TEST_F(TimeRangeFormTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 0);
    click(form->btnDelete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{std::string("5.") + Night + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

// The read after a write starts from the write's completion: it sees the new row.
TEST_F(TimeRangeFormTest, TheReadAfterAWriteFollowsItsCompletion) {
    const int setsBefore = agent.Count("set");
    int setsWhenRead = -1;
    form->Readiness->OnReadDone = [&](const MxSNMPError&) { setsWhenRead = agent.Count("set"); };
    Tick({0});
    Fill("lunch", "12:00:00", "13:00:00");
    click(form->btnAdd);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return setsWhenRead >= 0; }));
    EXPECT_EQ(setsWhenRead, setsBefore + 1);
    EXPECT_EQ(Rows(), 4);
}

TEST_F(TimeRangeFormTest, ClosingAfterAFullReadFreesTheBinder) {
    selectItem(form->ListView1, 0);
    form->Close();
    EXPECT_EQ(form->Edits, nullptr);
    EXPECT_EQ(form->Readiness, nullptr);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
}

class RefusingTimeRangeTest : public TimeRangeFormTest {
protected:
    RefusingTimeRangeTest() : TimeRangeFormTest(std::string("fault error:wrongValue@") + Entry + "3." + Lunch + "\n") {}
};

TEST_F(RefusingTimeRangeTest, ARefusedOrUnansweredWriteSaysSoAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Time range not written: (SNMP) Cannot create/set variable, Wrong Value!");
    boxes.expect("Time range: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what "
                 "it holds now.");
    Tick({0});
    Fill("lunch", "12:00:00", "13:00:00");
    click(form->btnAdd);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Time range not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 3);
    // Then the agent goes silent.
    form->Edits->Request.Device.Port = 9;
    form->Edits->Request.Timeout = 10;
    click(form->btnAdd);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Time range: the switch did not answer "), std::string::npos) << Panel();
    EXPECT_EQ(agent.Count("set"), 1);
    EXPECT_TRUE(form->CloseQuery());
}

// The time ranges are read slowly.
class SlowTimeRangeTest : public TimeRangeFormTest {
protected:
    SlowTimeRangeTest() : TimeRangeFormTest(std::string("fault delay:300@") + Entry + "2\n") {}
};

// The window does not close while the table is read: it says so, and closes
// once Stop has ended the read.
TEST_F(SlowTimeRangeTest, ClosingDuringAReadIsRefusedUntilStopEndsIt) {
    click(form->btnGet);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    EXPECT_NE(form->Edits, nullptr);
    click(form->btnStop);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_EQ(agent.Count("set"), 0);
}

// The switch answers a new range's write slowly.
class SlowWriteTimeRangeTest : public TimeRangeFormTest {
protected:
    SlowWriteTimeRangeTest() : TimeRangeFormTest(std::string("fault setdelay:300@") + Entry + "5." + Lunch + "\n") {}
};

// Nor while a write is out: the write is answered and read back first.
TEST_F(SlowWriteTimeRangeTest, ClosingDuringAWriteIsRefusedUntilItIsReadBack) {
    Tick({0});
    Fill("lunch", "12:00:00", "13:00:00");
    click(form->btnAdd);
    ASSERT_TRUE(form->Readiness->WriteInProgress());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 4);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace time_range_form_test
