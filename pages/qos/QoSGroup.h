#pragma once
// The page groups of the QoS menu, one per area of its pages.

#include <span>

#include "gui/PageGroup.h"

std::span<const PageGroup> QoSPageGroups();
