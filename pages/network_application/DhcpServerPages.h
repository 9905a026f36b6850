#pragma once
// The Network Application menu's DHCP and DHCPv6 server commands.

#include "gui/PageGroup.h"

PageGroup DhcpServerPages();
