#include "pages/monitoring/MonitoringGroup.h"

#include "pages/monitoring/MonitoringPages.h"

std::span<const PageGroup> MonitoringPageGroups() {
    static const PageGroup groups[] = {
        MonitoringPages(),
    };
    return groups;
}
