#include "AgentObjects.h"

#include <chrono>

#include "support/TestProcess.h"

namespace apptest {

AgentObjects::AgentObjects(int port, const std::string& community) {
    testsupport::TestProcess walk;
    // Numeric OIDs, values without type names; no MIB files are read.
    if (!walk.start({"snmpbulkwalk", "-v2c", "-c", community, "-On", "-Oq", "-Cr50", "-t", "5", "-r", "1",
                     "127.0.0.1:" + std::to_string(port), ".1"},
                    {"MIBS=", "MIBDIRS=/nonexistent"}))
        return;
    while (const auto line = walk.readLine(std::chrono::seconds(60))) {
        // Lines of multi-line values do not start with an OID.
        if (line->size() < 2 || (*line)[0] != '.' || (*line)[1] < '0' || (*line)[1] > '9')
            continue;
        oids_.insert(line->substr(1, line->find(' ') - 1));
    }
}

std::set<std::string> AgentObjects::InstancesUnder(const std::vector<std::string>& columns) const {
    std::set<std::string> instances;
    for (const std::string& column : columns) {
        const std::string prefix = column + ".";
        for (auto it = oids_.lower_bound(prefix); it != oids_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
            instances.insert(it->substr(prefix.size()));
    }
    return instances;
}

} // namespace apptest
