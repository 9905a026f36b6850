// The time from the module's process start to the front panels of a
// twelve-unit mixed stack shown in the main window with their LEDs lit:
// the program starts itself as the module (offscreen), which reads the
// unit table from kswsim, hosts the twelve panels behind the waiting
// dialog and says so once every panel's power LED shows the agent's
// colour. Prints the best and the median of a few runs against the goal.
//
// Usage: panels_shown [runs]   (default 10)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StackAgent.h"
#include "app/MainUnit.h"
#include "app/ModuleEntry.h"
#include "bench/support/PanelModule.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Units = 12;
constexpr double GoalMs = 100;
constexpr const char* ShownLine = "panels shown";

const char* const Models[] = {"KSW-7430-28DU", "KSW-7430-52Z",     "KSW-7430-28DE",   "KSW-7430-52R",
                              "KSW-7430-28RU", "KSW-7430-28DE-DC", "KSW-7430-28RU-DC"};

std::vector<apptest::StackUnit> MixedStack() {
    std::vector<apptest::StackUnit> units;
    for (int unit = 1; unit <= Units; ++unit)
        units.push_back({std::to_string(unit), Models[(unit - 1) % std::size(Models)],
                         unit == 1 ? apptest::Master : apptest::Slave});
    return units;
}

// The module's side: the main window against the agent's port.
int RunModule(int argc, char** argv, const std::string& port) {
    if (!StartMainWindow(argc, argv, {"/I127.0.0.1", "/v3", "/t" + port, "/v1"}))
        return 1;
    MainForm->Show();
    if (!vcl::testing::waitUntil([] { return AllPanelsLit(Units); }, 20000)) {
        std::fprintf(stderr, "the panels were not all shown with their LEDs\n");
        return 1;
    }
    std::printf("%s\n", ShownLine);
    std::fflush(stdout);
    delete MainForm;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--module")
        return RunModule(argc, argv, argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string self = std::filesystem::canonical("/proc/self/exe");
    testsupport::TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    setenv("KSW_BIN_DIR", std::filesystem::path(self).parent_path().c_str(), 0);
    apptest::StackAgent agent(true, MixedStack());
    if (agent.Port() == 0) {
        std::fprintf(stderr, "kswsim could not be started\n");
        return 1;
    }
    // The module keeps its SNMPv3 boot counter in the working folder.
    std::filesystem::current_path(dir.path());
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        testsupport::TestProcess module;
        const auto start = Clock::now();
        if (!module.start({self, "--module", std::to_string(agent.Port())}, OffscreenModuleEnvironment(dir.path()))) {
            std::fprintf(stderr, "the module could not be started\n");
            return 1;
        }
        if (!module.waitForLine(ShownLine, std::chrono::seconds(30))) {
            std::fprintf(stderr, "run %d: the panels were not shown\n", run + 1);
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        module.stop();
    }
    std::sort(times.begin(), times.end());
    std::printf("process start to %d front panels shown with LEDs (v2c, %zu runs): best %.1f ms, median %.1f ms "
                "(goal <= %.0f ms)\n",
                Units, times.size(), times.front(), times[times.size() / 2], GoalMs);
    return 0;
}
