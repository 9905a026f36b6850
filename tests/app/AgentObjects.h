#pragma once
// The objects an agent holds, as an independent client sees them: one
// SNMPv2c walk of the whole tree with net-snmp's snmpbulkwalk.

#include <set>
#include <string>
#include <vector>

namespace apptest {

class AgentObjects {
public:
    // Walks 127.0.0.1:port with the community; Walked() is false when the
    // walk could not run or found nothing.
    AgentObjects(int port, const std::string& community);
    bool Walked() const { return !oids_.empty(); }
    size_t Count() const { return oids_.size(); }

    // The instances (OID suffixes) that the agent holds under any of the
    // column OIDs.
    std::set<std::string> InstancesUnder(const std::vector<std::string>& columns) const;

private:
    std::set<std::string> oids_; // dotted, without a leading dot
};

} // namespace apptest
