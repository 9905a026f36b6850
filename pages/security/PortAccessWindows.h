#pragma once
// The Security menu's dedicated windows of port access: MAC-based
// authentication counters per MAC address, port security,
// traffic segmentation, guest VLANs, MAC-based access control, SSL and
// Wardex.

#include "gui/PageGroup.h"

PageGroup PortAccessWindows();
