#pragma once
#include "gui/PageGroup.h"

// The Management menu's commands that open windows of their own.
PageGroup ManagementWindows();
