#pragma once
// The Security menu's authentication mode, 802.1X and RADIUS commands.

#include "framework/MxSNMPVarDef.h"
#include "gui/PageGroup.h"

PageGroup Dot1xRadiusPages();

// The 802.1X system control state, read by the "802.1X Control Settings"
// page and by the Security menu's probe.
extern const MxSNMPVarDef Dot1xControlSettingsColumns[];
