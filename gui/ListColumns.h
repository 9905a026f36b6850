#pragma once

#include <functional>

class TListView;

// Widens each shown column of the list to its longest cell or caption, so
// that addresses and names are read whole.
void FitColumnsToCells(TListView* view);
// The same, each column no wider than `widest(column)`.
void FitColumnsToCells(TListView* view, const std::function<int(int column)>& widest);
