// Seeded random user scenarios on every dedicated window and every generic
// page, each opened from its menu item against kswsim serving the shipped
// single switch with varied rows (tests/app/RowVariants.h; among them
// second rows held notReady and last rows held notInService, states no
// manager wrote): a few dozen steps of a user (select a row, by a click or
// an arrow key, let go of it, type a value or a text no field takes, reach
// a field by Tab and type over it, empty a field, tick, choose,
// switch tabs, press each button (by the mouse, or by Space, or Enter for a
// default button), answer its question either way, work in the dialog it
// opens or give it up after typing (Cancel, Close or Escape: nothing
// written, the window under it as before) and open it again, press a button
// while a read
// runs, close the window with Close or Escape while a write is out, which
// must send every stage of the write first or say why), the agent
// answering each step at random as usual, late, with a refusal of any
// error status, or not at all, another manager changing a value between
// steps. After every step the window is held to the scenario rules (tests/app/ScenarioRules.h), and each press
// of a window with a behaviour table to that table (tests/app/TableJudge.h).
// A failure prints the seed, the steps and what to run to replay it.
//
// The seeds change with the commit the sources are at (its id, read from
// git; fixed outside git), so that every commit plays other scenarios; the
// run prints the seeds it played (KSW_SCENARIO_COMMIT=id plays those of
// another commit). KSW_SCENARIOS=N plays N scenarios on each
// window; KSW_SCENARIO_STEPS=N plays N steps in each;
// KSW_SCENARIO_SEED=handler/seed replays one scenario alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "AgentMoods.h"
#include "AgentValues.h"
#include "EveryWindowRun.h"
#include "RowVariants.h"
#include "RunCommit.h"
#include "UserScenario.h"
#include "vcl/Testing.h"

namespace user_scenario_test {

namespace {

using apptest::CommandsOf;
using apptest::HashOf;
using apptest::RunCommit;

// Scenarios per window and steps per scenario in CI, as many as fit its
// time: a dedicated window has its own code, a generic page the code of
// every other. Under the sanitizers opening a window costs as much as a few
// steps: a scenario of fewer steps is played on one window in two there
// (which half changes with the commit too), and the generic pages are left
// out (CMakePresets.json). KSW_SCENARIOS plays its number of scenarios on
// every window. Outside the sanitizers every scenario on a table that writes
// plays once a change written again while the write of another is out, after
// a click on another row and back (the second write must not put the first
// change back): a few steps, too many for the shorter scenarios there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DedicatedSteps = 4;
constexpr int GenericSteps = 2;
constexpr int WindowsPerScenario = 2;
constexpr int DedicatedScenarios = 1;
constexpr int GenericScenarios = 1;
constexpr bool OwesAwayAndBack = false;
#else
constexpr int DedicatedSteps = 24;
constexpr int GenericSteps = 5;
constexpr int WindowsPerScenario = 1;
constexpr int DedicatedScenarios = 3;
constexpr int GenericScenarios = 2;
constexpr bool OwesAwayAndBack = true;
#endif

// Windows the scenarios cannot drive, and why.
const std::map<std::string, std::string> NotDriven = {};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// The seed of a window's scenario: the same in every run of one commit.
uint64_t SeedOf(const std::string& handler, int scenario) {
    return HashOf(RunCommit() + handler) ^ (static_cast<uint64_t>(scenario) * 0x9E3779B97F4A7C15ULL);
}

// The scenario to replay alone: "handler/seed".
struct Replay {
    std::string handler;
    uint64_t seed = 0;
};

std::optional<Replay> ReplayAsked() {
    const char* value = std::getenv("KSW_SCENARIO_SEED");
    if (!value || !*value)
        return std::nullopt;
    const std::string text = value;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    return Replay{text.substr(0, slash), std::stoull(text.substr(slash + 1))};
}

// The command that runs the current test alone, with the environment CTest
// gives it, whether CTest runs one test per program or the program's tests
// in shares.
std::string ThisTestCommand() {
    std::string command;
    for (const char* name : {"KSW_BIN_DIR", "KSW_SOURCE_DIR", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name))
            command += std::string(name) + "=" + value + " ";
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    return command + std::filesystem::read_symlink("/proc/self/exe").string() + " --gtest_filter='" +
           test.test_suite_name() + "." + test.name() + "'";
}

// The columns into which a generic page's Add and Delete write.
std::set<std::string> RowActionColumns(const GenericPageEntry& entry) {
    std::set<std::string> columns;
    const auto take = [&](const PanelEntry& panel) {
        for (const RowStatusWrite& write : {panel.add, panel.remove})
            if (write.position >= 0 && panel.columns)
                columns.insert(panel.columns[write.position].Oid);
    };
    take(entry.panel);
    for (const PanelEntry& tab : entry.tabs)
        take(tab);
    return columns;
}

struct Tally {
    int windows = 0;
    int scenarios = 0;
    int steps = 0;
    std::string seeds; // one line a window: its handler and the seeds played
    std::vector<std::string> notDriven;
};

class UserScenarios : public apptest::EveryWindowRun {
protected:
    // The agent serves the shipped switch with rows a switch may hold too:
    // second rows that lack cells, hold numbers at the ends of their type or
    // outside their options or binary octets, and the rows after them at
    // indexes of 2^31 and more; second rows held notReady; last rows held
    // notInService with the lowest of their options; rows whose address
    // index is an octet or two shorter than an address; and scalars at the
    // ends of their type, outside their options, or texts longer than their
    // edits take.
    void Start() {
        const std::string rows = dir.file("varied-rows.data");
        const apptest::AgentData data;
        testsupport::writeFile(rows, apptest::VariedSecondRows(data.file) + apptest::HighIndexRows(data.file, 2) +
                                         apptest::HeldStatesAndOptions(data.file, 2) +
                                         apptest::ShortAddressRows(data.file) + apptest::VariedScalars(data.file));
        StartAgent({"--control", dir.file("control"), "--data", rows}, data);
        ASSERT_NE(port, 0);
        moods.emplace(agent, dir.file("control"));
        log.emplace(LogFile());
        loaded = std::make_shared<const apptest::AgentValues>(port);
    }

