#include "pages/management/ManagementGroup.h"

#include "pages/management/ManagementMenuPages.h"
#include "pages/management/ManagementWindows.h"

std::span<const PageGroup> ManagementPageGroups() {
    static const PageGroup groups[] = {
        ManagementMenuPages(),
        ManagementWindows(),
    };
    return groups;
}
