#include "HandlerItems.h"

#include "app/MenuTree.h"
#include "vcl/SysUtils.h"

namespace apptest {

std::vector<HandlerItem> HandlerItems() {
    std::vector<HandlerItem> items;
    for (const MenuEntry& entry : MenuBarEntries())
        if (entry.handler)
            items.push_back({entry.name, entry.handler, entry.name});
    for (const MenuGroup& group : MenuGroups())
        for (const MenuEntry& entry : group.entries)
            if (entry.handler)
                items.push_back({entry.name, entry.handler, group.topLevelName});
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
    for (const HandlerItem& item : HandlerItems())
        if (item.menu == menu && SameText(item.handler, handler))
            return item.item;
    return "";
}

} // namespace apptest
