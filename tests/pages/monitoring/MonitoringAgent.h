#pragma once
// The Monitoring windows' tests: kswsim with the group's data and the sets
// it logged.
#include <string>
#include <vector>

#include "tests/gui/PageAgent.h"

namespace monitoringtest {

// The single switch's data, which holds the group's (some of its tables
// add columns to the switch's own), followed by extra lines (faults,
// rules).
inline std::string GroupData(const std::string& extra = "") { return guitest::SwitchData(extra); }

// Each logged set as "oid=value oid=value ...", in order.
inline std::vector<std::string> Sets(const guitest::PageAgent& agent) { return agent.SetTexts(""); }

} // namespace monitoringtest
