// The multiple configuration window against kswsim with the System data:
// the configurations listed, the dialog writing the action of the selected
// one alone, the activation progress shown only once the agent has taken
// the action, and an unanswered write shown with the window still usable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "SystemAgent.h"
#include "SystemWindowTest.h"
#include "gui/ProgressForm2.h"
#include "pages/system/MultiConfigControlEditForm.h"
#include "pages/system/MultipleConfigControlForm.h"

namespace multiple_config_control_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.1.2.8.4.1.";

using Texts = std::vector<std::string>;

class MultipleConfigControlFormTest : public WindowTest<TMultipleConfigControlForm> {
protected:
    explicit MultipleConfigControlFormTest(const std::string& extra = "") : WindowTest(extra) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (form)
            dialog = form->MultiConfigControlEditForm;
    }
    // Chooses the action for the row in the dialog and presses Set; true
    // when a progress dialog showed.
    bool SetAction(int row, int action) {
        selectItem(form->ListView1, row);
        bool progressed = false;
        whileModal([&] { click(form->btnEdit); },
                   [&](TForm& shown) {
                       EXPECT_EQ(&shown, dialog);
                       EXPECT_FALSE(dialog->cbxCtrlID->Enabled());
                       selectItem(dialog->cbxCfgAction, action);
                       whenModal([&](TForm& progress) {
                           progressed = true;
                           EXPECT_EQ(progress.Caption(), "Set Configuration");
                           EXPECT_EQ(ProgressForm2->LB_Prompt->Caption(), "Active Configuration is processing...");
                           EXPECT_EQ(ProgressForm2->ProgressBar->Max(), 15);
                           tick(ProgressForm2->ProgressTimer, 9);
                       });
                       click(dialog->btnSet);
                       if (!progressed)
                           clearModalActions();
                   });
        return progressed;
    }

    TMultiConfigControlEditForm* dialog = nullptr;
};

// A double-click on a row opens the dialog as Edit does, captioned with the
// device address right after the colon.
TEST_F(MultipleConfigControlFormTest, ADoubleClickedRowOpensTheDialog) {
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(whileModal([&] { doubleClick(form->ListView1); },
                           [&](TForm& shown) {
                               EXPECT_EQ(&shown, dialog);
                               EXPECT_EQ(shown.Caption(), "Multiple Configuration Control Edit:127.0.0.1");
                               EXPECT_EQ(dialog->cbxCtrlID->Text(), "cfgId-1");
                               click(dialog->btnClose);
                           }));
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(MultipleConfigControlFormTest, ListsTheConfigurations) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(form->btnEdit->Enabled());
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_EQ(dialog->cbxCtrlID->Text(), "cfgId-2");
    EXPECT_EQ(dialog->cbxCfgAction->Text(), "none");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MultipleConfigControlForm")));
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   EXPECT_TRUE(screenshot(dialog, ShotPath("MultiConfigControlEditForm")));
                   click(dialog->btnClose);
               });
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(MultipleConfigControlFormTest, OtherActionsAreWrittenWithoutProgress) {
    const struct {
        int action;
        const char* written;
    } cases[] = {{1, "2.1=2"}, {2, "2.1=3"}, {3, "2.1=4"}, {4, "2.1=5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_FALSE(SetAction(0, c.action));
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Sets(agent, Entry).back(), c.written);
    }
    EXPECT_EQ(Sets(agent, Entry).size(), 4u);
}

// A choice left in a dialog closed without a write is no choice: the
// dialog opens on the row again, and its Set writes the row's action.
TEST_F(MultipleConfigControlFormTest, ADialogClosedWithoutAWriteOpensOnTheRowAgain) {
    selectItem(form->ListView1, 0);
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   selectItem(dialog->cbxCfgAction, dialog->cbxCfgAction->Items()->IndexOf("delete"));
                   click(dialog->btnClose);
               });
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   EXPECT_EQ(dialog->cbxCfgAction->Text(), "none");
                   click(dialog->btnSet);
               });
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Entry), Texts{"2.1=4"});
}

// The agent takes two seconds to answer the activation; the progress
// follows its answer.
TEST_F(MultipleConfigControlFormTest, ActivationShowsTheProgressOnceTaken) {
    const int reads = agent.Count("get-next");
    EXPECT_TRUE(SetAction(1, 0));
    EXPECT_EQ(Sets(agent, Entry), Texts{"2.2=1"});
    EXPECT_EQ(agent.Count("get-next"), reads) << "the list is read again only by Refresh";
    click(form->btnGet);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, 1);
    EXPECT_EQ(dialog->cbxCfgAction->Text(), "active") << "the agent's value after Refresh";
}

// No progress when the agent does not answer the activation; the window
// says so and closes.
TEST_F(MultipleConfigControlFormTest, AnUnansweredActivationShowsNoProgress) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Action: the switch did not answer ((SNMPClass) SNMP request timed out!); whether it took the write "
                 "is unknown.");
    form->Edits->Request.Device.Port = 9;
    form->Edits->Request.Timeout = 10;
    EXPECT_FALSE(SetAction(0, 0));
    EXPECT_NE(Panel().find("Action: the switch did not answer "), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

// The configurations are read slowly.
class SlowMultipleConfigControlFormTest : public MultipleConfigControlFormTest {
protected:
    SlowMultipleConfigControlFormTest()
        : MultipleConfigControlFormTest(std::string("fault delay:300@") + Entry + "2\n") {}
};

TEST_F(SlowMultipleConfigControlFormTest, ClosingDuringAReadStopsItAndFreesTheBinder) {
    ExpectClosingDuringAReadFreesTheBinder(form->btnGet);
}

} // namespace

} // namespace multiple_config_control_form_test
