#pragma once
// The menu tree as data. The main window lists the menu bar and the second
// level; every page group adds the deeper items of its sub-menus. Items are
// listed in menu order; an item's level places it under the nearest earlier
// item one level up.

#include <span>

struct MenuEntry {
    int level;           // 1 = the menu bar, 2 = its menus' items, 3..5 deeper
    const char* name;    // the designer's name of the item
    const char* caption; // as stored, trailing blanks included; "-" separates
    bool hidden;         // invisible as the window is built
    const char* handler; // the bound handler's name; nullptr for none
};

// The items of a page group below one second-level item: its descendants
// at levels 3 and deeper, in menu order, separators included (caption "-",
// name "N<number>", no handler).
struct MenuBranch {
    const char* parent; // the designer's name of the second-level item
    std::span<const MenuEntry> items;
};

// The values of MenuEntry::hidden, so that tables read as the menu does.
inline constexpr bool Shown = false;
inline constexpr bool Hidden = true;
