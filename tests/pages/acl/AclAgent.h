#pragma once
// The page agent serving the ACL menu's data, and the windows of the ACL
// group looked up by handler.
#include <string>
#include <vector>

#include "PageAgent.h"
#include "gui/PageGroup.h"

namespace acltest {

// kswsim with the single switch's data (the ACL menu's among it) and extra lines after it.
std::string AclData(const std::string& extra = "");

const GenericPageEntry& GenericPage(const std::string& handler);
const DedicatedPageEntry& DedicatedPage(const std::string& handler);

// "OID=value" of every binding of every logged set, one text per set
// (octets outside printable ASCII as 0x and hex digits),
// OIDs shortened by the prefix.
std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix);

} // namespace acltest
