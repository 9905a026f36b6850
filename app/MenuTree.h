#pragma once
// The menu tree as data. Each menu group lists its items in menu order;
// an item's level places it under the nearest earlier item one level up.

#include <span>

struct MenuEntry {
    int level;           // 1 = the menu bar
    const char* name;    // the designer's name of the item
    const char* caption; // as stored, trailing blanks included; "-" separates
    bool hidden;         // invisible as the window is built
    const char* handler; // the bound handler's name; nullptr for none
};

// One menu group: the items it adds under one top-level item.
struct MenuGroup {
    const char* topLevelName;
    std::span<const MenuEntry> entries; // levels 2 and deeper
};

// The menu bar's items, in order.
std::span<const MenuEntry> MenuBarEntries();
// Every group's items, in the order the groups are built.
std::span<const MenuGroup> MenuGroups();
