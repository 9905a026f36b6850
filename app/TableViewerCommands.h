#pragma once
// The commands that start the platform's table viewers.

#include "gui/PageGroup.h"

PageGroup TableViewerCommands();
