#pragma once
// The Layer 3 menu's IGMPv3, MLD and DVMRP commands.

#include "gui/PageGroup.h"

PageGroup IgmpMldDvmrpPages();
