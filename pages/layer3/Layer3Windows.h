#pragma once
// The commands that open the Layer 3 windows of their own: IP interfaces,
// IPv4 and IPv6 static routes, route redistribution, policy routes, the PIM
// register timers, the DNS relay's static hosts, the IPv6 neighbour cache
// (from the Management menu) and the DHCP relay options (from the Network
// Application menu).

#include "gui/PageGroup.h"

PageGroup Layer3Windows();
