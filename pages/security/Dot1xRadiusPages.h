#pragma once
// The Security menu's authentication mode, 802.1X and RADIUS commands.

#include "gui/PageGroup.h"

PageGroup Dot1xRadiusPages();
