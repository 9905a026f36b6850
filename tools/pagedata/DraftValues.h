#pragma once
// Values for the simulated agent's data file drafted from a column's
// syntax alone, for the rows of a page that has none yet: a person
// replaces them with values of their own choice before they are committed.

#include <cstdint>
#include <string>

struct MxSNMPVarDef;

// The data file's type name of a column.
std::string AgentType(const MxSNMPVarDef& column);

// The value of the column in the given row (counted from 1), as the data
// file writes it.
std::string DraftValue(const MxSNMPVarDef& column, int row);

// The data file's index form of an index column.
std::string IndexForm(const MxSNMPVarDef& column);

// The instance part that an index column contributes to the given row, and
// the value the column holds there.
std::string IndexInstance(const MxSNMPVarDef& column, int row);
std::string IndexValue(const MxSNMPVarDef& column, int row);
