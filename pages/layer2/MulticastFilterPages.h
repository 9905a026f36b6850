#pragma once
// The commands of the multicast filter and IP multicast VLAN replication sub-menus of the Layer 2 menu.

#include "gui/PageGroup.h"

PageGroup MulticastFilterPages();
