#pragma once
// The Layer 3 menu's PIM for IPv6 and IP multicast route commands.

#include "gui/PageGroup.h"

PageGroup PimIpv6MulticastRoutePages();
