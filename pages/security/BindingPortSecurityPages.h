#pragma once
// The Security menu's IP-MAC-port binding, port security and DHCP server screening commands.

#include "gui/PageGroup.h"

PageGroup BindingPortSecurityPages();
