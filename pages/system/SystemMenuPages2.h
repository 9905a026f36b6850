#pragma once
// The System menu from RCP through System Reboot: its generic pages, table-viewer commands and menu items.

#include "gui/PageGroup.h"

PageGroup SystemMenuPages2();
