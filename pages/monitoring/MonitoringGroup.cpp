#include "pages/monitoring/MonitoringGroup.h"

#include "pages/monitoring/MonitoringMenuPages.h"

std::span<const PageGroup> MonitoringPageGroups() {
    static const PageGroup groups[] = {
        MonitoringMenuPages(),
    };
    return groups;
}
