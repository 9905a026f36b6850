// What one table of the shipped agent data says of a port, a VLAN, a
// protocol or a community, the others say too: a port's PVID is a VLAN it
// leaves untagged, the VLAN tables list the same VLANs and features name
// only those, the voice VLAN's members are its phones' ports, multicast goes
// to ports that are up in the group's VLAN, addresses and hosts sit on ports
// that are up (and in their VLANs), snooped bindings are active where their
// port is up, hosts have the addresses the switch's DHCP server leased
// them, a per-port table lists the ports of its sibling tables, LLDP tells
// what the port has (its VLANs, its trunk) and has a setting for each thing
// it tells, rings run on ports of their VLANs and fail where the link is
// down, an MSTP instance's root port has the root role, a protocol that is
// disabled has heard nobody, and the agent answers the communities its
// community table lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShippedFileTest.h"
#include "ShippedObjects.h"
#include "ShippedVlanColumns.h"
#include "simulator/Options.h"

namespace shipped_joins_test {

namespace {

using apptest::CurrentEgress;
using apptest::CurrentUntagged;
using apptest::Joined;
using apptest::NumbersText;
using apptest::ParsedOid;
using apptest::PortsOfList;
using apptest::Pvid;
using apptest::StaticEgress;
using apptest::StaticName;
using apptest::StaticUntagged;
using apptest::VlansListing;
using kswsim::Oid;
using kswsim::SimValue;

class ShippedJoins : public apptest::ShippedFileTest {
protected:
    // The member ports of the enabled trunk groups; of one type only when
    // a type is given.
    static std::set<uint32_t> EnabledTrunkPorts(std::optional<int64_t> type = std::nullopt);
};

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
// A stacking link keeps its PVID setting unused: it carries no VLAN's frames.
TEST_P(ShippedJoins, PortVlanIdsAreTheVlansTheirPortsLeaveUntagged) {
    const auto pvids = Objects().Under(ParsedOid(Pvid));
    ASSERT_FALSE(pvids.empty());
    const std::set<uint32_t> stackingLinks = Objects().StackingLinks();
    for (const auto& [instance, pvid] : pvids) {
        const uint32_t port = instance.front();
        if (stackingLinks.contains(port))
            continue;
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

// The static VLANs (by VLAN), as the static VLAN management settings list
// them, and their count.
const std::string VlanAdvertisement = "1.3.6.1.4.1.64223.11.118.3.2.2.1.1.2";
const std::string NumberOfVlans = "1.3.6.1.2.1.17.7.1.1.4.0";

// The VLANs a column lists: the last index of its rows.
std::set<uint32_t> VlansOf(const apptest::ShippedObjects& objects, const std::string& column) {
    std::set<uint32_t> vlans;
    for (const auto& [instance, value] : objects.Under(ParsedOid(column)))
        vlans.insert(instance.back());
    return vlans;
}

// The ports of the VLAN's list in the column (the VLAN the last index).
std::vector<uint32_t> VlanPorts(const apptest::ShippedObjects& objects, const std::string& column, uint32_t vlan) {
    for (const auto& [instance, list] : objects.Under(ParsedOid(column)))
        if (instance.back() == vlan)
            return PortsOfList(list.octets);
    return {};
}

bool Lists(const std::vector<uint32_t>& ports, uint32_t port) {
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

// Every table of the switch's VLANs lists the static VLANs, and counts them.
TEST_P(ShippedJoins, VlanTablesListTheStaticVlans) {
    const std::set<uint32_t> vlans = VlansOf(Objects(), StaticName);
    ASSERT_FALSE(vlans.empty());
    for (const std::string& column : {CurrentEgress, VlanAdvertisement})
        EXPECT_EQ(VlansOf(Objects(), column), vlans)
            << column << " lists VLANs " << NumbersText(VlansOf(Objects(), column)) << ", " << StaticName
            << " the static VLANs " << NumbersText(vlans);
    const SimValue* count = Objects().Find(NumberOfVlans);
    ASSERT_TRUE(count) << NumberOfVlans;
    EXPECT_EQ(count->number, static_cast<int64_t>(vlans.size()))
        << NumberOfVlans << " counts the static VLANs " << NumbersText(vlans);
}

// The VLAN IDs the switch's features put frames into: the voice VLAN, and
// the VLAN LLDP-MED's media policies (by port and application) give.
const std::string VoiceVlanId = "1.3.6.1.4.1.64223.12.74.1.1.0";
const char* const FeatureVlanColumns[] = {
    "1.3.6.1.4.1.64223.12.74.1.1",
    "1.0.8802.1.1.2.1.5.4795.1.2.1.1.2",
};

// A feature puts frames into a VLAN the switch has (0: none).
TEST_P(ShippedJoins, FeaturesNameVlansOfTheSwitch) {
    const std::set<uint32_t> vlans = VlansOf(Objects(), StaticName);
    int named = 0;
    for (const char* column : FeatureVlanColumns)
        for (const auto& [instance, vlan] : Objects().Under(ParsedOid(column))) {
            ++named;
            EXPECT_TRUE(vlan.number == 0 || vlans.contains(static_cast<uint32_t>(vlan.number)))
                << column << "." << kswsim::oidText(instance) << " names VLAN " << vlan.number << ", " << StaticName
                << " lists VLANs " << NumbersText(vlans);
        }
    EXPECT_GT(named, 2);
}

// The voice VLAN's member and dynamic member ports, the voice VLAN state
// (1 enabled) and mode (1 auto, 2 manual) of the ports, and the phones it
// found, by port and MAC address.
const std::string VoiceMembers = "1.3.6.1.4.1.64223.12.74.2.1.0";
const std::string VoiceDynamicMembers = "1.3.6.1.4.1.64223.12.74.2.2.0";
const std::string VoicePortState = "1.3.6.1.4.1.64223.12.74.3.2.1.2";
const std::string VoicePortMode = "1.3.6.1.4.1.64223.12.74.3.2.1.3";
const std::string VoicePhones = "1.3.6.1.4.1.64223.12.74.2.3.1.3";
constexpr int64_t VoiceEnabled = 1;
constexpr int64_t VoiceAuto = 1;

// The voice VLAN's members are ports it is enabled on: the ports of its
// phones, those in auto mode joined when their phone was found (dynamic
// members, which the current VLAN table lists and the static one does
// not), and those in manual mode, static members.
TEST_P(ShippedJoins, VoiceVlanMembersAreThePortsOfItsPhones) {
    const SimValue* vlan = Objects().Find(VoiceVlanId);
    const SimValue* memberList = Objects().Find(VoiceMembers);
    const SimValue* dynamicList = Objects().Find(VoiceDynamicMembers);
    ASSERT_TRUE(vlan && memberList && dynamicList);
    const auto voiceVlan = static_cast<uint32_t>(vlan->number);
    const std::vector<uint32_t> members = PortsOfList(memberList->octets);
    const std::vector<uint32_t> dynamic = PortsOfList(dynamicList->octets);
    const std::vector<uint32_t> current = VlanPorts(Objects(), CurrentEgress, voiceVlan);
    const std::vector<uint32_t> fixed = VlanPorts(Objects(), StaticEgress, voiceVlan);
    for (const uint32_t port : members) {
        const std::string where = "voice VLAN " + std::to_string(voiceVlan) + " member port " + std::to_string(port) +
                                  (Lists(dynamic, port) ? " (dynamic)" : "");
        const SimValue* state = Cell(VoicePortState, {port});
        const SimValue* mode = Cell(VoicePortMode, {port});
        ASSERT_TRUE(state && mode) << where << " has no row in " << VoicePortState;
        EXPECT_EQ(state->number, VoiceEnabled) << where << ", " << VoicePortState << "." << port;
        EXPECT_EQ(mode->number == VoiceAuto, Lists(dynamic, port)) << where << ", mode " << mode->number;
        EXPECT_TRUE(Lists(current, port))
            << where << ", the current VLAN table " << CurrentEgress << " lists ports " << NumbersText(current);
        EXPECT_NE(Lists(fixed, port), Lists(dynamic, port))
            << where << ", the static VLAN table " << StaticEgress << " lists ports " << NumbersText(fixed);
    }
    for (const uint32_t port : dynamic)
        EXPECT_TRUE(Lists(members, port)) << "dynamic voice VLAN member port " << port << " is no member ("
                                          << VoiceMembers << ": " << NumbersText(members) << ")";
    for (const auto& [instance, found] : Objects().Under(ParsedOid(VoicePhones)))
        EXPECT_TRUE(Lists(members, instance.front()))
            << "the phone " << VoicePhones << "." << kswsim::oidText(instance) << " is on port " << instance.front()
            << ", the voice VLAN's members are ports " << NumbersText(members);
}

// Multicast forwarding and membership by VLAN (the first index): the ports
// a group is forwarded to, those that joined it, and the router ports
// snooping learnt where it heard a querier.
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
    {"IGMP snooping dynamic router ports", "1.3.6.1.4.1.64223.12.73.3.1.4.1.10"},
    {"MLD snooping dynamic router ports", "1.3.6.1.4.1.64223.12.73.3.2.4.1.10"},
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

// The router ports IGMP and MLD snooping give each group (by VLAN, source
// and group), and the router ports of each VLAN (by VLAN): set by hand and
// learnt.
const struct RouterPorts {
    const char* what;
    const char* ofGroups;
    const char* fixed;
    const char* learnt;
} RouterPortTables[] = {
    {"IGMP", "1.3.6.1.4.1.64223.12.73.2.1.2.1.5", "1.3.6.1.4.1.64223.12.73.3.1.4.1.5",
     "1.3.6.1.4.1.64223.12.73.3.1.4.1.10"},
    {"MLD", "1.3.6.1.4.1.64223.12.73.2.2.2.1.5", "1.3.6.1.4.1.64223.12.73.3.2.4.1.5",
     "1.3.6.1.4.1.64223.12.73.3.2.4.1.10"},
};

// A group goes to the multicast routers of its VLAN: its router ports are
// router ports of the VLAN, set by hand or learnt.
TEST_P(ShippedJoins, GroupsGoToTheRouterPortsOfTheirVlans) {
    int ports = 0;
    for (const RouterPorts& table : RouterPortTables)
        for (const auto& [instance, list] : Objects().Under(ParsedOid(table.ofGroups))) {
            const uint32_t vlan = instance.front();
            std::set<uint32_t> routers;
            for (const char* column : {table.fixed, table.learnt})
                if (const SimValue* vlanPorts = Cell(column, {vlan}))
                    for (const uint32_t port : PortsOfList(vlanPorts->octets))
                        routers.insert(port);
            for (const uint32_t port : PortsOfList(list.octets)) {
                ++ports;
                EXPECT_TRUE(routers.contains(port))
                    << table.what << " snooping sends the group " << table.ofGroups << "." << kswsim::oidText(instance)
                    << " to router port " << port << ", VLAN " << vlan << "'s router ports " << table.fixed << "."
                    << vlan << " and " << table.learnt << "." << vlan << " are " << NumbersText(routers);
            }
        }
    EXPECT_GT(ports, 1);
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

// The bindings IP-MAC-port binding learnt by snooping DHCP and neighbour
// discovery (by address): their lease time left, port and state.
const struct SnoopedBindings {
    const char* what;
    const char* entry;
} SnoopedBindingTables[] = {
    {"DHCP snooping", "1.3.6.1.4.1.64223.12.23.4.3.1"},
    {"DHCPv6 snooping", "1.3.6.1.4.1.64223.12.23.4.5.1"},
    {"ND snooping", "1.3.6.1.4.1.64223.12.23.4.6.1"},
};
constexpr uint32_t SnoopedLease = 3;
constexpr uint32_t SnoopedPort = 4;
constexpr uint32_t SnoopedState = 5;
constexpr int64_t SnoopedActive = 2;

// A binding is active while its host's port is up and kept, inactive, while
// it is down; the lease it holds has time left (one that ran out is gone).
TEST_P(ShippedJoins, SnoopedBindingsAreActiveWhereTheirPortIsUp) {
    int bindings = 0;
    for (const SnoopedBindings& table : SnoopedBindingTables) {
        const Oid entry = ParsedOid(table.entry);
        for (const auto& [instance, port] : Objects().Under(Joined(entry, {SnoopedPort}))) {
            ++bindings;
            const SimValue* lease = Objects().Find(Joined(Joined(entry, {SnoopedLease}), instance));
            const SimValue* state = Objects().Find(Joined(Joined(entry, {SnoopedState}), instance));
            const std::string where = std::string(table.what) + " binding " + table.entry + ".*." +
                                      kswsim::oidText(instance) + " on port " + std::to_string(port.number);
            ASSERT_TRUE(lease && state) << where;
            const bool up = Objects().LinkUp(static_cast<uint32_t>(port.number));
            EXPECT_EQ(state->number == SnoopedActive, up)
                << where << " reads state " << state->number << ", its link is " << (up ? "up" : "down");
            EXPECT_GT(lease->number, 0) << where << " holds a lease that ran out";
        }
    }
    EXPECT_GT(bindings, 5);
}

// The switch's DHCP server's leases (by pool name and address): the host's
// MAC address and the lease's life time in seconds; the DHCP snooping
// bindings (by address): the host's MAC address and the seconds its lease
// has left.
const std::string LeasedMac = "1.3.6.1.4.1.64223.12.38.3.4.1.3";
const std::string LeaseLifeTime = "1.3.6.1.4.1.64223.12.38.3.4.1.6";
const std::string SnoopedMac = "1.3.6.1.4.1.64223.12.23.4.3.1.2";
const std::string SnoopedLeaseLeft = "1.3.6.1.4.1.64223.12.23.4.3.1.3";

// Where a table gives a host's MAC address and IPv4 address: the column
// of the address, or none where the row's index is the address; the column
// of the MAC address, or none where the index ends in it.
const struct HostAddressColumns {
    const char* what;
    const char* address;
    const char* mac;
} HostAddressTables[] = {
    {"DHCP snooping binding", nullptr, "1.3.6.1.4.1.64223.12.23.4.3.1.2"},
    {"VPAC host", "1.3.6.1.4.1.64223.12.39.4.1.1.11", nullptr},
    {"web authentication host", "1.3.6.1.4.1.64223.12.39.4.4.1.20", nullptr},
};

// The leases of the switch's DHCP server (their instance: pool name and
// address), by the host's MAC address.
std::map<std::string, Oid> LeasesByMac(const apptest::ShippedObjects& objects) {
    std::map<std::string, Oid> leases;
    for (const auto& [instance, mac] : objects.Under(ParsedOid(LeasedMac)))
        leases[mac.octets] = instance;
    return leases;
}

std::string AddressText(const std::string& octets) {
    Oid numbers;
    for (const char octet : octets)
        numbers.push_back(static_cast<uint8_t>(octet));
    return kswsim::oidText(numbers);
}

std::string AddressOf(const Oid& instance) {
    return instance.size() < 4 ? "" : kswsim::oidText(Oid(instance.end() - 4, instance.end()));
}

// A host the switch's own DHCP server leased an address to has that
// address wherever the switch lists the host.
TEST_P(ShippedJoins, HostsHaveTheAddressesTheServerLeasedThem) {
    const std::map<std::string, Oid> leases = LeasesByMac(Objects());
    int joined = 0;
    for (const HostAddressColumns& table : HostAddressTables)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(table.mac ? table.mac : table.address))) {
            const std::string mac =
                table.mac ? value.octets
                          : std::string(instance.end() - std::min<size_t>(6, instance.size()), instance.end());
            const std::string address = table.address ? AddressText(value.octets) : kswsim::oidText(instance);
            const auto lease = leases.find(mac);
            if (lease == leases.end() || address == "0.0.0.0")
                continue;
            ++joined;
            EXPECT_EQ(address, AddressOf(lease->second))
                << "the " << table.what << " " << (table.mac ? table.mac : table.address) << "."
                << kswsim::oidText(instance) << " is the host of the server's lease " << LeasedMac << "."
                << kswsim::oidText(lease->second);
        }
    EXPECT_GT(joined, 2);
}

// A lease DHCP snooping holds for a host of the switch's own DHCP server
// has no more time left than the server leased it for.
TEST_P(ShippedJoins, SnoopedLeasesRunNoLongerThanTheServerGaveThem) {
    const std::map<std::string, Oid> leases = LeasesByMac(Objects());
    int joined = 0;
    for (const auto& [address, mac] : Objects().Under(ParsedOid(SnoopedMac)))
        if (const auto lease = leases.find(mac.octets); lease != leases.end()) {
            ++joined;
            const SimValue* left = Cell(SnoopedLeaseLeft, address);
            const SimValue* lifeTime = Cell(LeaseLifeTime, lease->second);
            ASSERT_TRUE(left && lifeTime) << SnoopedMac << "." << kswsim::oidText(address);
            EXPECT_LE(left->number, lifeTime->number)
                << SnoopedLeaseLeft << "." << kswsim::oidText(address) << " leaves " << left->number
                << " s of a lease of " << lifeTime->number << " s (" << LeaseLifeTime << "."
                << kswsim::oidText(lease->second) << ")";
        }
    EXPECT_GT(joined, 0);
}

// The hosts IP-MAC-port binding blocked, by VLAN (the first index) and MAC
// address: the VLAN's name and the port; and the static VLANs' names.
const std::string BlockedVlanName = "1.3.6.1.4.1.64223.12.23.4.2.1.3";
const std::string BlockedPort = "1.3.6.1.4.1.64223.12.23.4.2.1.4";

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

// The VLANs LLDP names to a port's neighbours, by port and VLAN: those whose
// names it is set to tell and tells, and its protocol VLANs, likewise.
const char* const LldpPortVlanColumns[] = {
    "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1",
    "1.0.8802.1.1.2.1.5.32962.1.2.3.1.2",
    "1.0.8802.1.1.2.1.5.32962.1.1.3.1.1",
    "1.0.8802.1.1.2.1.5.32962.1.2.2.1.2",
};

// LLDP tells a port's neighbours of VLANs the port is a member of.
TEST_P(ShippedJoins, LldpNamesTheVlansOfItsPorts) {
    int named = 0;
    for (const char* column : LldpPortVlanColumns)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(column))) {
            ++named;
            EXPECT_TRUE(IsVlanMember(Objects(), instance.at(1), instance.at(0)))
                << column << "." << kswsim::oidText(instance) << " names VLAN " << instance.at(1) << " to port "
                << instance.at(0) << "'s neighbours";
        }
    EXPECT_GT(named, 8);
}

// LLDP's settings of what a port tells (by port and VLAN or protocol), and
// what it tells: a setting belongs to a thing told, one row to one row.
const struct LldpSettingRows {
    const char* setting;
    const char* told;
} LldpSettingsOfWhatIsTold[] = {
    {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "1.0.8802.1.1.2.1.5.32962.1.2.3.1.2"},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "1.0.8802.1.1.2.1.5.32962.1.2.2.1.2"},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "1.0.8802.1.1.2.1.5.32962.1.2.4.1.2"},
};

