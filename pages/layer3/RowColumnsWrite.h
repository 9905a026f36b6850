#pragma once
#include <functional>
#include <vector>

class MxSNMPRequest2Edits;
class MxSNMPVarList;
class PageReadiness;

// Writes one row through the readiness: the columns given (the row status
// among them) with the adjustment made last, after the binder has collected
// exactly those columns from its selected row and controls; the other
// columns are neither read from their controls nor written. A write that
// removes the row says so when it is refused.
bool WriteRowColumns(PageReadiness& readiness, MxSNMPRequest2Edits* binder, const char* name,
                     const std::vector<int>& columns, std::function<void(MxSNMPVarList& list)> adjust,
                     bool deletes = false);
