// What one table of the shipped agent data says of a port, a VLAN, a
// protocol or a community, the others say too: a port's PVID is a VLAN it
// leaves untagged, multicast goes to ports that are up in the group's VLAN,
// addresses and hosts sit on ports that are up (and in their VLANs),
// a per-port table lists the ports of its sibling tables, a protocol that
// is disabled has heard nobody, and the agent answers the communities its
// community table lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ShippedFileTest.h"
#include "ShippedObjects.h"
#include "simulator/Options.h"

namespace shipped_joins_test {

namespace {

using apptest::Joined;
using apptest::ParsedOid;
using apptest::PortsOfList;
using kswsim::Oid;
using kswsim::SimValue;

class ShippedJoins : public apptest::ShippedFileTest {};

// "1,5,25": the ports or VLANs, as the messages name them.
std::string NumbersText(const std::vector<uint32_t>& numbers) {
    std::string text;
    for (const uint32_t number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::string NumbersText(const std::set<uint32_t>& numbers) {
    return NumbersText(std::vector<uint32_t>(numbers.begin(), numbers.end()));
}

// The static VLANs' egress and untagged ports, the current VLANs' (index:
// time mark, VLAN) untagged ports, and the ports' PVIDs.
const std::string StaticEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2";
const std::string StaticUntagged = "1.3.6.1.2.1.17.7.1.4.3.1.4";
const std::string CurrentUntagged = "1.3.6.1.2.1.17.7.1.4.2.1.5";
const std::string Pvid = "1.3.6.1.2.1.17.7.1.4.5.1.1";

// The VLANs whose list in the column names the port: the VLAN is the last
// index of the column's rows.
std::set<uint32_t> VlansListing(const apptest::ShippedObjects& objects, const std::string& column, uint32_t port) {
    std::set<uint32_t> vlans;
    for (const auto& [instance, list] : objects.Under(ParsedOid(column))) {
        const std::vector<uint32_t> ports = PortsOfList(list.octets);
        if (std::find(ports.begin(), ports.end(), port) != ports.end())
            vlans.insert(instance.back());
    }
    return vlans;
}

// The port is a member of the VLAN: its static egress list names it.
testing::AssertionResult IsVlanMember(const apptest::ShippedObjects& objects, uint32_t vlan, int64_t port) {
    const SimValue* egress = objects.Find(Joined(ParsedOid(StaticEgress), {vlan}));
    const std::vector<uint32_t> members = egress ? PortsOfList(egress->octets) : std::vector<uint32_t>{};
    if (std::find(members.begin(), members.end(), port) != members.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "VLAN " << vlan << " (" << StaticEgress << "." << vlan << ") has ports "
                                       << NumbersText(members);
}

// Other tables that give a port's PVID, by the port.
const char* const OtherPvidColumns[] = {
    "1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", // what LLDP tells the neighbours
};

// A port sends untagged the frames of one VLAN, the one it puts untagged
// frames into: its PVID is the one VLAN whose static and current untagged
// lists name it, and every table that gives the port's PVID gives that one.
TEST_P(ShippedJoins, PortVlanIdsAreTheVlansTheirPortsLeaveUntagged) {
    const auto pvids = Objects().Under(ParsedOid(Pvid));
    ASSERT_FALSE(pvids.empty());
    for (const auto& [instance, pvid] : pvids) {
        const uint32_t port = instance.front();
        const std::set<uint32_t> pvidOnly = {static_cast<uint32_t>(pvid.number)};
        for (const std::string& column : {StaticUntagged, CurrentUntagged})
            EXPECT_EQ(VlansListing(Objects(), column, port), pvidOnly)
                << "port " << port << " has PVID " << pvid.number << " (" << Pvid << "." << port
                << "), the untagged lists of " << column << " name it in VLANs "
                << NumbersText(VlansListing(Objects(), column, port));
        for (const char* column : OtherPvidColumns)
            if (const SimValue* other = Cell(column, instance)) {
                EXPECT_EQ(other->number, pvid.number)
                    << "port " << port << " has PVID " << pvid.number << " (" << Pvid << "." << port << "), " << column
                    << "." << port << " gives " << other->number;
            }
    }
}

// Multicast forwarding and membership by VLAN (the first index): the ports
// a group is forwarded to, and those that joined it.
const struct MulticastPorts {
    const char* what;
    const char* column;
} MulticastPortColumns[] = {
    {"IGMP snooping forwarding", "1.3.6.1.4.1.64223.12.73.2.1.1.1.4"},
    {"MLD snooping forwarding", "1.3.6.1.4.1.64223.12.73.2.2.1.1.4"},
    {"IGMP snooping group members", "1.3.6.1.4.1.64223.12.73.2.1.2.1.3"},
    {"MLD snooping group members", "1.3.6.1.4.1.64223.12.73.2.2.2.1.3"},
    {"IGMP snooping group router ports", "1.3.6.1.4.1.64223.12.73.2.1.2.1.5"},
    {"MLD snooping group router ports", "1.3.6.1.4.1.64223.12.73.2.2.2.1.5"},
    {"802.1Q multicast filtering egress", "1.3.6.1.2.1.17.7.1.2.3.1.2"},
    {"802.1Q multicast filtering learnt", "1.3.6.1.2.1.17.7.1.2.3.1.3"},
};

// A group of a VLAN goes to ports whose link is up and that the VLAN's
// static egress list names.
TEST_P(ShippedJoins, MulticastGroupsGoToPortsUpInTheirVlans) {
    int ports = 0;
    for (const MulticastPorts& table : MulticastPortColumns)
        for (const auto& [instance, list] : Objects().Under(ParsedOid(table.column))) {
            const uint32_t vlan = instance.front();
            for (const uint32_t port : PortsOfList(list.octets)) {
                ++ports;
                const std::string where = std::string(table.what) + " " + table.column + "." +
                                          kswsim::oidText(instance) + " names port " + std::to_string(port);
                EXPECT_TRUE(Objects().LinkUp(port)) << where << ", ifOperStatus." << port << " reads down";
                EXPECT_TRUE(IsVlanMember(Objects(), vlan, port)) << where;
            }
        }
    EXPECT_GT(ports, 5);
}

// The addresses the switch learnt, by VLAN (the first index) and MAC
// address: the port, and the status column and value of the entries it
// learnt. (The security modules' entries are not among them: the VLANs
// their authentication assigns are no static VLANs of the port.)
const struct LearntAddresses {
    const char* what;
    const char* port;
    const char* status;
    int64_t learnt;
} LearntAddressTables[] = {
    {"802.1Q forwarding database", "1.3.6.1.2.1.17.7.1.2.2.1.2", "1.3.6.1.2.1.17.7.1.2.2.1.3", 3},
};

// An address is learnt on a port whose link is up and that is a member of
// the address's VLAN.
TEST_P(ShippedJoins, AddressesAreLearntOnPortsUpInTheirVlans) {
    int learnt = 0;
    for (const LearntAddresses& table : LearntAddressTables)
        for (const auto& [instance, port] : Objects().Under(ParsedOid(table.port))) {
            const SimValue* status = Cell(table.status, instance);
            if (!status || status->number != table.learnt)
                continue;
            ++learnt;
            const uint32_t vlan = instance.front();
            const std::string where = std::string(table.what) + " " + table.port + "." + kswsim::oidText(instance) +
                                      " learnt on port " + std::to_string(port.number);
            EXPECT_TRUE(Objects().LinkUp(static_cast<uint32_t>(port.number)))
                << where << ", ifOperStatus." << port.number << " reads down";
            EXPECT_TRUE(IsVlanMember(Objects(), vlan, port.number)) << where;
        }
    EXPECT_GT(learnt, 2);
}

// The hosts the security features saw on a port: a column of their tables,
// and where the port lies in its rows' index (none: the cell is the port).
const struct HostPorts {
    const char* what;
    const char* column;
    std::optional<size_t> portIndex;
} HostPortColumns[] = {
    {"MAC-based 802.1X hosts", "1.3.6.1.4.1.64223.12.3.6.5.1.4", 0},
    {"web authentication hosts", "1.3.6.1.4.1.64223.12.27.2.2.1.5", 0},
    {"MAC-based access control hosts", "1.3.6.1.4.1.64223.12.35.2.2.1.4", 0},
    {"VPAC hosts", "1.3.6.1.4.1.64223.12.39.4.4.1.5", 0},
    {"IP-MAC-port binding blocked hosts", "1.3.6.1.4.1.64223.12.23.4.2.1.4", std::nullopt},
};

// A host authenticates, or is blocked, on a port whose link is up.
TEST_P(ShippedJoins, HostsSitOnPortsWhoseLinkIsUp) {
    int hosts = 0;
    for (const HostPorts& table : HostPortColumns)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(table.column))) {
            ++hosts;
            const int64_t port = table.portIndex ? instance.at(*table.portIndex) : value.number;
            EXPECT_TRUE(Objects().LinkUp(static_cast<uint32_t>(port)))
                << table.what << " " << table.column << "." << kswsim::oidText(instance) << " on port " << port
                << ", ifOperStatus." << port << " reads down";
        }
    EXPECT_GT(hosts, 10);
}

// The hosts IP-MAC-port binding blocked, by VLAN (the first index) and MAC
// address: the VLAN's name and the port; and the static VLANs' names.
const std::string BlockedVlanName = "1.3.6.1.4.1.64223.12.23.4.2.1.3";
const std::string BlockedPort = "1.3.6.1.4.1.64223.12.23.4.2.1.4";
const std::string StaticName = "1.3.6.1.2.1.17.7.1.4.3.1.1";

// A host is blocked in a VLAN of the switch, named as the VLAN table names
// it, on a port that is a member of that VLAN.
TEST_P(ShippedJoins, BlockedHostsSitInVlansOfTheirPorts) {
    const auto ports = Objects().Under(ParsedOid(BlockedPort));
    ASSERT_FALSE(ports.empty());
    for (const auto& [instance, port] : ports) {
        const uint32_t vlan = instance.front();
        const std::string where = "blocked host " + BlockedPort + "." + kswsim::oidText(instance) + " on port " +
                                  std::to_string(port.number) + " in VLAN " + std::to_string(vlan);
        const SimValue* name = Cell(BlockedVlanName, instance);
        const SimValue* staticName = Cell(StaticName, {vlan});
        ASSERT_TRUE(name) << where << " has no VLAN name (" << BlockedVlanName << ")";
        ASSERT_TRUE(staticName) << where << ": " << StaticName << "." << vlan << " names no such VLAN";
        EXPECT_EQ(name->octets, staticName->octets) << where << " (" << BlockedVlanName << ")";
        EXPECT_TRUE(IsVlanMember(Objects(), vlan, port.number)) << where;
    }
}

// The VLANs LLDP names to a port's neighbours, by port and VLAN: those it
// is set to name, and those it names.
const char* const LldpVlanNameColumns[] = {
    "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1",
    "1.0.8802.1.1.2.1.5.32962.1.2.3.1.2",
};

// LLDP tells a port's neighbours the names of VLANs the port is a member of.
TEST_P(ShippedJoins, LldpNamesTheVlansOfItsPorts) {
    int named = 0;
    for (const char* column : LldpVlanNameColumns)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(column))) {
            ++named;
            EXPECT_TRUE(IsVlanMember(Objects(), instance.at(1), instance.at(0)))
                << column << "." << kswsim::oidText(instance) << " names VLAN " << instance.at(1) << " to port "
                << instance.at(0) << "'s neighbours";
        }
    EXPECT_GT(named, 4);
}

// A table column and where the port lies in its rows' index.
struct PortColumn {
    const char* column;
    size_t portIndex;
};

// Per-port tables that belong together: those that list every port the
// feature runs on, and those that list some of them (a port's sessions,
// supplicants, hosts, neighbours and what it tells them).
const struct SiblingTables {
    const char* what;
    std::vector<PortColumn> every;
    std::vector<PortColumn> some;
} SiblingPortTables[] = {
    {"802.1X",
     {{"1.0.8802.1.1.1.1.1.2.1.2", 0},
      {"1.0.8802.1.1.1.1.2.1.1.1", 0},
      {"1.0.8802.1.1.1.1.2.2.1.1", 0},
      {"1.0.8802.1.1.1.1.2.3.1.1", 0},
      {"1.0.8802.1.1.1.1.2.4.1.1", 0},
      {"1.3.6.1.4.1.64223.12.3.8.1.1.2", 0},
      {"1.3.6.1.4.1.64223.12.3.10.3.1.1", 0}},
     {{"1.3.6.1.4.1.64223.12.3.10.4.1.3", 0},
      {"1.3.6.1.4.1.64223.12.3.9.2.1.3", 0},
      {"1.3.6.1.4.1.64223.12.3.6.5.1.4", 0},
      {"1.3.6.1.4.1.64223.12.3.6.6.1.1", 0},
      {"1.3.6.1.4.1.64223.12.3.6.7.1.1", 0},
      {"1.3.6.1.4.1.64223.12.3.6.8.1.1", 0},
      {"1.3.6.1.4.1.64223.12.3.6.4.1.1", 6}}},
    {"PoE", {{"1.3.6.1.4.1.64223.12.24.3.1.1.2", 0}, {"1.3.6.1.4.1.64223.12.24.4.1.1.3", 0}}, {}},
    {"LLDP",
     {{"1.0.8802.1.1.2.1.1.6.1.2", 0},
      {"1.0.8802.1.1.2.1.2.6.1.2", 0},
      {"1.0.8802.1.1.2.1.2.7.1.4", 0},
      {"1.0.8802.1.1.2.1.3.7.1.2", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", 0},
      {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", 0},
      {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", 0},
      {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", 0},
      {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", 0},
      {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.1", 0}},
     {{"1.0.8802.1.1.2.1.4.1.1.5", 1},
      {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", 0},
      {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", 0},
      {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.2", 0}}},
};

std::set<uint32_t> PortsOf(const apptest::ShippedObjects& objects, const PortColumn& table) {
    std::set<uint32_t> ports;
    for (const auto& [instance, value] : objects.Under(ParsedOid(table.column)))
        if (instance.size() > table.portIndex)
            ports.insert(instance[table.portIndex]);
    return ports;
}

// Every port of one sibling table has its row in each of the others that
// list every port; the tables that list some ports list none of the others.
TEST_P(ShippedJoins, PerPortTablesListThePortsOfTheirSiblings) {
    for (const SiblingTables& siblings : SiblingPortTables) {
        const PortColumn& first = siblings.every.front();
        const std::set<uint32_t> ports = PortsOf(Objects(), first);
        EXPECT_FALSE(ports.empty()) << siblings.what;
        for (const PortColumn& other : siblings.every) {
            const std::set<uint32_t> listed = PortsOf(Objects(), other);
            EXPECT_EQ(listed, ports) << siblings.what << ": " << other.column << " lists ports " << NumbersText(listed)
                                     << ", " << first.column << " ports " << NumbersText(ports);
        }
        for (const PortColumn& some : siblings.some)
            for (const uint32_t port : PortsOf(Objects(), some))
                EXPECT_TRUE(ports.contains(port))
                    << siblings.what << ": " << some.column << " has a row of port " << port << ", " << first.column
                    << " lists ports " << NumbersText(ports);
    }
}

// A protocol's global state, the value that disables it, and the tables of
// what it heard: peers, neighbours and the routes they taught.
const struct ProtocolTables {
    const char* what;
    const char* state;
    int64_t disabled;
    std::vector<const char*> heard;
} ProtocolHearing[] = {
    {"RIP", "1.3.6.1.4.1.64223.11.118.3.3.1.1.1.0", 2, {"1.3.6.1.2.1.23.4.1.3"}},
    {"OSPF (the device's layer 3 settings)",
     "1.3.6.1.4.1.64223.11.118.3.3.1.1.2.0",
     2,
     {"1.3.6.1.2.1.14.10.1.1", "1.3.6.1.2.1.14.11.1.1"}},
    {"OSPF (its admin state)", "1.3.6.1.2.1.14.1.2.0", 2, {"1.3.6.1.2.1.14.10.1.1", "1.3.6.1.2.1.14.11.1.1"}},
    {"DVMRP", "1.3.6.1.4.1.64223.11.118.3.3.1.1.3.0", 2, {"1.3.6.1.3.62.1.1.4.1.3", "1.3.6.1.3.62.1.1.5.1.3"}},
    {"PIM", "1.3.6.1.4.1.64223.12.52.1.1.0", 1, {"1.3.6.1.4.1.64223.12.52.3.3.1.2", "1.3.6.1.2.1.157.1.2.1.5"}},
    {"OSPFv3", "1.3.6.1.2.1.191.1.1.2.0", 2, {"1.3.6.1.2.1.191.1.9.1.6", "1.3.6.1.2.1.191.1.11.1.3"}},
};

// A switch with a protocol disabled neither listens to it nor keeps what
// it heard: the tables of its peers, neighbours and routes are empty.
TEST_P(ShippedJoins, DisabledProtocolsHaveHeardNobody) {
    for (const ProtocolTables& protocol : ProtocolHearing) {
        const SimValue* state = Objects().Find(protocol.state);
        ASSERT_TRUE(state) << protocol.what << " " << protocol.state;
        if (state->number != protocol.disabled)
            continue;
        for (const char* column : protocol.heard)
            for (const auto& [instance, value] : Objects().Under(ParsedOid(column)))
                ADD_FAILURE() << protocol.what << " is disabled (" << protocol.state << " reads " << state->number
                              << "), yet " << column << "." << kswsim::oidText(instance) << " holds "
                              << kswsim::valueText(value);
    }
}

// The community table (index and name, security name, status) and what
// the security names may do: their group by security model, and each
// group's read and write views.
const std::string CommunityName = "1.3.6.1.6.3.18.1.1.1.2";
const std::string CommunitySecurityName = "1.3.6.1.6.3.18.1.1.1.3";
const std::string GroupOfSecurityName = "1.3.6.1.6.3.16.1.2.1.3";
const std::string AccessReadView = "1.3.6.1.6.3.16.1.4.1.5";
const std::string AccessWriteView = "1.3.6.1.6.3.16.1.4.1.6";
constexpr uint32_t SnmpV1 = 1;
constexpr uint32_t SnmpV2c = 2;
constexpr uint32_t NoAuthNoPriv = 1;

Oid LengthFirst(const std::string& text) {
    Oid oid = {static_cast<uint32_t>(text.size())};
    for (const char c : text)
        oid.push_back(static_cast<uint8_t>(c));
    return oid;
}

// The read and write views the community's security name has under
// SNMPv1 and SNMPv2c; empty when it has none.
std::pair<std::string, std::string> CommunityViews(const apptest::ShippedObjects& objects,
                                                   const std::string& securityName, uint32_t model) {
    const SimValue* group =
        objects.Find(Joined(ParsedOid(GroupOfSecurityName), Joined({model}, LengthFirst(securityName))));
    if (!group)
        return {};
    const Oid access = Joined(Joined(LengthFirst(group->octets), {0}), {model, NoAuthNoPriv});
    const SimValue* read = objects.Find(Joined(ParsedOid(AccessReadView), access));
    const SimValue* write = objects.Find(Joined(ParsedOid(AccessWriteView), access));
    return {read ? read->octets : "", write ? write->octets : ""};
}

// The agent answers its read and its write community, and only them: the
// community table lists those two, the read community's security name may
// read and not write, the write community's may both, under SNMPv1 and
// SNMPv2c.
TEST_P(ShippedJoins, TheAgentAnswersTheCommunitiesItsCommunityTableLists) {
    const kswsim::Options agent;
    std::map<std::string, Oid> listed; // community name, row
    for (const auto& [instance, name] : Objects().Under(ParsedOid(CommunityName)))
        listed.emplace(name.octets, instance);
    std::set<std::string> names;
    for (const auto& [name, row] : listed)
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{agent.readCommunity, agent.writeCommunity}))
        << "the agent answers \"" << agent.readCommunity << "\" and \"" << agent.writeCommunity
        << "\", the community table " << CommunityName << " lists others";
    for (const auto& [community, writes] :
         {std::pair{agent.readCommunity, false}, std::pair{agent.writeCommunity, true}}) {
        const auto row = listed.find(community);
        if (row == listed.end())
            continue;
        const SimValue* securityName = Cell(CommunitySecurityName, row->second);
        ASSERT_TRUE(securityName) << CommunitySecurityName << "." << kswsim::oidText(row->second);
        for (const uint32_t model : {SnmpV1, SnmpV2c}) {
            const auto [read, write] = CommunityViews(Objects(), securityName->octets, model);
            EXPECT_FALSE(read.empty()) << "community \"" << community << "\" (security name \"" << securityName->octets
                                       << "\", model " << model << ") has no read view";
            EXPECT_EQ(!write.empty(), writes)
                << "community \"" << community << "\" (security name \"" << securityName->octets << "\", model "
                << model << ") has the write view \"" << write << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedJoins, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_joins_test
