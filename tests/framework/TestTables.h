#pragma once
// Agent data and column tables shared by the framework's agent tests.
#include <string>

#include "framework/MxSNMPVarDef.h"

namespace fwtest {

// A system group, a table of ports (3 rows, written by the tests), a
// 10-row table, a sparse table, a table of rows created and destroyed by
// RowStatus, a Counter64 table, an empty table and a table last in the MIB.
std::string AgentData();

extern const MxSNMPVarDef SystemGroup[];
extern const MxSNMPVarDef PortTable[]; // 3 rows: 1 "one", 2 "two", 3 "three"
extern const MxSNMPVarDef TenRowTable[];
extern const MxSNMPVarDef SparseTable[]; // rows 1-3, the second column lacks row 2
extern const MxSNMPVarDef CreatedTable[];
extern const MxSNMPVarDef CounterTable[];
extern const MxSNMPVarDef EmptyTable[];
extern const MxSNMPVarDef LastTable[]; // rows 4 and 5, the last objects of the agent

} // namespace fwtest
