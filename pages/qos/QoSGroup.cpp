#include "pages/qos/QoSGroup.h"

#include "pages/qos/QosMenuPages.h"
#include "pages/qos/QosWindows.h"

std::span<const PageGroup> QoSPageGroups() {
    static const PageGroup groups[] = {
        QosMenuPages(),
        QosWindows(),
    };
    return groups;
}
