#pragma once
// The commands that open the Layer 3 windows of their own.

#include "gui/PageGroup.h"

PageGroup Layer3Windows();
