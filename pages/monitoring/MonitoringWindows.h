#pragma once
#include "gui/PageGroup.h"

// The Monitoring menu's commands that open windows of their own.
PageGroup MonitoringWindows();
