#include "pages/management/ManagementGroup.h"

#include "pages/management/ManagementMenuPages.h"

std::span<const PageGroup> ManagementPageGroups() {
    static const PageGroup groups[] = {
        ManagementMenuPages(),
    };
    return groups;
}
