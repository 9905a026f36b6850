#pragma once
// The Security menu's dedicated windows of port access: port security,
// traffic segmentation, guest VLANs, MAC-based access control, SSL and
// Wardex.

#include "gui/PageGroup.h"

PageGroup PortAccessWindows();
