#pragma once
// The Monitoring windows' tests: kswsim with the group's data and the sets
// it logged.
#include <string>
#include <vector>

#include "tests/gui/PageAgent.h"
#include "tests/support/TestProcess.h"

namespace monitoringtest {

// The single switch's data, which holds the group's (some of its tables
// add columns to the switch's own), followed by extra lines (faults,
// rules).
inline std::string GroupData(const std::string& extra = "") {
    return "include " + testsupport::sourceDir() + "/simulator/data/ksw7430-28du.data\n" + extra;
}

// Each logged set as "oid=value oid=value ...", in order.
inline std::vector<std::string> Sets(const guitest::PageAgent& agent) {
    std::vector<std::string> sets;
    for (const auto& request : agent.Requests("set")) {
        std::string line;
        for (const guitest::LoggedBinding& binding : request)
            line += (line.empty() ? "" : " ") + binding.Oid + "=" + binding.Value;
        sets.push_back(line);
    }
    return sets;
}

} // namespace monitoringtest
