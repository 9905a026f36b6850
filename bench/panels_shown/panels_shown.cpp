// The time from the module's process start to the front panels of a
// twelve-unit mixed stack shown in the main window with their LEDs lit:
// the program starts itself as the module (offscreen), which reads the
// unit table from kswsim, hosts the twelve panels behind the waiting
// dialog and says so once every panel's power LED shows the agent's
// colour. Its floor, measured in turn with it on the same core: the bare
// Qt program bare_panels, which starts, shows a main window of the
// module's size with the twelve panel pictures and says so once painted.
// Each program ends its line with the moment it wrote it on the steady
// clock, which every process shares, so that neither is charged with the
// time the harness waits for the core while the program tears down.
// Prints the best and the median of each and the median of the runs'
// ratios (module / floor) against the goal.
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
#include "bench/support/Arguments.h"
#include "bench/support/Figures.h"
#include "bench/support/PanelModule.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Units = 12;
constexpr double GoalRatio = 1.3;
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

// The module's side: the main window against the agent's port. Its line
// gives the window's size, which the floor's window takes, and the moment.
int RunModule(int argc, char** argv, const std::string& port) {
    if (!StartMainWindow(argc, argv, {"/I127.0.0.1", "/v3", "/t" + port, "/v1"}))
        return 1;
    MainForm->Show();
    if (!vcl::testing::waitUntil([] { return AllPanelsLit(Units); }, 20000)) {
        std::fprintf(stderr, "the panels were not all shown with their LEDs\n");
        return 1;
    }
    std::printf("%s %d %d %lld\n", ShownLine, MainForm->Width(), MainForm->Height(),
                static_cast<long long>(Clock::now().time_since_epoch().count()));
    std::fflush(stdout);
    delete MainForm;
    return 0;
}

// Starts the program and waits for its line; the milliseconds from the
// start to the moment the line gives as its last word, or a negative
// number when it did not come.
// With `errorFile` its standard error goes there (the toolkit's remarks on the
// offscreen platform). The program has ended when this returns, so that
// the next one has the core to itself.
double MsToShown(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::string& errorFile, std::string& line) {
    testsupport::TestProcess program;
    const auto start = Clock::now();
    if (!program.start(argv, environment, errorFile))
        return -1;
    const auto shown = program.waitForLine(ShownLine, std::chrono::seconds(30));
    // A program run under a profiler may take long to write its profile.
    program.stop(std::chrono::seconds(120));
    if (!shown)
        return -1;
    line = *shown;
    const Clock::time_point written{Clock::duration{std::atoll(line.c_str() + line.rfind(' ') + 1)}};
    return std::chrono::duration<double, std::milli>(written - start).count();
}

// The floor's command line: the module's window size and the pictures of
// the stack's panels.
std::vector<std::string> FloorCommand(const std::filesystem::path& folder, const std::string& moduleLine) {
    int width = 0, height = 0;
    std::sscanf(moduleLine.c_str() + std::string(ShownLine).size(), "%d %d", &width, &height);
    std::vector<std::string> command{folder / "bare_panels", std::to_string(width), std::to_string(height)};
    for (const apptest::StackUnit& unit : MixedStack())
        command.push_back(folder / "panels" / (unit.Model + ".jpg"));
    return command;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--module")
        return RunModule(argc, argv, argv[2]);
    const int runs = CountArgument(argc, argv, 1, 10);
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    testsupport::TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    setenv("KSW_BIN_DIR", self.parent_path().c_str(), 0);
    apptest::StackAgent agent(true, MixedStack());
    if (agent.Port() == 0) {
        std::fprintf(stderr, "kswsim could not be started\n");
        return 1;
    }
    // The module keeps its SNMPv3 boot counter in the working folder.
    std::filesystem::current_path(dir.path());
    const std::vector<std::string> environment = OffscreenModuleEnvironment(dir.path());
    Figures module, floor, ratios;
    for (int run = 0; run < runs; ++run) {
        std::string line;
        const double ours = MsToShown({self, "--module", std::to_string(agent.Port())}, environment, "", line);
        if (ours < 0) {
            std::fprintf(stderr, "run %d: the panels were not shown\n", run + 1);
            return 1;
        }
        std::string floorLine;
        const double bare =
            MsToShown(FloorCommand(self.parent_path(), line), environment, dir.file("floor.err"), floorLine);
        if (bare < 0) {
            std::fprintf(stderr, "run %d: the bare Qt program did not show its pictures\n", run + 1);
            return 1;
        }
        module.Add(ours);
        floor.Add(bare);
        ratios.Add(ours / bare);
    }
    std::printf("process start to %d front panels shown with LEDs (v2c, %d runs): best %.1f ms, median %.1f ms\n",
                Units, runs, module.Best(), module.Median());
    std::printf("floor, a bare Qt program showing the %d panel pictures:      best %.1f ms, median %.1f ms\n", Units,
                floor.Best(), floor.Median());
    std::printf("ratio module / floor (median of the runs' ratios): %.2f (goal <= %.1f)\n", ratios.Median(), GoalRatio);
    return 0;
}
