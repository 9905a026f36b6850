#include "pages/qos/QoSGroup.h"

#include "pages/qos/QosMenuPages.h"

std::span<const PageGroup> QoSPageGroups() {
    static const PageGroup groups[] = {
        QosMenuPages(),
    };
    return groups;
}
