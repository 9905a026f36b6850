#pragma once
// The Layer 3 menu's RIP and OSPF commands.

#include "gui/PageGroup.h"

PageGroup RipOspfPages();
