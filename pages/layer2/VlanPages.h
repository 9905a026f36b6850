#pragma once
// The commands of the VLAN and Q-in-Q sub-menus of the Layer 2 menu.

#include "gui/PageGroup.h"

PageGroup VlanPages();
