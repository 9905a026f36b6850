// The registration of the page groups over the whole menu tree: every item
// that names a handler runs a registered command or says that its page is
// not built yet; every registered command is named by an item; no handler
// is registered twice. The counts are printed so that each stage of the
// groups shows its figures.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "app/MenuTree.h"
#include "app/PageGroups.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

using namespace vcl::testing;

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

// The whole menu, once every group has added its items.
constexpr int AllItems = 928;
constexpr size_t AllHandlers = 677;

int CountItems(TMenuItem* item) {
    int count = item->Count();
    for (int i = 0; i < item->Count(); ++i)
        count += CountItems(item->Items(i));
    return count;
}

class MenuRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KSW_REGISTRY", dir_.file("registry.ini").c_str(), 1);
        TMainForm::SetCommandLine({"/I127.0.0.1"});
        form_ = std::make_unique<TMainForm>(Application);
    }
    void TearDown() override { unsetenv("KSW_REGISTRY"); }

    testsupport::TempDir dir_;
    std::unique_ptr<TMainForm> form_;
};

TEST_F(MenuRegistration, EveryItemAndEveryCommandMeet) {
    // A registry built afresh: a handler registered twice (letter case
    // ignored) would raise here.
    std::unique_ptr<MenuCommands> commands;
    ASSERT_NO_THROW(commands = std::make_unique<MenuCommands>(*form_));
    TMainMenu menu(nullptr);
    commands->BuildMenu(&menu);

    const std::vector<MenuEntry> entries = MenuData();
    NameSet named, bound, notBuilt;
    int commandItems = 0;
    for (const MenuEntry& entry : entries) {
        if (!entry.handler)
            continue;
        ++commandItems;
        named.insert(entry.handler);
        (commands->HasHandler(entry.handler) ? bound : notBuilt).insert(entry.handler);
    }
    const int items = CountItems(menu.Items());
    std::printf("menu: %d items (%zu in the data), %d command items, %zu bound handlers, %zu not built yet\n", items,
                entries.size(), commandItems, bound.size(), notBuilt.size());
    EXPECT_EQ(items, static_cast<int>(entries.size())) << "every item of the data is in the menu once";

    // Every command of a group is named by an item. The main window's own
    // commands wait for the items of groups that have not landed yet; with
    // the whole menu there, each of them is named too.
    const bool whole = items == AllItems;
    const NameSet folders = FolderHandlers();
    std::vector<std::string> unnamed;
    for (const std::string& handler : commands->HandlerNames())
        if (!named.count(handler)) {
            unnamed.push_back(handler);
            EXPECT_TRUE(!whole && !folders.count(handler)) << handler << " is registered but no menu item names it";
        }
    std::printf("registered: %zu handlers, %zu of them by the page folders, %zu not named by an item yet\n",
                commands->HandlerNames().size(), folders.size(), unnamed.size());
    if (whole) {
        EXPECT_EQ(bound.size(), AllHandlers);
        EXPECT_TRUE(notBuilt.empty());
    }

    // An item whose page is not built yet says so when clicked.
    MessageBoxResponder boxes;
    int said = 0;
    for (const MenuEntry& entry : entries) {
        if (!entry.handler || !notBuilt.count(entry.handler) || commands->FindItem(entry.name)->Count() != 0)
            continue;
        boxes.expect(PageNotAvailableText(entry.caption));
        click(commands->FindItem(entry.name));
        ++said;
    }
    EXPECT_EQ(boxes.count(), said);
}

} // namespace
