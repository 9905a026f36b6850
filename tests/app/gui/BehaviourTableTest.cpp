// Every dedicated window that has a behaviour table (tests/app/tables, one
// file per window, written from what the window is to do and the captions
// it shows, never from its code), opened from its menu item against kswsim
// serving the shipped single switch, the agent's objects as loaded at each
// window: its caption begins with the table's title; the
// list shows the table's columns and reads their objects; a
// row selected shows and enables what the table says, and so does letting
// go of it; the reading button empties what the table says; the buttons
// the table refuses or ignores while a read runs do so, writing nothing;
// and every case of the table, played as a user plays it, sends exactly
// the SETs the table gives (objects, instances, values, order), shows its
// message boxes and status texts to the letter and is followed by what
// the table says. The windows without a table are listed.
// Under the sanitizers a share of the windows is played, another for every
// commit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "AgentMoods.h"
#include "BehaviourTable.h"
#include "EveryWindowRun.h"
#include "RunCommit.h"
#include "TablePlay.h"
#include "WindowWrites.h"

namespace behaviour_table_test {

namespace {

using apptest::BehaviourTable;
using apptest::CommandsOf;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every third window with a table is played; which
// third changes with the commit the run plays.
constexpr size_t Share = 3;
#else
constexpr size_t Share = 1;
#endif

// KSW_TABLE=<part of a table's file name> plays that table alone.
std::string Chosen() {
    const char* chosen = std::getenv("KSW_TABLE");
    return chosen ? chosen : "";
}

TEST(BehaviourTableFiles, AreReadWithoutErrorsAndNameOneWindowEach) {
    for (const std::string& error : apptest::ProjectTables().errors)
        ADD_FAILURE() << error;
    std::map<std::string, std::string> handlers;
    for (const std::string& menu : apptest::MenusWith(&apptest::HasDedicatedWindows))
        for (const auto& [entry, item] : CommandsOf<DedicatedPageEntry>(menu, &apptest::DedicatedOf))
            handlers.emplace(entry->handler, item);
    std::map<std::string, std::string> seen;
    for (const BehaviourTable& table : apptest::ProjectTables().tables) {
        EXPECT_TRUE(handlers.count(table.handler))
            << table.file << ": " << table.handler << " opens no dedicated window of the menus";
        const auto [other, fresh] = seen.emplace(table.handler, table.file);
        EXPECT_TRUE(fresh) << table.file << " and " << other->second << " are tables of one window";
    }
}

class BehaviourTables : public apptest::EveryWindowRun {};

TEST_P(BehaviourTables, EveryWindowFollowsItsTable) {
    const auto commands = CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf);
    const std::string control = dir.file("agent-control");
    testsupport::writeFile(control, "");
    StartAgent({"--control", control});
    ASSERT_NE(port, 0);
    apptest::AgentMoods moods(agent, control);
    std::vector<std::string> withoutTable;
    int played = 0;
    int cases = 0;
    size_t tabled = 0;
    for (const auto& [entry, item] : commands) {
        const BehaviourTable* table = apptest::TableOfWindow(entry->handler);
        if (!table) {
            withoutTable.push_back(std::string(entry->handler) + " (" + item + ")");
            continue;
        }
        if ((tabled++ + apptest::HashOf(apptest::RunCommit())) % Share != 0 ||
            table->file.find(Chosen()) == std::string::npos)
            continue;
        SCOPED_TRACE(table->file);
        moods.Reset();
        apptest::RequestLog log(LogFile());
        log.SkipToEnd();
        Open(item, [&](TForm& window) {
            EXPECT_TRUE(apptest::WaitQuiet(window)) << "the window's reads did not end";
            // The menu command's title, then (as a rule, after ": ") the switch's address.
            EXPECT_TRUE(window.Caption().starts_with(table->window))
                << table->file << ": the window is captioned \"" << window.Caption() << "\"";
            apptest::TablePlay play(*table, window, LogFile(), moods, port);
            play.CheckColumns(log.New());
            play.CheckRows();
            play.CheckRefresh();
            play.CheckWhileReading();
            play.PlayCases();
            play.PlayRuleEdges();
            for (const std::string& problem : play.Problems())
                ADD_FAILURE() << table->file << ": " << problem;
            cases += play.CasesPlayed();
        });
        ++played;
    }
    std::printf("%s: %d windows held to their tables, %d cases played\n", GetParam().c_str(), played, cases);
    for (const std::string& window : withoutTable)
        std::printf("  without a table: %s\n", window.c_str());
}

INSTANTIATE_TEST_SUITE_P(Menu, BehaviourTables, ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)),
                         &apptest::MenuName);

} // namespace

} // namespace behaviour_table_test
