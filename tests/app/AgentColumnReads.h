#pragma once
// What a page should show for its columns: the agent's values at one
// instance, read apart from the page with its device settings and turned
// into text by the framework's value text rules (syntax, option list).

#include <string>
#include <vector>

#include "framework/MxSNMPVarDef.h"

class MxSNMPRequest;

namespace apptest {

// The value texts of the columns at the instance ("0" for scalars), in
// column order; empty when the read failed.
std::vector<std::string> ReadColumnsAt(const MxSNMPRequest& settings, const std::vector<const MxSNMPVarDef*>& columns,
                                       const std::string& instance);

// The text a table's list view shows for a value text of the column.
std::string ListCellText(const MxSNMPVarDef& column, const std::string& value);

} // namespace apptest
