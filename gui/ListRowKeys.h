#pragma once
#include <string>
#include <vector>

class MxSNMPRequest2Edits;
class TListItem;

// The row of the binder's list view whose keys have the values of the
// binder's key value texts, or -1; columns holds the variable of each list
// column as the rows were listed (the binder's ColumnOrder then). Keys are compared as the row instances
// they code into, so a number matches whatever its leading zeros and a MAC
// address whatever its letter case or separators; keys that code into no
// instance match no row.
int ListRowWithKeys(const MxSNMPRequest2Edits& binder, const std::vector<int>& columns);

// The row instance the keys of a list row code into, as a write of that row
// addresses it (an index shown as a negative number is the instance of 2^31
// or more it decoded from); empty where they code into none.
std::string InstanceOfListRow(const MxSNMPRequest2Edits& binder, TListItem* row);
