#include "AgentValues.h"

#include <signal.h>

#include <algorithm>
#include <optional>

#include "ShippedObjects.h"
#include "netsnmp/netsnmp_client.h"

namespace apptest {

namespace {

// The logged value as a walk reads it.
HeldValue HeldOf(const SetBinding& binding) {
    if (binding.type == "OctetString")
        return {"Hex-STRING", binding.hex};
    if (binding.type == "ObjectId")
        return {"OID", binding.value};
    if (binding.type == "Integer")
        return {"INTEGER", binding.value};
    if (binding.type == "TimeTicks")
        return {"Timeticks", binding.value};
    return {binding.type, binding.value};
}

std::string WithoutSpaces(const std::string& text) {
    std::string bare;
    for (char c : text)
        if (c != ' ')
            bare += c;
    return bare;
}

// "= TYPE: value" or "= value" after the OID.
std::optional<HeldValue> ParseHeld(const std::string& rest) {
    if (rest.rfind("= ", 0) != 0)
        return std::nullopt;
    const std::string assigned = rest.substr(2);
    if (assigned == "\"\"")
        return HeldValue{"Hex-STRING", ""};
    const size_t colon = assigned.find(": ");
    if (colon == std::string::npos || assigned.find(' ') < colon)
        return HeldValue{"Timeticks", assigned};
    HeldValue held{assigned.substr(0, colon), assigned.substr(colon + 2)};
    if (held.Octets())
        held.value = WithoutSpaces(held.value);
    else if (held.type == "OID" && !held.value.empty() && held.value[0] == '.')
        held.value.erase(0, 1);
    return held;
}

bool IsHex(const std::string& line) {
    return !line.empty() && line.find_first_not_of("0123456789ABCDEF ") == std::string::npos;
}

bool Set(int port, const std::vector<AgentChange>& changes) {
    std::vector<const char*> oids;
    std::string types;
    std::vector<const char*> values;
    for (const AgentChange& change : changes) {
        oids.push_back(change.oid.c_str());
        types += change.type;
        values.push_back(change.value.c_str());
    }
    const std::string peer = "127.0.0.1:" + std::to_string(port);
    return netsnmp_set(peer.c_str(), CheckCommunity, 5, static_cast<int>(changes.size()), oids.data(), types.c_str(),
                       values.data()) == 0;
}

} // namespace

AgentValues::AgentValues(int port) { Walk(port, "1"); }

AgentValues::AgentValues(int port, const std::vector<std::string>& subtrees) {
    for (const std::string& root : subtrees)
        Walk(port, root);
}

void AgentValues::Walk(int port, const std::string& root) {
    // Numeric OIDs, enumerations and time ticks, octet strings in hex.
    std::string printed;
    const std::string peer = "127.0.0.1:" + std::to_string(port);
    netsnmp_walk(
        peer.c_str(), CheckCommunity, 5, 1, ("." + root).c_str(),
        [](const char* text, void* into) { *static_cast<std::string*>(into) += std::string(text) + "\n"; }, &printed);
    HeldValue* open = nullptr; // a hex string that may go on over further lines
    for (size_t start = 0, end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = printed.substr(start, end - start);
        if (line.size() > 1 && line[0] == '.' && line[1] >= '0' && line[1] <= '9') {
            open = nullptr;
            const size_t space = line.find(' ');
            if (space == std::string::npos)
                continue;
            if (const auto held = ParseHeld(line.substr(space + 1))) {
                HeldValue& stored = values_[line.substr(1, space - 1)] = *held;
                open = stored.Octets() ? &stored : nullptr;
            }
        } else if (open && IsHex(line)) {
            open->value += WithoutSpaces(line);
        }
    }
}

const HeldValue* AgentValues::Find(const std::string& oid) const {
    const auto found = values_.find(oid);
    return found == values_.end() ? nullptr : &found->second;
}

void AgentValues::Take(const std::vector<AgentChange>& changes) {
    for (const AgentChange& change : changes)
        if (const auto found = values_.find(change.oid); found != values_.end())
            found->second.value = change.value;
}

void AgentValues::Forget(const std::vector<std::string>& oids) {
    for (const std::string& oid : oids)
        values_.erase(oid);
}

bool AgentValues::Apply(const LoggedSet& set) {
    if (!set.Taken())
        return true;
    bool known = true;
    for (const SetBinding& binding : set.bindings) {
        known = known && values_.count(binding.oid) > 0 &&
                !Shipped(ShippedFiles[0]).ChangesOthers(binding.oid, binding.value);
        values_[binding.oid] = HeldOf(binding);
    }
    return known;
}

std::vector<std::string> AgentValues::InstancesUnder(const std::string& column) const {
    std::vector<std::string> instances;
    const std::string prefix = column + ".";
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it)
        instances.push_back(it->first.substr(prefix.size()));
    return instances;
}

bool Carries(const guitest::LoggedBinding& binding, const HeldValue& held) {
    if (!held.Octets())
        return binding.Value == held.value;
    if (binding.Hex == held.value)
        return true;
    // A port list or bitmap names the same members when one value goes on
    // past the other with zero octets only: agents send only the octets
    // they need (none for an empty list), windows write as many as they
    // have boxes.
    const std::string& shorter = binding.Hex.size() < held.value.size() ? binding.Hex : held.value;
    const std::string& longer = binding.Hex.size() < held.value.size() ? held.value : binding.Hex;
    constexpr size_t BitmapOctets = 8;
    return longer.size() >= 2 * BitmapOctets && longer.compare(0, shorter.size(), shorter) == 0 &&
           longer.find_first_not_of('0', shorter.size()) == std::string::npos;
}

AgentChange ChangeBack(const std::string& oid, const HeldValue& held) {
    if (held.Octets())
        return {oid, 'x', held.value};
    if (held.type == "IpAddress")
        return {oid, 'a', held.value};
    if (held.type == "Gauge32")
        return {oid, 'u', held.value};
    if (held.type == "Timeticks")
        return {oid, 't', held.value};
    if (held.type == "OID")
        return {oid, 'o', held.value};
    return {oid, 'i', held.value};
}

std::vector<AgentChange> ChangeAgent(int port, const std::vector<AgentChange>& changes) {
    constexpr size_t PerSet = 16;
    std::vector<AgentChange> taken;
    for (size_t first = 0; first < changes.size(); first += PerSet) {
        const std::vector<AgentChange> batch(changes.begin() + static_cast<long>(first),
                                             changes.begin() +
                                                 static_cast<long>(std::min(changes.size(), first + PerSet)));
        if (Set(port, batch)) {
            taken.insert(taken.end(), batch.begin(), batch.end());
            continue;
        }
        for (const AgentChange& change : batch)
            if (batch.size() > 1 && Set(port, {change}))
                taken.push_back(change);
    }
    return taken;
}

void ToggleAnswers(const testsupport::TestProcess& agent) { agent.signal(SIGRTMIN + 1); }

} // namespace apptest
