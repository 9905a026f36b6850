#pragma once
// The System menu's optical transceiver diagnostics pages: the global trap
// and log switches, the measured values, the thresholds and the per-port
// rules.

#include "gui/PageGroup.h"

PageGroup DdmPages();
