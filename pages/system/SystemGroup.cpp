#include "pages/system/SystemGroup.h"

#include "pages/system/DdmPages.h"
#include "pages/system/SystemMenuPages1.h"
#include "pages/system/SystemMenuPages2.h"
#include "pages/system/SystemWindows.h"

std::span<const PageGroup> SystemPageGroups() {
    static const PageGroup groups[] = {
        SystemMenuPages1(),
        SystemMenuPages2(),
        DdmPages(),
        SystemWindows(),
    };
    return groups;
}
