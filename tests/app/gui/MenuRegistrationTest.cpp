// The registration of the page groups over the whole menu tree: every item
// that names a handler runs a registered command; every registered command
// is named by an item; no handler is registered twice. The counts of the
// tree are printed and held to the figures of the menu as the groups have
// placed it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>

#include "MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/MenuTree.h"
#include "app/PageGroups.h"

namespace menu_registration_test {

namespace {

using NameSet = std::set<std::string, CaseInsensitiveLess>;

// Every menu item as the data lists it.
std::vector<MenuEntry> MenuData() {
    std::vector<MenuEntry> entries(MenuBarEntries().begin(), MenuBarEntries().end());
    for (const MenuGroup& group : MenuGroups())
        entries.insert(entries.end(), group.entries.begin(), group.entries.end());
    for (const PageGroup& group : PageGroups())
        for (const MenuBranch& branch : group.menu)
            entries.insert(entries.end(), branch.items.begin(), branch.items.end());
    return entries;
}

// The handlers that the folders under pages/ register.
NameSet FolderHandlers() {
    NameSet names;
    for (PageGroupList list : RegisteredGroupLists())
        for (const PageGroup& group : list()) {
            for (const GenericPageEntry& page : group.genericPages)
                names.insert(page.handler);
            for (const DedicatedPageEntry& page : group.dedicatedPages)
                names.insert(page.handler);
            for (const ViewerEntry& viewer : group.viewers)
                names.insert(viewer.handler);
            for (const CommandEntry& command : group.commands)
                names.insert(command.handler);
        }
    return names;
}

// The menu as the groups place it. The designed menu held 56 items more
// whose captions and places the module does not know (34 separators and
// 22 hidden items without a command); they are left out.
constexpr int MenuItems = 872;
constexpr int Separators = 10;
constexpr std::array<int, 6> ItemsPerLevel = {0, 12, 138, 480, 200, 42};
constexpr int CommandItems = 678;
// The 678 command items name 677 handlers, every one bound by a page group.
constexpr size_t NamedHandlers = 677;

int CountItems(TMenuItem* item) {
    int count = item->Count();
    for (int i = 0; i < item->Count(); ++i)
        count += CountItems(item->Items(i));
    return count;
}

class MenuRegistration : public apptest::MainWindowFixture {};

TEST_F(MenuRegistration, EveryItemAndEveryCommandMeet) {
    Start();
    // A registry built afresh: a handler registered twice (letter case
    // ignored) would raise here.
    std::unique_ptr<MenuCommands> commands;
    ASSERT_NO_THROW(commands = std::make_unique<MenuCommands>(*form));
    TMainMenu menu(nullptr);
    commands->BuildMenu(&menu);

    const std::vector<MenuEntry> entries = MenuData();
    NameSet named, bound, notBuilt;
    int commandItems = 0, separators = 0;
    std::array<int, 6> perLevel{};
    for (const MenuEntry& entry : entries) {
        ++perLevel.at(static_cast<size_t>(entry.level));
        separators += std::string(entry.caption) == "-" ? 1 : 0;
        if (!entry.handler)
            continue;
        ++commandItems;
        named.insert(entry.handler);
        (commands->HasHandler(entry.handler) ? bound : notBuilt).insert(entry.handler);
    }
    const int items = CountItems(menu.Items());
    std::printf("menu: %d items (%zu in the data), %d separators, %d/%d/%d/%d/%d at levels 1 to 5\n", items,
                entries.size(), separators, perLevel[1], perLevel[2], perLevel[3], perLevel[4], perLevel[5]);
    std::printf("menu: %d command items, %zu bound handlers, %zu unbound\n", commandItems, bound.size(),
                notBuilt.size());
    EXPECT_EQ(items, static_cast<int>(entries.size())) << "every item of the data is in the menu once";
    EXPECT_EQ(items, MenuItems);
    EXPECT_EQ(separators, Separators);
    EXPECT_EQ(perLevel, ItemsPerLevel);
    EXPECT_EQ(commandItems, CommandItems);
    EXPECT_EQ(named.size(), NamedHandlers);
    EXPECT_EQ(bound.size(), NamedHandlers);
    for (const std::string& handler : notBuilt)
        ADD_FAILURE() << handler << " is named by an item but no page group binds it";

    // Every registered command is named by an item.
    const NameSet folders = FolderHandlers();
    size_t unnamed = 0;
    for (const std::string& handler : commands->HandlerNames())
        if (!named.count(handler)) {
            ++unnamed;
            ADD_FAILURE() << handler << " is registered but no menu item names it";
        }
    std::printf("registered: %zu handlers, %zu of them by the page folders, %zu not named by an item\n",
                commands->HandlerNames().size(), folders.size(), unnamed);
}

} // namespace

} // namespace menu_registration_test
