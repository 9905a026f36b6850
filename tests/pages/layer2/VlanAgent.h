#pragma once
// The page agent serving the single switch's data (the VLAN windows' among
// it), and what the VLAN window tests compare.
#include <initializer_list>
#include <string>
#include <vector>

#include "PageAgent.h"

namespace vlantest {

// kswsim with the single switch's data and extra lines after it.
using guitest::SwitchData;

// A port list of 96 octets in hex with the ports (from 1) set.
std::string Ports(std::initializer_list<int> ports);

// Text in hex, as the request log gives octets.
std::string Hex(const std::string& text);

// "OID=value" of every binding of every logged set, one text per set, OIDs
// shortened by the prefix; octet values in hex.
std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix);

} // namespace vlantest
