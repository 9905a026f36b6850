#pragma once
// The commands of the Layer 2 device settings and of the storm control, PoE, tunnelling, ERPS, loopback, PTP
// and DULD sub-menus of the Layer 2 menu.

#include "gui/PageGroup.h"

PageGroup DeviceTunnelPtpPages();
