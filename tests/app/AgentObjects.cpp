#include "AgentObjects.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "netlyx/oid.h"
#include "support/TestProcess.h"

namespace apptest {

namespace {

// Splits "= TYPE: value" (or "= \"\"" for an empty string) after the OID;
// nothing for the walk's own notes ("= No more variables left ...").
std::optional<AgentObject> ParseAgentValue(const std::string& rest) {
    if (rest.rfind("= ", 0) != 0)
        return std::nullopt;
    const std::string assigned = rest.substr(2);
    if (assigned == "\"\"")
        return AgentObject{"STRING", assigned};
    const size_t colon = assigned.find(": ");
    if (colon == std::string::npos || assigned.find(' ') < colon)
        return std::nullopt;
    return AgentObject{assigned.substr(0, colon), assigned.substr(colon + 2)};
}

} // namespace

AgentObjects::AgentObjects(int port, const std::string& community) {
    testsupport::TestProcess walk;
    // Numeric OIDs and enumerations; no MIB files are read.
    if (!walk.start({"snmpbulkwalk", "-v2c", "-c", community, "-On", "-Oe", "-Cr50", "-t", "5", "-r", "1",
                     "127.0.0.1:" + std::to_string(port), ".1"},
                    {"MIBS=", "MIBDIRS=/nonexistent"}))
        return;
    while (const auto line = walk.readLine(std::chrono::seconds(60))) {
        // Lines of multi-line values do not start with an OID.
        if (line->size() < 2 || (*line)[0] != '.' || (*line)[1] < '0' || (*line)[1] > '9')
            continue;
        const size_t space = line->find(' ');
        if (space == std::string::npos)
            continue;
        if (const auto object = ParseAgentValue(line->substr(space + 1)))
            objects_[line->substr(1, space - 1)] = *object;
    }
}

const AgentObject* AgentObjects::Find(const std::string& oid) const {
    const auto found = objects_.find(oid);
    return found == objects_.end() ? nullptr : &found->second;
}

std::vector<std::string> AgentObjects::InstancesUnder(const std::vector<std::string>& columns) const {
    std::set<std::string> instances;
    for (const std::string& column : columns) {
        const std::string prefix = column + ".";
        for (auto it = objects_.lower_bound(prefix);
             it != objects_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            instances.insert(it->first.substr(prefix.size()));
    }
    std::vector<std::string> ordered(instances.begin(), instances.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const std::string& a, const std::string& b) { return Oid(a.c_str()) < Oid(b.c_str()); });
    return ordered;
}

} // namespace apptest
