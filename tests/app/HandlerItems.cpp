#include "HandlerItems.h"

#include "app/MenuTree.h"
#include "app/PageGroups.h"
#include "vcl/SysUtils.h"

namespace apptest {

namespace {

// The top-level menu of a second-level item.
std::string MenuOf(const std::string& secondLevelItem) {
    for (const MenuGroup& group : MenuGroups())
        for (const MenuEntry& entry : group.entries)
            if (SameText(entry.name, secondLevelItem))
                return group.topLevelName;
    return "";
}

} // namespace

std::vector<HandlerItem> HandlerItems() {
    std::vector<HandlerItem> items;
    for (const MenuEntry& entry : MenuBarEntries())
        if (entry.handler)
            items.push_back({entry.name, entry.handler, entry.name});
    for (const MenuGroup& group : MenuGroups())
        for (const MenuEntry& entry : group.entries)
            if (entry.handler)
                items.push_back({entry.name, entry.handler, group.topLevelName});
    for (const PageGroup& group : PageGroups())
        for (const MenuBranch& branch : group.menu)
            for (const MenuEntry& entry : branch.items)
                if (entry.handler)
                    items.push_back({entry.name, entry.handler, MenuOf(branch.parent)});
    return items;
}

std::vector<std::string> TopLevelMenus() {
    std::vector<std::string> menus;
    for (const MenuEntry& entry : MenuBarEntries())
        if (entry.level == 1)
            menus.push_back(entry.name);
    return menus;
}

std::string ItemOfHandler(const std::string& menu, const std::string& handler) {
    // The menu data is constant: read once, as test discovery asks for
    // every command of every menu.
    static const std::vector<HandlerItem> items = HandlerItems();
    for (const HandlerItem& item : items)
        if (item.menu == menu && SameText(item.handler, handler))
            return item.item;
    return "";
}

} // namespace apptest
