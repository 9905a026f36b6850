#pragma once
// The OAM menu: its generic pages, table-viewer commands and menu items.

#include "gui/PageGroup.h"

PageGroup OamMenuPages();
