#pragma once
// The page groups of the Layer 2 menu, one per area of its pages.

#include <span>

#include "gui/PageGroup.h"

std::span<const PageGroup> Layer2PageGroups();
