#pragma once
// The objects an agent holds, as an independent client sees them: one
// SNMPv2c walk of the whole tree with net-snmp's snmpbulkwalk.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace apptest {

// One object as net-snmp prints it without MIB files: its type word
// ("INTEGER", "STRING", "Hex-STRING", "IpAddress", "Counter32", "Gauge32",
// "Timeticks", "Counter64", "OID", ...) and the first line of its value.
struct AgentObject {
    std::string type;
    std::string value;
};

class AgentObjects {
public:
    // Walks 127.0.0.1:port with the community; Walked() is false when the
    // walk could not run or found nothing.
    AgentObjects(int port, const std::string& community);
    bool Walked() const { return !objects_.empty(); }
    size_t Count() const { return objects_.size(); }

    // The object at the dotted OID, or nullptr when the agent has none.
    const AgentObject* Find(const std::string& oid) const;

    // The instances (OID suffixes) that the agent holds under any of the
    // column OIDs, in the agent's order (as a walk meets them).
    std::vector<std::string> InstancesUnder(const std::vector<std::string>& columns) const;

private:
    std::map<std::string, AgentObject> objects_; // dotted OIDs, without a leading dot
};

} // namespace apptest
