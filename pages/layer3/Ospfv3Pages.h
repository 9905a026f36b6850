#pragma once
// The Layer 3 menu's OSPFv3 commands.

#include "gui/PageGroup.h"

PageGroup Ospfv3Pages();
