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
// 2^31 or 2^32-1), one past the highest its options name (right after a
// first row holding one they name), or binary octets in an octet string
// that is no bitmap (C0 and C1 among them, each before a continuation
// octet). Row statuses stay.
std::string VariedSecondRows(const std::string& dataFile);

// States no manager wrote and options a window may not offer: in every
// table of two rows or more, the last row that HighIndexRows(dataFile,
// kept) moves (to 2^32-1) held notInService where it is an active row of a
// RowStatus, and holding in each column of options the lowest number they
// name (often "other", which windows hide), a cell that repeats an index
// value left out; and the second row held notReady, the state an agent
// alone gives a row that misses a column it needs.
std::string HeldStatesAndOptions(const std::string& dataFile, size_t kept);

// Addresses a switch holds at another length than an address's: in every
// table with an index of octets (length first) that holds four or sixteen
// octets in each row, two copies of its last row at the instances where
// each such index holds one and two octets fewer (three or two, fifteen or
// fourteen), lengths that no typed address has and that must be listed and
// written back as they stand.
std::string ShortAddressRows(const std::string& dataFile);

// Address keys of every length an octet string index codes: in the same
// tables, three copies of the last row whose address index holds five,
// sixteen (seventeen where the rows hold sixteen) and twenty octets, its
// own first and then counting on; each must be listed as held and written
// back at its own instance.
std::string AddressKeysOfEveryLength(const std::string& dataFile);

// Every port list of a stack (an octet string of 96 octets, 64 bits to a
// unit, and every cell of a table column holding one, however short it is
// held) holding the first port of each of the twelve units and no other.
std::string FirstPortOfEachUnit(const std::string& dataFile);

// Every scalar varied, in turn, to the lowest or highest of its type, a
// number its options do not name, a text longer than any edit takes, or
// binary octets as above; scalars that the agent's own declarations judge
// (syntaxes, rules, actions, cycles) stay.
std::string VariedScalars(const std::string& dataFile);

} // namespace apptest
