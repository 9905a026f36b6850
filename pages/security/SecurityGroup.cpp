#include "pages/security/SecurityGroup.h"

#include "pages/security/AccessControlPages.h"
#include "pages/security/BindingPortSecurityPages.h"
#include "pages/security/Dot1xRadiusPages.h"
#include "pages/security/PortAccessWindows.h"
#include "pages/security/ProtectionAccessPages.h"
#include "pages/security/SecurityWindows.h"

// One group per area of the menu, in menu order.
std::span<const PageGroup> SecurityPageGroups() {
    static const PageGroup groups[] = {
        Dot1xRadiusPages(),      BindingPortSecurityPages(), AccessControlPages(),
        ProtectionAccessPages(), SecurityWindows(), PortAccessWindows(),
    };
    return groups;
}
