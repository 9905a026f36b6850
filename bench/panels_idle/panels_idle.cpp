// What the front panels cost while nothing happens. The program starts
// itself as the module (offscreen) against kswsim serving the shipped
// twelve-unit stack, waits until every panel is shown with its LEDs lit,
// and then leaves the module alone: over the idle time it reads the
// module's CPU time and its voluntary context switches (wake-ups of the
// GUI thread) from /proc, and from the agent's request log the requests
// that the module sent meanwhile. Prints the CPU used as a share of one
// core and the wake-ups a second against their goals, and the LED status
// reads per unit, which are to stay one every 5 s.
//
// Usage: panels_idle [seconds]   (default 20)

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/MainUnit.h"
#include "app/ModuleEntry.h"
#include "bench/support/PanelModule.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace {

constexpr std::size_t Units = 12;
constexpr double GoalPercent = 0.25;
constexpr double GoalWakeupsPerSecond = 1.0;
constexpr double PollPeriodSeconds = 5.0;
constexpr const char* StackData = "ksw7430-stack12.data";
constexpr const char* LedStatusOid = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2.";
constexpr const char* ShownLine = "panels shown";
// Start-up work (the waiting dialog, first reads) is over by then.
constexpr auto Settle = std::chrono::seconds(2);

// The module's side: the main window against the agent's port, left to
// its message loop once the panels are lit.
int RunModule(int argc, char** argv, const std::string& port) {
    if (!StartMainWindow(argc, argv, {"/I127.0.0.1", "/v3", "/t" + port, "/v1"}))
        return 1;
    MainForm->Show();
    if (!vcl::testing::waitUntil([] { return AllPanelsLit(Units); }, 30000)) {
        std::fprintf(stderr, "the panels were not all shown with their LEDs\n");
        return 1;
    }
    std::printf("%s\n", ShownLine);
    std::fflush(stdout);
    Application->Run();
    return 0;
}

// The CPU time of a process (all its threads), in seconds, to the
// nanosecond: /proc's user and system times count whole clock ticks,
// 10 ms each, which is a twentieth of the goal over the default 20 s.
double CpuSeconds(int pid) {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return 0;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The times the GUI thread (the process's first thread) went to sleep.
long long Wakeups(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("voluntary_ctxt_switches:"))
            return std::stoll(line.substr(line.find(':') + 1));
    return 0;
}

std::vector<std::string> LogLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--module")
        return RunModule(argc, argv, argv[2]);
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 20;
    const std::string self = std::filesystem::canonical("/proc/self/exe");
    testsupport::TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    const std::string log = dir.file("requests.log");
    testsupport::TestProcess agent;
    if (!agent.start(
            {std::filesystem::path(self).parent_path() / "kswsim", "--port", "0", "--data", StackData, "--log", log},
            {}, dir.file("kswsim.err"))) {
        std::fprintf(stderr, "kswsim could not be started\n");
        return 1;
    }
    const auto listening = agent.waitForLine("listening on", std::chrono::seconds(30));
    if (!listening) {
        std::fprintf(stderr, "kswsim did not say where it listens\n");
        return 1;
    }
    // The module keeps its SNMPv3 boot counter in the working folder.
    std::filesystem::current_path(dir.path());
    testsupport::TestProcess module;
    if (!module.start({self, "--module", listening->substr(listening->rfind(':') + 1)},
                      OffscreenModuleEnvironment(dir.path()))) {
        std::fprintf(stderr, "the module could not be started\n");
        return 1;
    }
    if (!module.waitForLine(ShownLine, std::chrono::seconds(60))) {
        std::fprintf(stderr, "the panels were not shown\n");
        return 1;
    }
    std::this_thread::sleep_for(Settle);

    const std::size_t logBefore = LogLines(log).size();
    const double cpuBefore = CpuSeconds(module.pid());
    const long long wakeupsBefore = Wakeups(module.pid());
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = CpuSeconds(module.pid()) - cpuBefore;
    const long long wakeups = Wakeups(module.pid()) - wakeupsBefore;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    module.stop();

    const std::vector<std::string> lines = LogLines(log);
    int ledReads = 0, others = 0;
    for (std::size_t i = logBefore; i < lines.size(); ++i) {
        if (lines[i].find("\"pdu\":\"get\"") != std::string::npos && lines[i].find(LedStatusOid) != std::string::npos)
            ++ledReads;
        else
            ++others;
    }
    const double percent = 100.0 * cpu / elapsed;
    std::printf("idle module with %zu front panels, %.0f s: CPU %.2f %% of a core (goal <= %.2f %%), %.1f wake-ups/s "
                "(goal <= %.0f)\n",
                Units, elapsed, percent, GoalPercent, static_cast<double>(wakeups) / elapsed, GoalWakeupsPerSecond);
    std::printf("requests meanwhile: %d LED status reads, %.2f per unit every %.0f s (expected 1.00), %d others\n",
                ledReads, ledReads / (static_cast<double>(Units) * elapsed / PollPeriodSeconds), PollPeriodSeconds,
                others);
    return 0;
}
