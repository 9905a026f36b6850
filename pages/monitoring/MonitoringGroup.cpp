#include "pages/monitoring/MonitoringGroup.h"

#include "pages/monitoring/MonitoringMenuPages.h"
#include "pages/monitoring/MonitoringWindows.h"

std::span<const PageGroup> MonitoringPageGroups() {
    static const PageGroup groups[] = {
        MonitoringMenuPages(),
        MonitoringWindows(),
    };
    return groups;
}
