#include "pages/layer3/Layer3Group.h"

#include "pages/layer3/DnsPages.h"
#include "pages/layer3/IgmpMldDvmrpPages.h"
#include "pages/layer3/IpInterfaceRoutePages.h"
#include "pages/layer3/Layer3Windows.h"
#include "pages/layer3/Ospfv3Pages.h"
#include "pages/layer3/PimIpv6MulticastRoutePages.h"
#include "pages/layer3/PimPages.h"
#include "pages/layer3/RipOspfPages.h"
#include "pages/layer3/VrrpBgp4Pages.h"

// One group per area of the menu, in menu order.
std::span<const PageGroup> Layer3PageGroups() {
    static const PageGroup groups[] = {
        IpInterfaceRoutePages(),      RipOspfPages(), Ospfv3Pages(),   VrrpBgp4Pages(), IgmpMldDvmrpPages(), PimPages(),
        PimIpv6MulticastRoutePages(), DnsPages(),     Layer3Windows(),
    };
    return groups;
}
