#pragma once
// The menu items that name a handler, found in the menu data (the menu
// bar's levels and the page groups' branches), each with the top-level
// menu it is under; and whether a registered page group
// opens a window for a handler.

#include <string>
#include <vector>

struct HandlerItem {
    std::string item;    // designer name
    std::string handler; // as the item names it
    std::string menu;    // designer name of the top-level item
};

std::vector<HandlerItem> HandlerItems();

// True when a registered group binds the handler (letter case ignored) to
// a generic page or a dedicated window.
bool OpensPageWindow(const std::string& handler);
