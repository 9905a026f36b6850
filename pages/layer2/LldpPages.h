#pragma once
// The commands of the LLDP sub-menu of the Layer 2 menu.

#include "gui/PageGroup.h"

PageGroup LldpPages();
