#include "app/PageGroups.h"

#include "app/TableViewerCommands.h"
#include "pages/system/MonitoringPages.h"

std::span<const PageGroup> PageGroups() {
    static const PageGroup groups[] = {
        TableViewerCommands(),
        MonitoringPages(),
    };
    return groups;
}
