#pragma once
// The Network Application menu's DHCP relay commands.

#include "gui/PageGroup.h"

PageGroup DhcpRelayPages();
