#include "app/PageGroups.h"

#include <vector>

#include "app/TableViewerCommands.h"

std::span<const PageGroup> PageGroups() {
    static const std::vector<PageGroup> groups = [] {
        std::vector<PageGroup> all{TableViewerCommands()};
        for (PageGroupList list : RegisteredGroupLists()) {
            const std::span<const PageGroup> folder = list();
            all.insert(all.end(), folder.begin(), folder.end());
        }
        return all;
    }();
    return groups;
}
