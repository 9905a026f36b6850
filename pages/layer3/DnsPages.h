#pragma once
// The Layer 3 menu's DNS relay and DNS resolver commands.

#include "gui/PageGroup.h"

PageGroup DnsPages();
