#pragma once
// Every page group whose commands the main window offers.

#include <span>

#include "gui/PageGroup.h"

// The groups of one folder under pages/.
using PageGroupList = std::span<const PageGroup> (*)();

// The lists of every folder under pages/, as the build finds them.
std::span<const PageGroupList> RegisteredGroupLists();

// The main window's own commands first, then every folder's groups.
std::span<const PageGroup> PageGroups();
