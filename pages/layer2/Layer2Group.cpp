#include "pages/layer2/Layer2Group.h"

#include "pages/layer2/DeviceTunnelPtpPages.h"
#include "pages/layer2/Layer2Windows.h"
#include "pages/layer2/LldpPages.h"
#include "pages/layer2/MulticastFilterPages.h"
#include "pages/layer2/MulticastSnoopingPages.h"
#include "pages/layer2/SpanningTreeFdbPages.h"
#include "pages/layer2/VlanPages.h"

std::span<const PageGroup> Layer2PageGroups() {
    static const PageGroup groups[] = {
        VlanPages(),
        Layer2Windows(),
        SpanningTreeFdbPages(),
        MulticastSnoopingPages(),
        MulticastFilterPages(),
        DeviceTunnelPtpPages(),
        LldpPages(),
    };
    return groups;
}
