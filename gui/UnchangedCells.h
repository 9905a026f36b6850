#pragma once
#include <functional>
#include <map>
#include <string>

class MxSNMPRequest2Edits;
class MxSNMPVarList;

// A Set of a listed row writes what the user changed since the row was read:
// a value written as the switch held it would undo a change another manager
// made since. The stage's own last change runs first (a value the window
// turns into the column's own form, say); then every non-key column the
// stage carries whose value lists as the row's cell did as Set was pressed
// (`row`, by variable) is left out. A stage left with none of its columns
// is not sent at all: nor is the row status it writes with them
// (`companion`, -1 for none), which goes only with a change.
std::function<void(MxSNMPVarList& list)> LeavingOutUnchanged(const MxSNMPRequest2Edits& binder,
                                                             std::map<int, std::string> row, int companion,
                                                             std::function<void(MxSNMPVarList& list)> adjust);
