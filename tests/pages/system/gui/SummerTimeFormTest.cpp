// The summer time window against kswsim with the System data: the points
// of the rule shown field by field, the rows following the state, Set
// writing the changed state and then the changed offset and points (a
// rule's start and end together), every check made
// before anything is written, and typed values kept after a message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "SystemAgent.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/system/SummerTimeForm.h"

namespace summer_time_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* Group = "1.3.6.1.4.1.64223.12.10.12.";

using Texts = std::vector<std::string>;

enum { StateRow, OffsetRow, RepeatStart, RepeatEnd, AnnualStart, AnnualEnd };

class SummerTimeFormTest : public ::testing::Test {
protected:
    explicit SummerTimeFormTest(const std::string& extra = "") : agent(SystemData(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TSummerTimeForm>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->SummerTimeEdits->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    Texts Written() const { return Sets(agent, Group); }
    // The fields of a point as the user sees them.
    std::string Shown(int row) const {
        std::string text;
        for (TWinControl* part : form->Rows[static_cast<std::size_t>(row)].Parts)
            text += (text.empty() ? "" : " ") + part->Text();
        return text;
    }
    TWinControl* Part(int row, int k) const {
        return form->Rows[static_cast<std::size_t>(row)].Parts[static_cast<std::size_t>(k)];
    }
    void Type(int row, int k, const std::string& text) {
        auto* edit = static_cast<TEdit*>(Part(row, k));
        typeOver(edit, "");
        if (!text.empty())
            typeText(edit, text);
    }
    void Choose(int row, int k, int index) { selectItem(static_cast<TComboBox*>(Part(row, k)), index); }
    void ChooseState(int index) { selectItem(form->StateCombo, index); }
    bool RowShown(int row) const { return form->Rows[static_cast<std::size_t>(row)].Control->Visible(); }

    PageAgent agent;
    std::unique_ptr<TSummerTimeForm> form;
};

TEST_F(SummerTimeFormTest, ShowsTheRuleOfTheStateFieldByField) {
    EXPECT_EQ(form->StateCombo->Text(), "repeating");
    EXPECT_EQ(form->OffsetEdit->Text(), "60");
    EXPECT_EQ(Shown(RepeatStart), "Mar 2nd Sun 2 0");
    EXPECT_EQ(Shown(RepeatEnd), "Nov 1st Sun 2 0");
    EXPECT_TRUE(RowShown(RepeatStart));
    EXPECT_FALSE(RowShown(AnnualStart));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SummerTimeForm")));
    ChooseState(2);
    EXPECT_FALSE(RowShown(RepeatStart));
    EXPECT_TRUE(RowShown(AnnualEnd));
    EXPECT_EQ(Shown(AnnualStart), "1 Apr 2 0");
    EXPECT_EQ(Shown(AnnualEnd), "30 Sep 3 0");
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SummerTimeFormAnnual")));
    ChooseState(0);
    for (int row = RepeatStart; row <= AnnualEnd; ++row)
        EXPECT_FALSE(RowShown(row));
}

// Every row ticked: the offset as read stays out.
TEST_F(SummerTimeFormTest, SetWritesTheStateThenTheChangedPoints) {
    ChooseState(2);
    Type(AnnualStart, 0, "2");
    click(form->CheckAllBtn);
    click(form->SetCheckedBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=2", "5.0=0x02040200 6.0=0x1E090300"}));
    EXPECT_EQ(Shown(AnnualStart), "2 Apr 2 0") << "read again";
}

TEST_F(SummerTimeFormTest, AChangedStartGoesWithItsEnd) {
    Choose(RepeatStart, 0, 3);
    click(form->CheckAllBtn);
    click(form->SetCheckedBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.0=0x020001040200 4.0=0x0100010B0200"}));
    EXPECT_EQ(Shown(RepeatStart), "Apr 2nd Sun 2 0") << "read again";
}

TEST_F(SummerTimeFormTest, ADisabledStateWritesTheStateAndTheTickedOffset) {
    ChooseState(0);
    click(form->CheckAllBtn);
    form->Rows[OffsetRow].Tick->SetChecked(false);
    click(form->SetCheckedBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=0"});
}

TEST_F(SummerTimeFormTest, TheTwentyNinthOfFebruaryPasses) {
    ChooseState(2);
    form->Rows[AnnualStart].Tick->SetChecked(true);
    Type(AnnualStart, 0, "29");
    Choose(AnnualStart, 1, 1);
    click(form->SetCheckedBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"5.0=0x1D020200"});
}

// Every check runs before the first SET: a refused entry writes nothing,
// the state included.
TEST_F(SummerTimeFormTest, EveryCheckStopsTheSetBeforeAnythingIsWritten) {
    const struct {
        const char* name;
        std::function<void()> enter;
        const char* message;
    } cases[] = {
        {"offset 45", [&] { typeOver(form->OffsetEdit, "45"); },
         "Summer Time Offset must choose from {30, 60, 90, 120}."},
        {"empty offset", [&] { typeOver(form->OffsetEdit, ""); }, "Some items are empty!"},
        {"empty hour", [&] { Type(RepeatStart, 3, ""); }, "Some items are empty!"},
        {"same months", [&] { Choose(RepeatEnd, 0, 2); }, "From month and To month should not be the same."},
        {"hour 24", [&] { Type(RepeatStart, 3, "24"); }, "Time error."},
        {"minute 60", [&] { Type(RepeatEnd, 4, "60"); }, "Time error."},
        {"no state", [&] { form->StateCombo->SetItemIndex(-1); }, "Please choose Summer Time Status."},
        {"30 February",
         [&] {
             ChooseState(2);
             click(form->CheckAllBtn);
             Type(AnnualStart, 0, "30");
             Choose(AnnualStart, 1, 1);
         },
         "Time error."},
        {"31 April",
         [&] {
             ChooseState(2);
             click(form->CheckAllBtn);
             Type(AnnualEnd, 0, "31");
             Choose(AnnualEnd, 1, 3);
         },
         "Time error."},
        {"day 0",
         [&] {
             ChooseState(2);
             click(form->CheckAllBtn);
             Type(AnnualStart, 0, "0");
         },
         "Time error."},
        {"same dates' months",
         [&] {
             ChooseState(2);
             click(form->CheckAllBtn);
             Choose(AnnualEnd, 1, 3);
         },
         "From month and To month should not be the same."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(form->RefreshBtn);
        ASSERT_TRUE(WaitReady());
        click(form->CheckAllBtn);
        c.enter();
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->SetCheckedBtn);
    }
    EXPECT_TRUE(Written().empty());
}

// A message box closing does not read the window again over what was typed.
TEST_F(SummerTimeFormTest, TypedValuesStayAfterAMessage) {
    const int reads = agent.Count("get") + agent.Count("get-next");
    click(form->CheckAllBtn);
    typeOver(form->OffsetEdit, "45");
    {
        MessageBoxResponder boxes;
        boxes.expect("Summer Time Offset must choose from {30, 60, 90, 120}.");
        click(form->SetCheckedBtn);
    }
    activate(form.get());
    ASSERT_TRUE(agent.Settle());
    EXPECT_TRUE(form->Readiness->DataComplete());
    EXPECT_EQ(form->OffsetEdit->Text(), "45");
    EXPECT_EQ(agent.Count("get") + agent.Count("get-next"), reads);
}

TEST(DayFitsMonth, FebruaryHas29DaysAndShortMonths30) {
    const struct {
        int day;
        int month;
        bool fits;
    } cases[] = {{29, 1, true}, {30, 1, false}, {30, 3, true},  {31, 3, false}, {31, 11, true},
                 {0, 0, false}, {1, 0, true},   {1, 12, false}, {1, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(DayFitsMonth(c.day, c.month), c.fits) << c.day << " " << c.month;
}

class RefusingSummerTimeTest : public SummerTimeFormTest {
protected:
    // An offset above the log save interval (60) breaks the rule.
    RefusingSummerTimeTest()
        : SummerTimeFormTest(std::string("rule ") + Group + "2.0 <= 1.3.6.1.4.1.64223.12.12.3.2.0\n") {}
};

// The state is written, the second SET is refused: the window names it.
TEST_F(RefusingSummerTimeTest, ARefusedSecondSetIsNamedAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Offset and dates not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    ChooseState(0);
    click(form->CheckAllBtn);
    typeOver(form->OffsetEdit, "90");
    click(form->SetCheckedBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 2);
    EXPECT_NE(Panel().find("Offset and dates not written: "), std::string::npos) << Panel();
    form->SummerTimeEdits->Request.Device.Port = 9;
    form->SummerTimeEdits->Request.Timeout = 10;
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

// The first read goes unanswered: the state laid out before it is no
// state the switch gave.
class UnansweredSummerTimeTest : public SummerTimeFormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        const uint16_t port = DeviceSettings.Port;
        const int32_t timeout = DeviceSettings.Timeout;
        DeviceSettings.Port = 9; // nobody answers there
        DeviceSettings.Timeout = 5;
        form = std::make_unique<TSummerTimeForm>(nullptr);
        DeviceSettings.Port = port;
        DeviceSettings.Timeout = timeout;
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
        form->SummerTimeEdits->Request.Device.Port = port;
        form->SummerTimeEdits->Request.Timeout = timeout;
    }
};

TEST_F(UnansweredSummerTimeTest, AStateNeverReadShowsNoChoiceAndIsNotWritten) {
    EXPECT_EQ(form->StateCombo->ItemIndex(), -1);
    for (int row = RepeatStart; row <= AnnualEnd; ++row)
        EXPECT_FALSE(RowShown(row));
    form->Rows[StateRow].Tick->SetChecked(true);
    {
        MessageBoxResponder boxes;
        boxes.expect("Please choose Summer Time Status.");
        click(form->SetCheckedBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
}

// The switch holds a start of two octets where the weekly rule takes six:
// the fields past its end show empty, every other field what the switch
// holds, and the start typed in full is written whole.
class ShortPointSummerTimeTest : public SummerTimeFormTest {
protected:
    ShortPointSummerTimeTest() : SummerTimeFormTest(std::string(Group) + "3.0 OctetString 0x0200 rw\n") {}
};

TEST_F(ShortPointSummerTimeTest, AShortPointShowsEmptyFieldsAndTheOthersTheirValues) {
    EXPECT_EQ(Part(RepeatStart, 0)->Text(), "") << "the month's octet is past the end";
    EXPECT_EQ(Part(RepeatStart, 1)->Text(), "2nd") << "the week's octet is held";
    EXPECT_EQ(Part(RepeatStart, 3)->Text(), "");
    EXPECT_EQ(Shown(RepeatEnd), "Nov 1st Sun 2 0");
    EXPECT_EQ(form->OffsetEdit->Text(), "60");
    EXPECT_EQ(form->StateCombo->Text(), "repeating");
    EXPECT_EQ(guitest::TimeBlanked(Panel()), "Get: Ok! Receive at [TIME].");
    Choose(RepeatStart, 0, 3);
    Choose(RepeatStart, 1, 0);
    Choose(RepeatStart, 2, 0);
    Type(RepeatStart, 3, "2");
    Type(RepeatStart, 4, "0");
    click(form->CheckAllBtn);
    click(form->SetCheckedBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.0=0x010001040200 4.0=0x0100010B0200"}));
    EXPECT_EQ(Shown(RepeatStart), "Apr 1st Sun 2 0") << "read again";
}

} // namespace

} // namespace summer_time_form_test
