#pragma once
// The catalogue's enumerations of the writable integer columns and scalars
// that an agent data file declares, as kswsim's syntax lines: with them the
// agent refuses a number that none of the options names, as a switch does.

#include <string>

namespace apptest {

// Syntax lines for the data file (below simulator/data of the sources, or
// a path of its own), to be served after it.
std::string CatalogueSyntax(const std::string& dataFile);

} // namespace apptest
