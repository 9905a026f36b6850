#pragma once
// The commands of the IGMP and MLD proxy and snooping sub-menus of the Layer 2 menu.

#include "gui/PageGroup.h"

PageGroup MulticastSnoopingPages();
