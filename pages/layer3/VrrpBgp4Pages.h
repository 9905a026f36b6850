#pragma once
// The Layer 3 menu's VRRP and BGP4 commands.

#include "gui/PageGroup.h"

PageGroup VrrpBgp4Pages();
