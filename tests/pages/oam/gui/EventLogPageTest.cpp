// The Dot3 OAM Event Log Table opened from its menu item against kswsim's
// single KSW-7430-28DU: its rows show under SNMPv1 too, although the agent
// then does not serve its two Counter64 columns (the page keeps the device's
// version); under SNMPv2c the counters show their values.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/MainUnit.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace event_log_page_test {

using namespace vcl::testing;

namespace {

struct VersionCase {
    const char* version;
    bool counters; // the Counter64 cells hold the agent's values
};

class EventLogPage : public ::testing::TestWithParam<VersionCase> {};

TEST_P(EventLogPage, ShowsItsRowsWithTheirCounters) {
    testsupport::TempDir dir;
    const testsupport::ScopedEnv registry("KSW_REGISTRY", dir.file("registry.ini"));
    testsupport::TestProcess agent;
    const int port = testsupport::startKswsim(agent, {"--port", "0", "--data", "ksw7430-28du.data"});
    ASSERT_NE(port, 0);
    // The agent's port is taken under SNMPv3; the version follows.
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), GetParam().version});
    TMainForm form(Application);

    int rows = 0;
    std::string value;
    whileModal([&] { click(form.FindMenuItem("EventLogTable1")); },
               [&](TForm& window) {
                   auto& page = static_cast<TConfigForm&>(window);
                   TListView* view = page.Requests.at(0)->ListView;
                   EXPECT_TRUE(waitUntil([&] { return !page.Requests[0]->Busy && view->Items()->Count() > 0; }, 20000));
                   rows = view->Items()->Count();
                   if (rows > 0)
                       value = view->Items()->Item(rows - 1)->SubItems()->Strings(10);
                   window.Close();
               });
    EXPECT_EQ(rows, 4);
    if (GetParam().counters) {
        EXPECT_EQ(value, "8912338406");
    }
}

std::string VersionName(const ::testing::TestParamInfo<VersionCase>& info) {
    return info.param.counters ? "SNMPv2c" : "SNMPv1";
}

INSTANTIATE_TEST_SUITE_P(Versions, EventLogPage, ::testing::Values(VersionCase{"/v0", false}, VersionCase{"/v1", true}),
                         &VersionName);

} // namespace

} // namespace event_log_page_test
