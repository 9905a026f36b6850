#pragma once
// The page groups of the Monitoring menu, one per area of its pages.

#include <span>

#include "gui/PageGroup.h"

std::span<const PageGroup> MonitoringPageGroups();
