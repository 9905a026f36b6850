#pragma once
// Rows a switch may hold that the shipped data files do not, as kswsim's
// data lines to be served after a shipped file (below simulator/data of
// the sources).

#include <cstddef>
#include <string>

namespace apptest {

// Rows at instances of 2^31 and more: in every table whose first index is
// an integer, each row after the first `kept` moved to such an instance
// (the last to 2^32-1, the others to 2^31 plus their index). The rows left
// behind are absent from reads (kswsim's absent fault), so that the table
// reads as its kept rows followed by the moved ones.
std::string HighIndexRows(const std::string& dataFile, size_t kept = 1);

// More rows in every table whose first index is an integer: `count` copies
// of its last row at the integers after its index, so that every such list
// is longer than the rows a read stopped at its first row still brings.
std::string MoreRows(const std::string& dataFile, size_t count = 2);

// The second row of every table varied, cell by cell in turn: missing (the
// walk reads "(NULL)" there, or "(NOTDONE)" where no later row has the
// column), a number at an end of its type (the lowest Integer32 or -1,
// 2^31 or 2^32-1) where the catalogue names no options for it, or binary
// octets in an octet string that is no bitmap. Row statuses stay.
std::string VariedSecondRows(const std::string& dataFile);

} // namespace apptest
