#pragma once
// The page agent serving the System menu's data, and the page commands of
// the System group looked up by handler.
#include <string>
#include <vector>

#include "PageAgent.h"
#include "gui/PageGroup.h"

namespace systemtest {

// kswsim with the single switch's data (the System menu's among it) and extra lines after it.
std::string SystemData(const std::string& extra = "");

const GenericPageEntry& GenericPage(const std::string& handler);
const DedicatedPageEntry& DedicatedPage(const std::string& handler);

// "OID=value" of every binding of every logged set, one text per set,
// OIDs shortened by the prefix; values of octets that are no printable
// text as "0x" and hex digits.
std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix);

} // namespace systemtest
