#pragma once
// The VLAN tables' columns that the checks of the shipped data join: the
// static VLANs' names, egress and untagged ports (by VLAN), the current
// VLANs' egress and untagged ports (index: time mark, VLAN), and the ports'
// PVIDs (by port).

#include <string>

namespace apptest {

inline const std::string StaticName = "1.3.6.1.2.1.17.7.1.4.3.1.1";
inline const std::string StaticEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2";
inline const std::string StaticUntagged = "1.3.6.1.2.1.17.7.1.4.3.1.4";
inline const std::string CurrentEgress = "1.3.6.1.2.1.17.7.1.4.2.1.4";
inline const std::string CurrentUntagged = "1.3.6.1.2.1.17.7.1.4.2.1.5";
inline const std::string Pvid = "1.3.6.1.2.1.17.7.1.4.5.1.1";

} // namespace apptest
