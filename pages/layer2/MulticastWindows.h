#pragma once
#include <span>

#include "gui/PageGroup.h"

// The IGMP and MLD snooping and proxy windows and the commands that open them.
std::span<const DedicatedPageEntry> MulticastWindows();
