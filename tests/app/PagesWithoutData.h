#pragma once
// Pages whose data the agent does not hold, as the shipped data files
// declare them in a comment of their own:
//   # page-without-data: <handler> <reason>

#include <map>
#include <string>

#include "app/MenuCommands.h"

namespace apptest {

// Handler (letter case ignored) to reason, from every data file under
// simulator/data of the sources.
std::map<std::string, std::string, CaseInsensitiveLess> PagesWithoutData();

} // namespace apptest
