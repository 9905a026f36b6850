#pragma once
// The menu items that name a handler, found in the menu data (the menu
// bar's levels and every page group's branches), each with the top-level
// menu it is under.

#include <string>
#include <vector>

namespace apptest {

struct HandlerItem {
    std::string item;    // designer name
    std::string handler; // as the item names it
    std::string menu;    // designer name of the top-level item
};

std::vector<HandlerItem> HandlerItems();

// The designer names of the top-level items, in menu order.
std::vector<std::string> TopLevelMenus();

// The first item of the menu that names the handler (letter case ignored),
// or "".
std::string ItemOfHandler(const std::string& menu, const std::string& handler);

} // namespace apptest
