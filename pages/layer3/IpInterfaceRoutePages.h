#pragma once
// The Layer 3 menu's device switches, IP interfaces and tunnels, route preferences, CIDR routes and MD5 keys.

#include "gui/PageGroup.h"

PageGroup IpInterfaceRoutePages();
