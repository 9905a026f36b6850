#include "pages/network_application/NetworkApplicationGroup.h"

#include "pages/network_application/DhcpRelayPages.h"
#include "pages/network_application/DhcpServerPages.h"
#include "pages/network_application/SmtpPppoePages.h"

// One group per area of the menu, in menu order.
std::span<const PageGroup> NetworkApplicationPageGroups() {
    static const PageGroup groups[] = {DhcpRelayPages(), DhcpServerPages(), SmtpPppoePages()};
    return groups;
}
