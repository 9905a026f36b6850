#pragma once

class TListView;

// Widens each shown column of the list to its longest cell or caption, so
// that addresses and names are read whole.
void FitColumnsToCells(TListView* view);
