// What every GUI test program checks around each test: a message box that
// the test does not answer, and a modal window that the test waited for in
// vain, fail the test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>

#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace window_checks_test {

using namespace vcl::testing;

namespace {

TEST(WindowChecks, MessageBoxThatNobodyAnswersFailsTheTestWithItsText) {
  static int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = MessageDlg("Port 3 is down.", mtError, mbOK, 0), "\"Port 3 is down.\"");
  EXPECT_EQ(answer, mrOk);
  EXPECT_NONFATAL_FAILURE(answer = MessageDlg("Delete the entry?", mtConfirmation, mbYesNo, 0),
                          "\"Delete the entry?\"");
  EXPECT_EQ(answer, mrNo) << "the safe answer";
}

TEST(WindowChecks, LookRunsWhileTheModalWindowIsShown) {
  TForm form(nullptr);
  bool sawItShown = false;
  EXPECT_TRUE(whileModal([&] { EXPECT_EQ(form.ShowModal(), mrOk); },
                         [&](TForm& shown) {
                           sawItShown = &shown == &form && shown.Modal() && shown.Visible();
                           shown.SetModalResult(mrOk);
                         }));
  EXPECT_TRUE(sawItShown);
}

TEST(WindowChecks, LookAtAModalWindowThatNeverOpensFailsAndIsDropped) {
  static bool looked = false;
  EXPECT_NONFATAL_FAILURE(whileModal([] {}, [](TForm&) { looked = true; }), "no modal window opened");
  EXPECT_EQ(pendingModalActions(), 0u);
  TForm later(nullptr);
  whenModal([](TForm& shown) { shown.SetModalResult(mrCancel); });
  later.ShowModal();
  EXPECT_FALSE(looked) << "the dropped look does not run in the next modal window";
}

// Run only by the test below, in a program of its own.
TEST(WindowChecksProbe, DISABLED_LeavesAModalActionUnused) {
  whenModal([](TForm& shown) { shown.Close(); });
}

TEST(WindowChecks, ActionForAModalWindowThatNeverOpenedFailsItsTest) {
  testsupport::TestProcess probe;
  // The probe runs whole, whatever share of the tests this program runs.
  ASSERT_TRUE(probe.start({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                           "--gtest_filter=WindowChecksProbe.DISABLED_LeavesAModalActionUnused"},
                          {"GTEST_TOTAL_SHARDS=1", "GTEST_SHARD_INDEX=0"}));
  std::string output;
  while (auto line = probe.readLine(std::chrono::seconds(60))) output += *line + "\n";
  const int status = probe.stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << output;
  EXPECT_NE(output.find("queued actions for a modal window that never opened"), std::string::npos) << output;
  EXPECT_NE(output.find("[  FAILED  ] WindowChecksProbe.DISABLED_LeavesAModalActionUnused"), std::string::npos)
      << output;
}

}  // namespace

}  // namespace window_checks_test
