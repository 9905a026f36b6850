#pragma once
// The System menu from System Information Settings through Time Management: its generic pages, table-viewer commands
// and menu items.

#include "gui/PageGroup.h"

PageGroup SystemMenuPages1();
