#include "pages/oam/OAMGroup.h"

#include "pages/oam/OamMenuPages.h"

std::span<const PageGroup> OAMPageGroups() {
    static const PageGroup groups[] = {
        OamMenuPages(),
    };
    return groups;
}
