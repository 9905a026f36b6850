#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

class MxSNMPRequest2Edits;
class MxSNMPVarList;

// A Set of a listed row writes what the user changed since the row was read:
// a value written as the switch held it would undo a change another manager
// made since. The stage's own last change runs first (a value the window
// turns into the column's own form, say); then every non-key column the
// stage carries whose value lists as the row's cell did as Set was pressed
// (`row`, by variable) is left out. Columns the switch takes only together
// (an address and its mask, say) go together once one of them changed. A
// stage left with none of its columns is not sent at all: nor is the row
// status it writes with them (`companion`, -1 for none), which goes only
// with a change, and only where the row held one.
std::function<void(MxSNMPVarList& list)> LeavingOutUnchanged(const MxSNMPRequest2Edits& binder,
                                                             std::map<int, std::string> row, int companion,
                                                             std::function<void(MxSNMPVarList& list)> adjust,
                                                             std::vector<std::vector<int>> together = {});

// The same against the row selected as the user pressed Set (its cells as
// listed now); without a selected row (a new row's write) the adjustment is
// given back as it is. The row's status (`status`, -1 for none) is written
// only where the user chose another than the row lists, in a control shown
// and taking input: never as listed beside another change.
std::function<void(MxSNMPVarList& list)> ChangesOfSelectedRow(const MxSNMPRequest2Edits& binder, int status,
                                                              std::function<void(MxSNMPVarList& list)> adjust = nullptr,
                                                              std::vector<std::vector<int>> together = {});

// Whether a non-key column of the list is still to be written (after the
// marks above): a write of none sends nothing.
bool AnyColumnWritten(const MxSNMPVarList& list);
