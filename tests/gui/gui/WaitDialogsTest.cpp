// The waiting dialog's one-time rebuild and the timed progress dialog.

#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeMainServices.h"
#include "gui/ProgressForm2.h"
#include "gui/WaitingForm.h"
#include "vcl/Testing.h"

namespace wait_dialogs_test {

using namespace vcl::testing;

namespace {

using Steps = std::vector<std::string>;

TEST(WaitingForm, FirstStartBuildsPanelsOnceAndCloses) {
    FakeMainServices main;
    TWaitingForm dialog(nullptr, main);
    EXPECT_EQ(dialog.Caption(), "Refreshing panel");
    EXPECT_EQ(dialog.ClientWidth(), 396);
    EXPECT_EQ(dialog.ClientHeight(), 24);
    whenModal([](TForm& form) { activate(&form); });
    dialog.ShowModal();
    EXPECT_EQ(main.Steps, (Steps{"InitUnitInformation", "HostPanelForms", "UpdateStackMenuItems"}));
    EXPECT_FALSE(dialog.Timer1->Enabled());
    // A later activation does not start the work again.
    activate(&dialog);
    EXPECT_EQ(main.Steps.size(), 3u);
}

TEST(WaitingForm, RefreshClosesPanelsFirst) {
    FakeMainServices main;
    main.First = false;
    TWaitingForm dialog(nullptr, main);
    dialog.ShowModal();
    EXPECT_EQ(main.Steps, (Steps{"InitUnitInformation", "ClosePanelForms", "HostPanelForms", "UpdateStackMenuItems"}));
}

TEST(WaitingForm, FailedReadKeepsPanelsAndCloses) {
    FakeMainServices main;
    main.First = false;
    main.InitResult = false;
    TWaitingForm dialog(nullptr, main);
    dialog.ShowModal();
    EXPECT_EQ(main.Steps, (Steps{"InitUnitInformation"}));
}

TEST(WaitingForm, WorkThatThrowsIsShownAndStillCloses) {
    FakeMainServices main;
    main.InitWork = [] { throw std::runtime_error("agent gone"); };
    MessageBoxResponder boxes;
    boxes.expect("agent gone");
    TWaitingForm dialog(nullptr, main);
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(main.Steps, (Steps{"InitUnitInformation"}));
}

TEST(WaitingForm, BarWrapsBeforeItsMaximum) {
    FakeMainServices main;
    TWaitingForm dialog(nullptr, main);
    dialog.Timer1->SetEnabled(true);
    tick(dialog.Timer1, 29);
    EXPECT_EQ(dialog.ProgressBar1->Position(), 580);
    dialog.Show();
    EXPECT_TRUE(screenshot(&dialog, ::testing::TempDir() + "gui_waiting_dialog.png"));
    tick(dialog.Timer1);
    EXPECT_EQ(dialog.ProgressBar1->Position(), 0);
}

TEST(ProgressForm2, ClosesOnThe41stTick) {
    TForm page(nullptr);
    page.SetClientWidth(500);
    page.SetClientHeight(300);
    auto* dialog = new TProgressForm2(nullptr, &page);
    ProgressForm2 = dialog;
    dialog->SetCaption("Enable STP Progress");
    dialog->LB_Prompt->SetCaption("Enable STP is processing...");
    EXPECT_EQ(dialog->Parent(), &page);
    EXPECT_TRUE(dialog->ProgressTimer->Enabled());
    int ticks = 0;
    whenModal([&ticks, &page](TForm& form) {
        auto& progress = static_cast<TProgressForm2&>(form);
        tick(progress.ProgressTimer, 20);
        ticks += 20;
        EXPECT_TRUE(screenshot(&page, ::testing::TempDir() + "gui_progress_dialog.png"));
        while (progress.Modal() && progress.ModalResult() == mrNone && ticks < 100) {
            tick(progress.ProgressTimer);
            ++ticks;
        }
    });
    dialog->ShowModal();
    EXPECT_EQ(ticks, 41);
    EXPECT_EQ(dialog->ProgressBar->Position(), 80);
    EXPECT_FALSE(dialog->ProgressTimer->Enabled());
    EXPECT_EQ(dialog->Parent(), nullptr);
    delete dialog;
    ProgressForm2 = nullptr;
}

} // namespace

} // namespace wait_dialogs_test
