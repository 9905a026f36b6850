#pragma once
// The Layer 3 menu's PIM commands for IPv4.

#include "gui/PageGroup.h"

PageGroup PimPages();