    // A refusal of the agent is told apart by the step's rules: refusals are
    // asked of the agent at random.
    void SyntaxRefused(const apptest::LoggedSet&) override {}

    // Plays the window's scenarios, or the one asked for alone.
    void PlayOn(const std::string& handler, const std::string& item, int steps, int scenariosPerWindow,
                const std::set<std::string>& rowActionColumns = {}) {
        if (const auto skipped = NotDriven.find(handler); skipped != NotDriven.end()) {
            tally.notDriven.push_back(handler + ": " + skipped->second);
            return;
        }
        const std::optional<Replay> replay = ReplayAsked();
        if (replay && replay->handler != handler)
            return;
        const int asked = FromEnvironment("KSW_SCENARIOS", 0);
        if (!replay && asked == 0 && (met++ + HashOf(RunCommit())) % WindowsPerScenario != 0)
            return;
        const int scenarios = replay ? 1 : asked > 0 ? asked : scenariosPerWindow;
        steps = FromEnvironment("KSW_SCENARIO_STEPS", steps);
        ++tally.windows;
        tally.seeds += "  " + handler + ":";
        for (int k = 0; k < scenarios; ++k) {
            const uint64_t seed = replay ? replay->seed : SeedOf(handler, k);
            tally.seeds += " " + std::to_string(seed) + (k + 1 < scenarios ? "" : "\n");
            SCOPED_TRACE(handler + "/" + std::to_string(seed));
            moods->Reset();
            apptest::UserScenario scenario(
                seed, steps,
                {port, &*moods, &*log, loaded, apptest::TableOfWindow(handler), rowActionColumns, OwesAwayAndBack});
            Open(item, [&](TForm& window) { scenario.Play(window); });
            scenario.Gone();
            ++tally.scenarios;
            tally.steps += scenario.Played();
            if (scenario.Problems().empty())
                continue;
            std::string problems;
            for (const std::string& problem : scenario.Problems())
                problems += "  " + problem + "\n";
            ADD_FAILURE() << handler << ", seed " << seed << ":\n"
                          << problems << "steps:\n"
                          << scenario.Steps() << "replay: KSW_SCENARIO_SEED=" << handler << "/" << seed << " "
                          << ThisTestCommand();
        }
    }

    void Report(const char* what) const {
        std::printf("%s: %d %s, %d scenarios, %d steps, seeds of commit \"%s\":\n%s", GetParam().c_str(), tally.windows,
                    what, tally.scenarios, tally.steps, RunCommit().c_str(), tally.seeds.c_str());
        for (const std::string& window : tally.notDriven)
            std::printf("  not driven: %s\n", window.c_str());
    }

    std::optional<apptest::AgentMoods> moods;
    std::optional<apptest::RequestLog> log;
    std::shared_ptr<const apptest::AgentValues> loaded;
    Tally tally;
    // The windows met, played on or not.
    int met = 0;
};

using UserScenariosInDedicatedWindows = UserScenarios;
using UserScenariosInGenericPages = UserScenarios;

TEST_P(UserScenariosInDedicatedWindows, KeepTheWindowToTheRules) {
    const auto commands = CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf);
    Start();
    for (const auto& [entry, item] : commands)
        PlayOn(entry->handler, item, DedicatedSteps, DedicatedScenarios);
    Report("dedicated windows");
}

TEST_P(UserScenariosInGenericPages, KeepThePageToTheRules) {
    const auto commands = CommandsOf<GenericPageEntry>(GetParam(), &apptest::GenericOf);
    Start();
    for (const auto& [entry, item] : commands)
        PlayOn(entry->handler, item, GenericSteps, GenericScenarios, RowActionColumns(*entry));
    Report("generic pages");
}

INSTANTIATE_TEST_SUITE_P(Menu, UserScenariosInDedicatedWindows,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)), &apptest::MenuName);
INSTANTIATE_TEST_SUITE_P(Menu, UserScenariosInGenericPages,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasGenericPages)), &apptest::MenuName);

} // namespace

} // namespace user_scenario_test
