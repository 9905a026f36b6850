#include "app/PageMenuItems.h"

#include "app/MenuTree.h"
#include "app/PageGroups.h"
#include "vcl/SysUtils.h"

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

bool OpensPageWindow(const std::string& handler) {
    for (const PageGroup& group : PageGroups()) {
        for (const GenericPageEntry& page : group.genericPages)
            if (SameText(page.handler, handler))
                return true;
        for (const DedicatedPageEntry& page : group.dedicatedPages)
            if (SameText(page.handler, handler))
                return true;
    }
    return false;
}
