#include "pages/system/SystemGroup.h"

#include "pages/system/DdmPages.h"
#include "pages/system/SystemMenuPages1.h"
#include "pages/system/SystemMenuPages2.h"

std::span<const PageGroup> SystemPageGroups() {
    static const PageGroup groups[] = {
        SystemMenuPages1(),
        SystemMenuPages2(),
        DdmPages(),
    };
    return groups;
}
