#pragma once
// The generic pages of the Monitoring menu and their menu items.

#include "gui/PageGroup.h"

PageGroup MonitoringPages();
