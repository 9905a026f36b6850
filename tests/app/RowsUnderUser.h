#pragma once
// Another manager's change of a table's rows while a window lists them, as
// the switch makes it (kswsim's control lines): a row put before the row
// selected, the row selected removed, or the first row moved past the last
// (the rows reordered). The window reads again next, by Refresh or a poll,
// and its Edit and Delete must then act on the row selected now.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AgentValues.h"

class MxSNMPRequest2Edits;

namespace apptest {

struct RowsChange {
    std::string text;               // what the other manager did, in the user's words
    std::vector<std::string> lines; // kswsim's control lines that do it
    std::string entry;              // the table entry's OID
    std::string removed;            // the instance of the row removed that the window selected; empty for none
};

// A change of the rows of the binder's list around its selected row, one of
// those the list and the switch allow, chosen at random; none where the
// list has no row selected whose instance is known.
std::optional<RowsChange> ChangeOfRows(const MxSNMPRequest2Edits& binder, const AgentValues& held,
                                       std::mt19937_64& random);

// Whether the OID is a cell of the row at the instance under the entry.
bool CellOfRow(const std::string& oid, const std::string& entry, const std::string& instance);

} // namespace apptest
