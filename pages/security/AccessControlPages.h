#pragma once
// The Security menu's MAC-, web- and VPAC-based access control and compound authentication commands.

#include "gui/PageGroup.h"

PageGroup AccessControlPages();
