#pragma once
// The values an agent holds, exactly as a set would carry them (octet
// strings as their octets in hex), read with the walk net-snmp's
// snmpbulkwalk makes; and changes of them made from outside the program;
// both with net-snmp's library.

#include <map>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "support/TestProcess.h"
#include "tests/gui/PageAgent.h"

namespace apptest {

// The community of these reads: the agent's write community, with which
// the program never reads, so that the agent's log tells them from the
// program's own.
constexpr const char* CheckCommunity = "lantern";

struct HeldValue {
    std::string type;  // net-snmp's type word: "INTEGER", "Hex-STRING", "IpAddress", ...
    std::string value; // octets in hex without spaces for strings; numbers, addresses and OIDs as they read
    bool Octets() const { return type == "Hex-STRING"; }
};

// One object to change: snmpset's type letter ('i', 'x', ...) and value.
struct AgentChange {
    std::string oid;
    char type;
    std::string value;
};

class AgentValues {
public:
    // Every object the agent holds.
    explicit AgentValues(int port);
    // The objects under the subtrees (dotted OIDs), one walk each.
    AgentValues(int port, const std::vector<std::string>& subtrees);

    const HeldValue* Find(const std::string& oid) const;
    // The changes the agent took, as it now holds them.
    void Take(const std::vector<AgentChange>& changes);
    // The objects the agent's reads no longer find.
    void Forget(const std::vector<std::string>& oids);
    // The values of a set the agent took, as it now holds them. False where
    // the set changed more than its values (it made or ended a row, or
    // wrote an action object, whose effects reach other objects): only a
    // new walk knows what the agent holds then.
    bool Apply(const LoggedSet& set);
    // The instances held under the column, in walk order.
    std::vector<std::string> InstancesUnder(const std::string& column) const;
    // Every object held, by dotted OID.
    const std::map<std::string, HeldValue>& All() const { return values_; }

private:
    void Walk(int port, const std::string& root);

    std::map<std::string, HeldValue> values_; // dotted OIDs, without a leading dot
};

// Whether the logged binding carries the value; a bitmap carries it with
// more or fewer zero octets at its end.
bool Carries(const guitest::LoggedBinding& binding, const HeldValue& held);

// The change that gives the object back its value.
AgentChange ChangeBack(const std::string& oid, const HeldValue& held);

// Makes the changes with the write community, several to a set and each
// alone where the agent refuses a set of several; the changes the agent
// took.
std::vector<AgentChange> ChangeAgent(int port, const std::vector<AgentChange>& changes);

// The agent (kswsim) leaves every request unanswered from one call to the
// next. The signal is queued: two calls one right after the other are both
// seen, and the agent sees each before any request sent after it.
void ToggleAnswers(const testsupport::TestProcess& agent);

} // namespace apptest
