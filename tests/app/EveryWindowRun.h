#pragma once
// Opening every page and window of the registered groups from its menu
// item, one after another, against one kswsim serving the shipped single
// switch: the commands of a top-level menu and a test fixture that starts
// the agent and the main window and opens a window while a look runs.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "app/PageGroups.h"
#include "app/PageMenuItems.h"
#include "support/TestProcess.h"

class TForm;

namespace apptest {

template <class Entry> struct MenuCommand {
    const Entry* entry;
    std::string item;
};

// The handler items of the menu, read once.
const std::vector<HandlerItem>& MenuItems();

// Whether a run takes the command of the handler: every command, unless
// KSW_WINDOW=<handler>[,<handler>...] names those to take alone (the runs
// of one window that scripts/check-the-checks makes).
bool WindowChosen(const std::string& handler);

// The commands of the kind that the menu's items open, each with the first
// item that names its handler.
template <class Entry> std::vector<MenuCommand<Entry>> CommandsOf(const std::string& menu,
                                                                  std::span<const Entry> (*entries)(const PageGroup&)) {
    std::map<std::string, std::string, CaseInsensitiveLess> itemOf;
    for (const HandlerItem& item : MenuItems())
        if (item.menu == menu)
            itemOf.emplace(item.handler, item.item);
    std::vector<MenuCommand<Entry>> commands;
    for (const PageGroup& group : PageGroups())
        for (const Entry& entry : entries(group)) {
            const auto item = itemOf.find(entry.handler);
            if (item != itemOf.end() && WindowChosen(entry.handler))
                commands.push_back({&entry, item->second});
        }
    return commands;
}

std::span<const GenericPageEntry> GenericOf(const PageGroup& group);
std::span<const DedicatedPageEntry> DedicatedOf(const PageGroup& group);

// Top-level menus under which the registered groups bind a command of the kind.
std::vector<std::string> MenusWith(bool (*has)(const std::string& menu));
// No request is out and no binder the window owns is busy.
bool WindowIdle(const TForm& window);
// Waits until the window is idle; fails the test when it is not within limitMs.
void WaitWindowIdle(const TForm& window, int limitMs);

bool HasGenericPages(const std::string& menu);
bool HasDedicatedWindows(const std::string& menu);

// What the agent of a run serves: the shipped single switch (or another
// data file below simulator/data, or one of the test's own) and the
// catalogue's enumerations of its objects, unless told otherwise.
struct AgentData {
    std::string file = "ksw7430-28du.data";
    bool enumerations = true;
};

// One test per top-level menu (the parameter).
class EveryWindowRun : public ::testing::TestWithParam<std::string> {
public:
    void TearDown() override;

    // Starts kswsim with the data, logging every request to LogFile(),
    // with any further arguments; then the main window against it (created:
    // it has read the unit table), and waits for its first reads.
    void StartAgent(const std::vector<std::string>& extra = {}, const AgentData& data = {});
    std::string LogFile() const { return dir.file("requests.log"); }

    // Clicks the item; the look runs while the window it opens is shown,
    // then the window is closed. The window must have opened, and nothing
    // of it may stay. A set that the agent refused for its syntax while the
    // window was open is a fault of the window, whose own checks should
    // have refused the value: it goes to SyntaxRefused.
    void Open(const std::string& item, const std::function<void(TForm&)>& look);
    virtual void SyntaxRefused(const LoggedSet& set);
    // The sets logged while the window of the last Open was shown.
    const std::vector<LoggedSet>& VisitSets() const { return visitSets; }

    testsupport::TempDir dir;
    SetLog sets{LogFile()};
    std::vector<LoggedSet> visitSets;
    testsupport::TestProcess agent;
    int port = 0;
    std::unique_ptr<TMainForm> form;
};

std::string MenuName(const ::testing::TestParamInfo<std::string>& info);

} // namespace apptest
