#pragma once
// Every generic page and dedicated window of the registered page groups as
// the menus offer them, and the main window against one kswsim serving the
// shipped single switch, which opens them one after another from their
// menu items.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "app/PageGroups.h"
#include "app/PageMenuItems.h"
#include "support/TestProcess.h"

namespace apptest {

template <class Entry> struct MenuCommand {
    const Entry* entry;
    std::string item;
};

// The menu data is constant: read once, as test discovery asks for the
// commands of every menu.
const std::vector<HandlerItem>& MenuItems();

inline std::span<const GenericPageEntry> GenericOf(const PageGroup& group) { return group.genericPages; }
inline std::span<const DedicatedPageEntry> DedicatedOf(const PageGroup& group) { return group.dedicatedPages; }

// The entries of a kind under the top-level menu, each with the first item
// of the menu that names its handler.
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
            if (item != itemOf.end())
                commands.push_back({&entry, item->second});
        }
    return commands;
}

// Top-level menus under which the registered groups bind a generic page,
// and those under which they bind a dedicated window.
std::vector<std::string> MenusWithGenericPages();
std::vector<std::string> MenusWithDedicatedWindows();

// The main window of a test with a registry of its own, against kswsim
// serving the shipped single switch and logging every request.
class MainWindowOnAgent {
public:
    MainWindowOnAgent();
    ~MainWindowOnAgent();

    // Starts kswsim with the extra arguments and the main window over it;
    // the caller asserts that it came up (port != 0).
    void StartAgent(const std::vector<std::string>& arguments = {});

    // Clicks the item; the look runs while the window it opens is shown,
    // then the window is closed. The window must have opened, and nothing
    // of it may stay.
    void Open(const std::string& item, const std::function<void(TForm&)>& look);

    // The agent's request log.
    std::string LogFile() const { return dir.file("requests.log"); }
    // The agent leaves every request unanswered from one call to the next.
    void ToggleAnswers() const;

    testsupport::TempDir dir;
    testsupport::TestProcess agent;
    int port = 0;
    std::unique_ptr<TMainForm> form;
};

} // namespace apptest