std::set<Oid> InstancesOf(const apptest::ShippedObjects& objects, const std::string& column) {
    std::set<Oid> instances;
    for (const auto& [instance, value] : objects.Under(ParsedOid(column)))
        instances.insert(instance);
    return instances;
}

std::string InstancesText(const std::set<Oid>& instances) {
    std::string text;
    for (const Oid& instance : instances)
        text += (text.empty() ? "" : ", ") + kswsim::oidText(instance);
    return text;
}

// Each VLAN name, protocol VLAN and protocol LLDP tells has its setting
// (whether it is told), and each setting a thing to tell.
TEST_P(ShippedJoins, LldpSettingsHaveTheRowsOfWhatTheyTell) {
    for (const LldpSettingRows& table : LldpSettingsOfWhatIsTold) {
        const std::set<Oid> settings = InstancesOf(Objects(), table.setting);
        const std::set<Oid> told = InstancesOf(Objects(), table.told);
        EXPECT_FALSE(told.empty()) << table.told;
        EXPECT_EQ(settings, told) << table.setting << " has rows " << InstancesText(settings) << ", " << table.told
                                  << " rows " << InstancesText(told);
    }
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
    {"spanning tree",
     {{"1.3.6.1.2.1.17.2.15.1.3", 0}, {"1.3.6.1.4.1.64223.12.15.2.4.1.4", 0}},
     {{"1.3.6.1.4.1.64223.12.15.2.5.1.3", 0}}},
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

// The bridge's spanning tree ports (by port): their state and whether the
// tree runs on them; and the MSTP port settings' switch of the same.
const std::string StpPortState = "1.3.6.1.2.1.17.2.15.1.3";
const std::string StpPortEnable = "1.3.6.1.2.1.17.2.15.1.4";
const std::string MstpPortEnable = "1.3.6.1.4.1.64223.12.15.2.4.1.4";
constexpr int64_t StpStateDisabled = 1;
constexpr int64_t StpPortDisabled = 2;

// The tree runs on a port as the MSTP port settings say, and leaves out
// (state disabled) exactly the ports it does not run on or whose link is
// down.
TEST_P(ShippedJoins, SpanningTreePortsFollowTheirSettingsAndLinks) {
    const auto enables = Objects().Under(ParsedOid(StpPortEnable));
    ASSERT_FALSE(enables.empty());
    for (const auto& [instance, enable] : enables) {
        const uint32_t port = instance.front();
        const std::string where = "port " + std::to_string(port) + " (" + StpPortEnable + "." + std::to_string(port) +
                                  " reads " + std::to_string(enable.number) + ")";
        const SimValue* mstp = Cell(MstpPortEnable, instance);
        ASSERT_TRUE(mstp) << where << " has no MSTP port settings row";
        EXPECT_EQ(mstp->number, enable.number) << where << ", " << MstpPortEnable << "." << port;
        const SimValue* state = Cell(StpPortState, instance);
        ASSERT_TRUE(state) << where;
        const bool leftOut = enable.number == StpPortDisabled || !Objects().LinkUp(port);
        EXPECT_EQ(state->number == StpStateDisabled, leftOut)
            << where << ", link " << (Objects().LinkUp(port) ? "up" : "down") << ", state " << state->number << " ("
            << StpPortState << "." << port << ")";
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

// The trunk groups' member ports (in the stack's numbering) and state (1
// enabled), and the link aggregation LLDP tells of a port: its status bits
// (aggregation capable, then enabled, the most significant first) and the
// aggregation's port, 0 where it has none.
const std::string TrunkMembers = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.4";
const std::string TrunkState = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7";
const std::string LldpAggStatus = "1.0.8802.1.1.2.1.5.4623.1.2.3.1.1";
const std::string LldpAggPort = "1.0.8802.1.1.2.1.5.4623.1.2.3.1.2";
constexpr int64_t TrunkEnabled = 1;
constexpr uint8_t AggCapable = 0x80;
constexpr uint8_t AggEnabled = 0x40;

// LLDP tells a port aggregated exactly where it is a member of an enabled
// trunk group and its link is up; a port aggregated is capable of it and
// names its aggregation.
TEST_P(ShippedJoins, LldpTellsTheTrunksOfItsPorts) {
    const std::set<uint32_t> trunked = EnabledTrunkPorts();
    const auto statuses = Objects().Under(ParsedOid(LldpAggStatus));
    ASSERT_FALSE(statuses.empty());
    for (const auto& [instance, status] : statuses) {
        const uint32_t port = instance.front();
        const uint8_t bits = status.octets.empty() ? 0 : static_cast<uint8_t>(status.octets.front());
        const SimValue* aggPort = Cell(LldpAggPort, instance);
        const std::string where = "port " + std::to_string(port) + " (" + LldpAggStatus + "." + std::to_string(port) +
                                  " bits " + std::to_string(bits) + ", trunk group members " + NumbersText(trunked) +
                                  ")";
        const bool enabled = (bits & AggEnabled) != 0;
        EXPECT_EQ(enabled, trunked.contains(port) && Objects().LinkUp(port)) << where;
        EXPECT_TRUE(!enabled || (bits & AggCapable)) << where << " is aggregated without being capable of it";
        ASSERT_TRUE(aggPort) << where;
        EXPECT_EQ(aggPort->number != 0, enabled)
            << where << ", " << LldpAggPort << "." << port << " reads " << aggPort->number;
    }
}

// The trunk groups' type (3 LACP); the 802.3ad aggregation ports (by
// port): the aggregator each is attached to (0 none) and its operational
// LACP state bits; and each aggregator's ports.
const std::string TrunkType = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6";
const std::string AttachedAggregator = "1.2.840.802.10006.300.43.1.2.1.1.13";
const std::string ActorOperState = "1.2.840.802.10006.300.43.1.2.1.1.21";
const std::string AggregatorPorts = "1.2.840.802.10006.300.43.1.1.2.1.1";
constexpr int64_t TrunkLacp = 3;
constexpr uint8_t InSync = 0x10;
constexpr uint8_t CollectingAndDistributing = 0x0C;

std::set<uint32_t> ShippedJoins::EnabledTrunkPorts(std::optional<int64_t> type) {
    std::set<uint32_t> ports;
    for (const auto& [instance, list] : Objects().Under(ParsedOid(TrunkMembers))) {
        const SimValue* state = Cell(TrunkState, instance);
        const SimValue* groupType = Cell(TrunkType, instance);
        if (!state || state->number != TrunkEnabled || (type && (!groupType || groupType->number != *type)))
            continue;
        for (const uint32_t port : PortsOfList(list.octets))
            ports.insert(port);
    }
    return ports;
}

// LACP attaches to an aggregator the ports of enabled LACP trunk groups
// whose link is up, and only they carry frames (in sync, collecting and
// distributing); an aggregator lists the ports attached to it.
TEST_P(ShippedJoins, LacpAggregatesTheLinksOfItsTrunks) {
    const std::set<uint32_t> lacpMembers = EnabledTrunkPorts(TrunkLacp);
    std::map<uint32_t, std::set<uint32_t>> attached; // aggregator, ports
    const auto aggregators = Objects().Under(ParsedOid(AttachedAggregator));
    ASSERT_FALSE(aggregators.empty());
    for (const auto& [instance, aggregator] : aggregators) {
        const uint32_t port = instance.front();
        const SimValue* state = Cell(ActorOperState, instance);
        ASSERT_TRUE(state && !state->octets.empty()) << ActorOperState << "." << port;
        const auto bits = static_cast<uint8_t>(state->octets.front());
        const bool shouldAttach = lacpMembers.contains(port) && Objects().LinkUp(port);
        const std::string where =
            "port " + std::to_string(port) + " (" + AttachedAggregator + "." + std::to_string(port) + " reads " +
            std::to_string(aggregator.number) + ", state bits " + std::to_string(bits) + ", link " +
            (Objects().LinkUp(port) ? "up" : "down") + ", LACP trunk members " + NumbersText(lacpMembers) + ")";
        EXPECT_EQ(aggregator.number != 0, shouldAttach) << where;
        EXPECT_EQ((bits & (InSync | CollectingAndDistributing)) == (InSync | CollectingAndDistributing),
                  aggregator.number != 0)
            << where;
        if (aggregator.number != 0)
            attached[static_cast<uint32_t>(aggregator.number)].insert(port);
    }
    std::map<uint32_t, std::set<uint32_t>> listed;
    for (const auto& [instance, list] : Objects().Under(ParsedOid(AggregatorPorts)))
        for (const uint32_t port : PortsOfList(list.octets))
            listed[instance.front()].insert(port);
    for (const auto& [aggregator, ports] : listed)
        EXPECT_EQ(ports, attached[aggregator])
            << "aggregator " << aggregator << " (" << AggregatorPorts << "." << aggregator << ") lists ports "
            << NumbersText(ports) << ", the ports attached to it are " << NumbersText(attached[aggregator]);
    for (const auto& [aggregator, ports] : attached)
        EXPECT_TRUE(listed.contains(aggregator)) << "ports " << NumbersText(ports) << " are attached to aggregator "
                                                 << aggregator << ", which " << AggregatorPorts << " does not list";
}

// The rings of ERPS (by R-APS VLAN): their west and east ports, and the
// state of each (1 forwarding, 2 blocking, 3 signal failed).
const struct RingPorts {
    const char* port;
    const char* state;
} RingPortColumns[] = {
    {"1.3.6.1.4.1.64223.12.78.3.1.1.2", "1.3.6.1.4.1.64223.12.78.3.1.1.3"},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.4", "1.3.6.1.4.1.64223.12.78.3.1.1.5"},
};
constexpr int64_t RingSignalFail = 3;

// A ring's messages travel in its R-APS VLAN, so its ports are members of
// that VLAN; a ring port's signal fails exactly where its link is down.
TEST_P(ShippedJoins, RingsRunOnPortsOfTheirVlans) {
    int rings = 0;
    for (const RingPorts& side : RingPortColumns)
        for (const auto& [instance, port] : Objects().Under(ParsedOid(side.port))) {
            ++rings;
            const uint32_t vlan = instance.front();
            const std::string where = "the ring of R-APS VLAN " + std::to_string(vlan) + " runs on port " +
                                      std::to_string(port.number) + " (" + side.port + "." + std::to_string(vlan) + ")";
            EXPECT_TRUE(IsVlanMember(Objects(), vlan, port.number)) << where;
            const SimValue* state = Cell(side.state, instance);
            ASSERT_TRUE(state) << where;
            const bool up = Objects().LinkUp(static_cast<uint32_t>(port.number));
            EXPECT_EQ(state->number == RingSignalFail, !up) << where << ", its link is " << (up ? "up" : "down") << ", "
                                                            << side.state << "." << vlan << " reads " << state->number;
        }
    EXPECT_GT(rings, 3);
}

// The MSTP instances (by instance): designated bridge and root port (0
// where the switch is the root); and their ports (by port and instance):
// designated bridge and role.
const std::string InstanceDesignatedBridge = "1.3.6.1.4.1.64223.12.15.2.3.1.17";
const std::string InstanceRootPort = "1.3.6.1.4.1.64223.12.15.2.3.1.18";
const std::string InstancePortDesignatedBridge = "1.3.6.1.4.1.64223.12.15.2.5.1.3";
const std::string InstancePortRole = "1.3.6.1.4.1.64223.12.15.2.5.1.7";
constexpr int64_t RootRole = 3;

// An instance reaches its root through one port, its root port, which the
// instance's ports list with the root role and the same designated bridge;
// an instance whose root is the switch itself has no root port.
TEST_P(ShippedJoins, InstancesReachTheirRootThroughTheirRootPort) {
    const auto rootPorts = Objects().Under(ParsedOid(InstanceRootPort));
    ASSERT_FALSE(rootPorts.empty());
    for (const auto& [instance, rootPort] : rootPorts) {
        const uint32_t id = instance.front();
        std::set<uint32_t> rootRoles;
        for (const auto& [portInstance, role] : Objects().Under(ParsedOid(InstancePortRole)))
            if (portInstance.at(1) == id && role.number == RootRole)
                rootRoles.insert(portInstance.at(0));
        const std::set<uint32_t> expected =
            rootPort.number == 0 ? std::set<uint32_t>{} : std::set<uint32_t>{static_cast<uint32_t>(rootPort.number)};
        EXPECT_EQ(rootRoles, expected) << "instance " << id << " has root port " << rootPort.number << " ("
                                       << InstanceRootPort << "." << id << "), " << InstancePortRole
                                       << " gives the root role to ports " << NumbersText(rootRoles);
        if (rootPort.number == 0)
            continue;
        const Oid row = {static_cast<uint32_t>(rootPort.number), id};
        const SimValue* portBridge = Cell(InstancePortDesignatedBridge, row);
        const SimValue* bridge = Cell(InstanceDesignatedBridge, instance);
        ASSERT_TRUE(portBridge && bridge) << "instance " << id << " root port " << rootPort.number << ": "
                                          << InstancePortDesignatedBridge << "." << kswsim::oidText(row);
        EXPECT_EQ(portBridge->octets, bridge->octets)
            << "instance " << id << " root port " << rootPort.number << ": " << InstancePortDesignatedBridge << "."
            << kswsim::oidText(row) << " and " << InstanceDesignatedBridge << "." << id;
    }
}

// The capabilities of the 802.1X ports (by port; the most significant bit
// of the first octet: authenticator), and the capability MAC-based
// authentication gives the same ports (1 none, 2 authenticator).
const std::string PaeCapabilities = "1.0.8802.1.1.1.1.1.2.1.3";
const std::string MbaCapability = "1.3.6.1.4.1.64223.12.3.8.1.1.2";
constexpr uint8_t AuthenticatorCapable = 0x80;
constexpr int64_t MbaAuthenticator = 2;

// A port is an authenticator in every table that says what its PAE can
// be, or in none.
TEST_P(ShippedJoins, PortsAreAuthenticatorsInEveryTableOrNone) {
    const auto capabilities = Objects().Under(ParsedOid(MbaCapability));
    ASSERT_FALSE(capabilities.empty());
    for (const auto& [instance, capability] : capabilities) {
        const SimValue* bits = Cell(PaeCapabilities, instance);
        ASSERT_TRUE(bits) << "port " << instance.front() << " has no 802.1X port row (" << PaeCapabilities << ")";
        const bool authenticator = !bits->octets.empty() && (bits->octets.front() & AuthenticatorCapable);
        EXPECT_EQ(capability.number == MbaAuthenticator, authenticator)
            << "port " << instance.front() << ": " << MbaCapability << "." << instance.front() << " reads "
            << capability.number << ", " << PaeCapabilities << "." << instance.front() << " "
            << kswsim::hexText(bits->octets);
    }
}

// The IP interfaces (by name): their interface index, address and mask; the
// RMON probe's interfaces (by interface index): their address and mask.
const std::string InterfaceIndex = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.2";
const std::string InterfaceAddress = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.3";
const std::string InterfaceMask = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.4";
const std::string ProbeAddress = "1.3.6.1.2.1.16.19.11.1.1";
const std::string ProbeMask = "1.3.6.1.2.1.16.19.11.1.2";

// The RMON probe listens on the switch's IP interfaces: its net
// configuration has a row for each, at its index, with its address and mask.
TEST_P(ShippedJoins, TheProbeListensOnEveryIpInterface) {
    std::set<uint32_t> indexes;
    for (const auto& [interface, index] : Objects().Under(ParsedOid(InterfaceIndex))) {
        const uint32_t at = static_cast<uint32_t>(index.number);
        indexes.insert(at);
        const std::string where = "the IP interface " + InterfaceIndex + "." + kswsim::oidText(interface) + " (index " +
                                  std::to_string(at) + ")";
        for (const auto& [own, probe] :
             {std::pair{InterfaceAddress, ProbeAddress}, std::pair{InterfaceMask, ProbeMask}}) {
            const SimValue* value = Cell(own, interface);
            const SimValue* listed = Cell(probe, {at});
            ASSERT_TRUE(value) << where << " has no " << own;
            EXPECT_TRUE(listed && listed->octets == value->octets)
                << where << " reads " << kswsim::valueText(*value) << " at " << own << ", the probe's " << probe << "."
                << at << " " << (listed ? kswsim::valueText(*listed) : "nothing");
        }
    }
    std::set<uint32_t> probed;
    for (const auto& [instance, address] : Objects().Under(ParsedOid(ProbeAddress)))
        probed.insert(instance.front());
    EXPECT_EQ(probed, indexes) << ProbeAddress << " lists interfaces " << NumbersText(probed) << ", " << InterfaceIndex
                               << " the IP interfaces " << NumbersText(indexes);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedJoins, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_joins_test
