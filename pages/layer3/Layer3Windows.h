#pragma once
// The commands that open the Layer 3 windows of their own: IP interfaces,
// IPv4 and IPv6 static routes, the DNS relay's static hosts and the IPv6
// neighbour cache (from the Management menu).

#include "gui/PageGroup.h"

PageGroup Layer3Windows();
