#pragma once
// The page groups of the System menu, one per area of its pages.

#include <span>

#include "gui/PageGroup.h"

std::span<const PageGroup> SystemPageGroups();
