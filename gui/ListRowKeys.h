#pragma once
#include <vector>

class MxSNMPRequest2Edits;

// The row of the binder's list view whose keys have the values of the
// binder's key value texts, or -1; columns holds the variable of each list
// column as the rows were listed (the binder's ColumnOrder then). Keys are compared as the row instances
// they code into, so a number matches whatever its leading zeros and a MAC
// address whatever its letter case or separators; keys that code into no
// instance match no row.
int ListRowWithKeys(const MxSNMPRequest2Edits& binder, const std::vector<int>& columns);
