// The Monitoring menu's Port Utilization Table, opened from its menu item
// against kswsim's single KSW-7430-28DU.

#include <gtest/gtest.h>

#include <chrono>

#include "app/MainUnit.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace port_utilization_page_test {

using namespace std::chrono_literals;
using namespace vcl::testing;

namespace {

TEST(PortUtilizationPage, ShowsEveryPortOfTheSwitch) {
    testsupport::TempDir dir;
    const testsupport::ScopedEnv registry("KSW_REGISTRY", dir.file("registry.ini"));
    testsupport::TestProcess agent;
    const int port = testsupport::startKswsim(agent, {"--port", "0", "--data", "ksw7430-28du.data"});
    ASSERT_NE(port, 0);
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v1"});
    TMainForm form(Application);

    std::vector<std::string> first, last;
    int rows = 0, height = 0;
    std::string caption;
    whileModal([&] { click(form.FindMenuItem("PortUtilization1")); },
               [&](TForm& window) {
                   auto& page = static_cast<TConfigForm&>(window);
                   TListView* view = page.Requests.at(0)->ListView;
                   EXPECT_TRUE(waitUntil([&] { return !page.Requests[0]->Busy && view->Items()->Count() == 28; },
                                         vcl::testing::ReplyLimitMs));
                   caption = page.Caption();
                   height = page.Height();
                   rows = view->Items()->Count();
                   auto row = [&](int i) {
                       TListItem* item = view->Items()->Item(i);
                       return std::vector<std::string>{item->Caption(), item->SubItems()->Strings(0),
                                                       item->SubItems()->Strings(1), item->SubItems()->Strings(2)};
                   };
                   first = row(0);
                   last = row(rows - 1);
                   EXPECT_TRUE(screenshot(&page, ::testing::TempDir() + "port_utilization_page.png"));
                   window.Close();
               });

    EXPECT_EQ(caption, "Port Utilization Table: 127.0.0.1");
    EXPECT_EQ(height, 450);
    EXPECT_EQ(rows, 28);
    EXPECT_EQ(first, (std::vector<std::string>{"1", "4925", "3819", "3"}));
    EXPECT_EQ(last, (std::vector<std::string>{"28", "0", "0", "0"})) << "port 28 has no link";
}

} // namespace

} // namespace port_utilization_page_test
