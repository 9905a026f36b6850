#pragma once
// The commands of the Monitoring menu.

#include "gui/PageGroup.h"

PageGroup MonitoringPages();
