#pragma once
// Rows a switch may hold that the shipped data files do not, as kswsim's
// data lines to be served after a shipped file (below simulator/data of
// the sources).

#include <string>

namespace apptest {

// Rows at instances of 2^31 and more: in every table whose first index is
// an integer, each row but the first moved to such an instance (the last
// to 2^32-1, the others to 2^31 plus their index). The rows left behind
// are absent from reads (kswsim's absent fault), so that the table reads as
// its first row followed by the moved ones.
std::string HighIndexRows(const std::string& dataFile);

// The second row of every table varied, cell by cell in turn: missing (the
// walk reads "(NULL)" there, or "(NOTDONE)" where no later row has the
// column), a number at an end of its type (the lowest Integer32 or -1,
// 2^31 or 2^32-1) where the catalogue names no options for it, or binary
// octets in an octet string that is no bitmap. Row statuses stay.
std::string VariedSecondRows(const std::string& dataFile);

} // namespace apptest
