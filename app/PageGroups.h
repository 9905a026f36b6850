#pragma once
// Every page group whose commands the main window offers.

#include <span>

#include "gui/PageGroup.h"

std::span<const PageGroup> PageGroups();
