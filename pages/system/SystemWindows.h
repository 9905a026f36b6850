#pragma once
// The System menu's commands that open windows of their own: time ranges,
// the clock and summer time, the log servers and log saving, and the
// multiple configuration control.

#include "gui/PageGroup.h"

PageGroup SystemWindows();
