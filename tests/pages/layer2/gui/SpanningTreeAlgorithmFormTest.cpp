// The spanning tree switch against kswsim with the switch's data: disabling
// is written at once; enabling asks first, and its progress dialog stays up
// exactly until the slow write has completed; with nothing read nothing is
// written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OtherManager.h"
#include "PageFixture.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/ProgressForm2.h"
#include "pages/layer2/SpanningTreeAlgorithmForm.h"

namespace spanning_tree_algorithm_form_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Stp = "1.3.6.1.4.1.64223.12.15.1.";
constexpr int DisabledItem = 0;
constexpr int EnabledItem = 1;

using Texts = std::vector<std::string>;

class SpanningTreeAlgorithmTest : public WindowFixture<TSpanningTreeAlgorithmForm> {
protected:
    explicit SpanningTreeAlgorithmTest(const std::string& extra = "")
        : WindowFixture<TSpanningTreeAlgorithmForm>(SwitchData(extra)) {}
    Texts Written() const { return vlantest::Sets(agent, Stp); }
};

TEST_F(SpanningTreeAlgorithmTest, ShowsTheState) {
    EXPECT_EQ(form->ComboBox1->Text(), "enabled");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SpanningTreeAlgorithmForm")));
}

TEST_F(SpanningTreeAlgorithmTest, DisablingIsWrittenWithoutAQuestion) {
    selectItem(form->ComboBox1, DisabledItem);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.0=2"});
    EXPECT_EQ(form->ComboBox1->Text(), "disabled");
    EXPECT_EQ(pendingModalActions(), 0u);
}

TEST_F(SpanningTreeAlgorithmTest, CancelWritesNothingAndReadsAgain) {
    const int reads = agent.Count("get");
    {
        MessageBoxResponder boxes;
        boxes.expect("To enable STP may take a long time. Do you want to go on?", mrCancel);
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_GT(agent.Count("get"), reads);
}

// The agent takes 0.6 s over the write; the dialog closes when the answer
// arrives, long before its bar would have run out.
TEST_F(SpanningTreeAlgorithmTest, EnablingShowsProgressUntilTheWriteCompletes) {
    selectItem(form->ComboBox1, DisabledItem);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ComboBox1, EnabledItem);
    int closedAt = -1;
    MessageBoxResponder boxes;
    boxes.expect("To enable STP may take a long time. Do you want to go on?", mrOk);
    whileModal([&] { click(form->SetButton); },
               [&](TForm& shown) {
                   EXPECT_EQ(&shown, ProgressForm2);
                   EXPECT_EQ(shown.Caption(), "Enable STP Progress");
                   EXPECT_EQ(ProgressForm2->LB_Prompt->Caption(), "Enable STP is processing...");
                   EXPECT_EQ(shown.Parent(), form.get());
                   EXPECT_TRUE(screenshot(form.get(), ShotPath("SpanningTreeAlgorithmProgress")));
                   const TCloseEvent closing = shown.OnClose;
                   shown.OnClose = [&closedAt, closing](TObject* sender, TCloseAction& action) {
                       closedAt = ProgressForm2->ProgressBar->Position();
                       closing(sender, action);
                   };
               });
    EXPECT_GE(closedAt, 0);
    EXPECT_LT(closedAt, 80);
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"1.0=2", "1.0=3"}));
    EXPECT_EQ(form->ComboBox1->Text(), "enabled");
    EXPECT_EQ(form->Binder->Request.Timeout, TSpanningTreeAlgorithmForm::EnableTimeout);
}

// Another manager turned spanning tree off after the read: Set with the
// state as read, answered OK, has nothing to write, says so and reads
// again, so the window shows the state the switch holds.
TEST_F(SpanningTreeAlgorithmTest, NothingToSetReadsTheStateAgain) {
    ASSERT_EQ(form->ComboBox1->Text(), "enabled");
    const MxSNMPVarDef state{"1.3.6.1.4.1.64223.12.15.1.1", "State", SYN_INTEGER, ACC_READWRITE};
    ASSERT_TRUE(WriteAsAnotherManager(form.get(), state, "2"));
    const int sets = agent.Count("set");
    const int reads = agent.Count("get");
    {
        MessageBoxResponder boxes;
        boxes.expect(TSpanningTreeAlgorithmForm::EnableQuestion, mrOk);
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), sets);
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_EQ(form->ComboBox1->Text(), "disabled");
    EXPECT_EQ(Panel().rfind("Set: Nothing to set.", 0), 0u) << Panel();
    EXPECT_EQ(pendingModalActions(), 0u);
}

// The switch takes SETs of the state and keeps their replies while the
// test holds.
class LostStateTest : public SpanningTreeAlgorithmTest {
protected:
    LostStateTest() : SpanningTreeAlgorithmTest("fault sethold@1.3.6.1.4.1.64223.12.15.1.1\n") {}
};

// A state whose reply is lost is said as unanswered, in a box and in the
// status line, whole: the line is not cut at the window's width.
TEST_F(LostStateTest, AnUnansweredStateIsSaidWholeInTheStatusLine) {
    const std::string unanswered =
        "State: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it holds now.";
    form->Binder->Request.Timeout = 10;
    selectItem(form->ComboBox1, DisabledItem);
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect(unanswered);
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    agent.Release();
    EXPECT_EQ(Panel().rfind("Set: " + unanswered, 0), 0u) << Panel();
    form->Show();
    EXPECT_TRUE(form->StatusBar1->TextShownWhole(0));
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SpanningTreeAlgorithmUnanswered")));
}

// The state cannot be read: Set has no choice to write.
class UnreadStateTest : public SpanningTreeAlgorithmTest {
protected:
    UnreadStateTest() : SpanningTreeAlgorithmTest("fault error:genErr@1.3.6.1.4.1.64223.12.15.1.1\n") {}
};

TEST_F(UnreadStateTest, SetWithoutAStateWritesNothingAndSaysSo) {
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(Panel(), "Nothing to set.");
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace spanning_tree_algorithm_form_test
