#pragma once
// The two first levels of the main menu; page groups add the deeper ones.

#include <span>

#include "gui/MenuEntry.h"

// The items that one top-level item opens (level 2 only).
struct MenuGroup {
    const char* topLevelName;
    std::span<const MenuEntry> entries;
};

// The menu bar's items, in order.
std::span<const MenuEntry> MenuBarEntries();
// Every top-level item's second level, in menu order.
std::span<const MenuGroup> MenuGroups();
