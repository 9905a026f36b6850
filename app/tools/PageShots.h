#pragma once
// Pictures of pages for looking: the page of a menu item, or every page
// below an item that opens a sub-menu, opened one after another in menu
// order. Each page is saved, once it has read, as <item>.png in the folder
// given; a generic page also as <item>.tsv, its cells as tab-separated
// lines (captions first, then one line per row). A tab page gives one
// picture per tab (<item>-<tab>.png) and its tabs' cells one after another,
// an empty line between them.

#include <string>

class TMainForm;

// The paths written go to standard output; false when the item does not
// exist or one of its pages did not open or could not be saved.
bool SavePagesOfItem(TMainForm& form, const std::string& itemName, const std::string& folder);
