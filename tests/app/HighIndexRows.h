#pragma once
// Rows an agent may hold at instances of 2^31 and more: in every table of
// a shipped data file whose first index is an integer, each row but the
// first moved to such an instance (the last to 2^32-1, the others to 2^31
// plus their index), as kswsim's data lines. The rows left behind are
// absent from reads (kswsim's absent fault), so that the table reads as
// its first row followed by the moved ones.

#include <string>

namespace apptest {

// The data lines for the file below simulator/data of the sources, to be
// served after it.
std::string HighIndexRows(const std::string& dataFile);

} // namespace apptest
