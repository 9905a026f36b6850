#pragma once
#include "gui/PageGroup.h"

// The Layer 2 menu's own windows and the commands that open them.
PageGroup Layer2Windows();
