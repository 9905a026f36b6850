#pragma once
#include "gui/PageGroup.h"

// The Security menu's commands that open windows of their own.
PageGroup SecurityWindows();
