// The VLANs that the switch's features and links name in the shipped agent
// data are its own: super VLANs and their sub-VLANs are static VLANs, a
// sub-VLAN reaches the network through its super VLAN's interface (no IP
// interface of its own, its hosts and queriers in the super VLAN's
// network), the VLANs a port authenticates into or translates are VLANs of
// the port, and the stacking links carry the stack's own traffic, in no
// VLAN.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedFileTest.h"
#include "ShippedObjects.h"
#include "ShippedVlanColumns.h"

namespace shipped_vlan_features_test {

namespace {

using apptest::CurrentEgress;
using apptest::Joined;
using apptest::NumbersText;
using apptest::ParsedOid;
using apptest::PortsOfList;
using apptest::StaticEgress;
using apptest::StaticName;
using kswsim::Oid;
using kswsim::SimValue;

class ShippedVlanFeatures : public apptest::ShippedFileTest {};

std::set<uint32_t> StaticVlans(const apptest::ShippedObjects& objects) {
    std::set<uint32_t> vlans;
    for (const auto& [instance, name] : objects.Under(ParsedOid(StaticName)))
        vlans.insert(instance.back());
    return vlans;
}

// The super VLANs (by VLAN): their interface's address and mask, and their
// sub-VLAN lists, eight of 64 octets, the first VLAN of each list in the
// most significant bit of its first octet.
const std::string SuperVlanAddress = "1.3.6.1.4.1.64223.12.91.1.1.1.2";
const std::string SuperVlanMask = "1.3.6.1.4.1.64223.12.91.1.1.1.3";
const std::string SuperVlanEntry = "1.3.6.1.4.1.64223.12.91.1.1.1";
constexpr uint32_t FirstSubVlanList = 4;
constexpr uint32_t SubVlanLists = 8;
constexpr uint32_t VlansPerList = 512;
// The sub-VLANs (by VLAN), and their address ranges (by sub-VLAN, first and
// last address).
const std::string SubVlanState = "1.3.6.1.4.1.64223.12.91.1.2.1.2";
const std::string SubVlanRange = "1.3.6.1.4.1.64223.12.91.1.3.1.100";
// The IP interfaces (by name) and the VLAN each is on, by the VLAN's name;
// the querier IGMP snooping heard in a VLAN (by VLAN).
const std::string InterfaceVlanName = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.5";
const std::string SnoopingQuerier = "1.3.6.1.4.1.64223.12.73.3.1.1.1.35";

uint32_t Address(const std::string& octets) {
    uint32_t address = 0;
    for (const char octet : octets)
        address = address << 8 | static_cast<uint8_t>(octet);
    return address;
}

std::string AddressText(uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string(address >> 16 & 255) + "." +
           std::to_string(address >> 8 & 255) + "." + std::to_string(address & 255);
}

struct Network {
    uint32_t address = 0;
    uint32_t mask = 0;
    bool Holds(uint32_t other) const { return (other & mask) == (address & mask); }
    std::string Text() const { return AddressText(address) + "/" + AddressText(mask); }
};

// The sub-VLANs of each super VLAN, as its lists name them.
std::map<uint32_t, std::set<uint32_t>> SubVlansOfSuperVlans(const apptest::ShippedObjects& objects) {
    std::map<uint32_t, std::set<uint32_t>> subVlans;
    const Oid entry = ParsedOid(SuperVlanEntry);
    for (uint32_t list = 0; list < SubVlanLists; ++list)
        for (const auto& [instance, octets] : objects.Under(Joined(entry, {FirstSubVlanList + list}))) {
            std::set<uint32_t>& named = subVlans[instance.back()];
            for (const uint32_t bit : PortsOfList(octets.octets))
                named.insert(list * VlansPerList + bit);
        }
    return subVlans;
}

// A super VLAN and its sub-VLANs are VLANs of the switch; the sub-VLAN
// table lists the sub-VLANs the super VLANs name. A sub-VLAN has no IP
// interface of its own: its hosts reach the network through the super
// VLAN's, so the querier heard in it and its address ranges lie in the
// super VLAN's network.
TEST_P(ShippedVlanFeatures, SuperVlansAggregateStaticVlansWithoutInterfacesOfTheirOwn) {
    const std::set<uint32_t> vlans = StaticVlans(Objects());
    const auto subVlans = SubVlansOfSuperVlans(Objects());
    ASSERT_FALSE(subVlans.empty());
    std::map<uint32_t, uint32_t> superOf;
    std::map<uint32_t, Network> networks;
    for (const auto& [superVlan, members] : subVlans) {
        const std::string where = "super VLAN " + std::to_string(superVlan) + " (" + SuperVlanEntry + ".*." +
                                  std::to_string(superVlan) + ", sub-VLANs " + NumbersText(members) + ")";
        EXPECT_TRUE(vlans.contains(superVlan))
            << where << " is no static VLAN (" << StaticName << " lists " << NumbersText(vlans) << ")";
        const SimValue* address = Cell(SuperVlanAddress, {superVlan});
        const SimValue* mask = Cell(SuperVlanMask, {superVlan});
        ASSERT_TRUE(address && mask) << where;
        networks[superVlan] = {Address(address->octets), Address(mask->octets)};
        for (const uint32_t subVlan : members) {
            EXPECT_TRUE(vlans.contains(subVlan)) << where << ": sub-VLAN " << subVlan << " is no static VLAN";
            EXPECT_TRUE(superOf.emplace(subVlan, superVlan).second)
                << where << ": sub-VLAN " << subVlan << " is also one of super VLAN " << superOf[subVlan];
        }
    }
    std::set<uint32_t> listed;
    for (const auto& [instance, state] : Objects().Under(ParsedOid(SubVlanState)))
        listed.insert(instance.back());
    std::set<uint32_t> named;
    for (const auto& [subVlan, superVlan] : superOf)
        named.insert(subVlan);
    EXPECT_EQ(listed, named) << SubVlanState << " lists sub-VLANs " << NumbersText(listed) << ", the super VLANs name "
                             << NumbersText(named);
    for (const auto& [subVlan, superVlan] : superOf) {
        const Network& network = networks[superVlan];
        const std::string where = "sub-VLAN " + std::to_string(subVlan) + " of super VLAN " +
                                  std::to_string(superVlan) + " (network " + network.Text() + ")";
        if (const SimValue* name = Cell(StaticName, {subVlan})) {
            for (const auto& [interface, vlanName] : Objects().Under(ParsedOid(InterfaceVlanName)))
                EXPECT_NE(vlanName.octets, name->octets)
                    << where << " has the IP interface " << InterfaceVlanName << "." << kswsim::oidText(interface);
        }
        if (const SimValue* querier = Cell(SnoopingQuerier, {subVlan})) {
            EXPECT_TRUE(Address(querier->octets) == 0 || network.Holds(Address(querier->octets)))
                << where << ": IGMP snooping hears the querier " << AddressText(Address(querier->octets)) << " there ("
                << SnoopingQuerier << "." << subVlan << ")";
        }
    }
    for (const auto& [instance, status] : Objects().Under(ParsedOid(SubVlanRange))) {
        const uint32_t subVlan = instance.at(0);
        const std::string where = "the address range " + SubVlanRange + "." + kswsim::oidText(instance);
        ASSERT_EQ(instance.size(), 9u) << where;
        ASSERT_TRUE(superOf.contains(subVlan)) << where << " is of VLAN " << subVlan << ", no sub-VLAN";
        const Network& network = networks[superOf[subVlan]];
        for (const size_t at : {size_t{1}, size_t{5}}) {
            const uint32_t address =
                instance[at] << 24 | instance[at + 1] << 16 | instance[at + 2] << 8 | instance[at + 3];
            EXPECT_TRUE(network.Holds(address)) << where << ": " << AddressText(address) << " lies outside super VLAN "
                                                << superOf[subVlan] << "'s network " << network.Text();
        }
    }
}

// The IP interfaces (by name): their address and mask, and whether each is a
// secondary interface of its VLAN.
const std::string InterfaceAddress = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.3";
const std::string InterfaceMask = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.4";
const std::string InterfaceSecondary = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.7";
constexpr int64_t True = 1;
constexpr int64_t Enabled = 1;

std::string InterfaceText(const Oid& interface) { return InterfaceVlanName + "." + kswsim::oidText(interface); }

struct IpInterface {
    Oid name;
    Network network;
    bool secondary = false;
};

// The IP interfaces on each static VLAN, by VLAN.
std::map<uint32_t, std::vector<IpInterface>> InterfacesByVlan(const apptest::ShippedObjects& objects) {
    std::map<std::string, uint32_t> vlanNamed;
    for (const auto& [instance, name] : objects.Under(ParsedOid(StaticName)))
        vlanNamed[name.octets] = instance.back();
    std::map<uint32_t, std::vector<IpInterface>> interfaces;
    for (const auto& [interface, vlanName] : objects.Under(ParsedOid(InterfaceVlanName))) {
        const auto vlan = vlanNamed.find(vlanName.octets);
        if (vlan == vlanNamed.end())
            continue;
        const SimValue* address = objects.Find(Joined(ParsedOid(InterfaceAddress), interface));
        const SimValue* mask = objects.Find(Joined(ParsedOid(InterfaceMask), interface));
        const SimValue* secondary = objects.Find(Joined(ParsedOid(InterfaceSecondary), interface));
        interfaces[vlan->second].push_back({interface,
                                            {address ? Address(address->octets) : 0, mask ? Address(mask->octets) : 0},
                                            secondary && secondary->number == True});
    }
    return interfaces;
}

// An IP interface sits on a static VLAN, and a VLAN has at most one
// interface that is not secondary; the querier IGMP snooping hears in a VLAN
// with interfaces lies in one of their networks.
TEST_P(ShippedVlanFeatures, IpInterfacesSitOnStaticVlansOfTheirNetworks) {
    std::set<std::string> vlanNames;
    for (const auto& [instance, name] : Objects().Under(ParsedOid(StaticName)))
        vlanNames.insert(name.octets);
    for (const auto& [interface, vlanName] : Objects().Under(ParsedOid(InterfaceVlanName)))
        EXPECT_TRUE(vlanNames.contains(vlanName.octets))
            << "the IP interface " << InterfaceText(interface) << " sits on \"" << vlanName.octets
            << "\", which no static VLAN " << StaticName << " is named";
    const auto interfaces = InterfacesByVlan(Objects());
    ASSERT_FALSE(interfaces.empty());
    for (const auto& [vlan, onIt] : interfaces) {
        std::vector<std::string> primaries;
        std::string networks;
        bool heardInOne = false;
        const SimValue* querier = Cell(SnoopingQuerier, {vlan});
        for (const IpInterface& interface : onIt) {
            if (!interface.secondary)
                primaries.push_back(InterfaceText(interface.name));
            networks += " " + interface.network.Text();
            heardInOne = heardInOne || (querier && interface.network.Holds(Address(querier->octets)));
        }
        EXPECT_LE(primaries.size(), 1u) << "VLAN " << vlan << " has " << primaries.size()
                                        << " interfaces that are not secondary, " << primaries.front() << " and "
                                        << primaries.back();
        if (querier && Address(querier->octets) != 0) {
            EXPECT_TRUE(heardInOne) << "IGMP snooping hears the querier " << AddressText(Address(querier->octets))
                                    << " in VLAN " << vlan << " (" << SnoopingQuerier << "." << vlan
                                    << "), outside the networks of its interfaces:" << networks;
        }
    }
}

// A super VLAN's interface is the gateway its sub-VLANs route through: an
// IP interface on the super VLAN holds the address and mask the super VLAN
// table gives.
TEST_P(ShippedVlanFeatures, SuperVlansHaveTheInterfaceTheirSubVlansRouteThrough) {
    const auto interfaces = InterfacesByVlan(Objects());
    const auto subVlans = SubVlansOfSuperVlans(Objects());
    ASSERT_FALSE(subVlans.empty());
    for (const auto& [superVlan, members] : subVlans) {
        const SimValue* address = Cell(SuperVlanAddress, {superVlan});
        const SimValue* mask = Cell(SuperVlanMask, {superVlan});
        ASSERT_TRUE(address && mask) << "super VLAN " << superVlan;
        const Network gateway{Address(address->octets), Address(mask->octets)};
        std::string found;
        bool matches = false;
        if (const auto onIt = interfaces.find(superVlan); onIt != interfaces.end())
            for (const IpInterface& interface : onIt->second) {
                found += " " + InterfaceText(interface.name) + " " + interface.network.Text();
                matches =
                    matches || (interface.network.address == gateway.address && interface.network.mask == gateway.mask);
            }
        EXPECT_TRUE(matches) << "super VLAN " << superVlan << " routes for " << NumbersText(members) << " through "
                             << gateway.Text() << " (" << SuperVlanAddress << "." << superVlan << ", " << SuperVlanMask
                             << "." << superVlan << "), its IP interfaces:" << (found.empty() ? " none" : found);
    }
}

// The networks a VLAN's hosts have addresses in: those of its IP
// interfaces, or of its super VLAN's for a sub-VLAN; none for a VLAN the
// switch does not route.
std::map<uint32_t, std::vector<Network>> NetworksByVlan(const apptest::ShippedObjects& objects) {
    std::map<uint32_t, std::vector<Network>> networks;
    const auto interfaces = InterfacesByVlan(objects);
    for (const auto& [vlan, onIt] : interfaces)
        for (const IpInterface& interface : onIt)
            networks[vlan].push_back(interface.network);
    for (const auto& [superVlan, members] : SubVlansOfSuperVlans(objects))
        for (const uint32_t subVlan : members)
            if (const auto gateway = networks.find(superVlan); gateway != networks.end())
                networks[subVlan] = gateway->second;
    return networks;
}

// Where a table gives a host's (or a subnet's) VLAN and address: the VLAN
// is the first index value or a column of the row, the address the value
// of a column or, for a subnet, its first index values with the mask after
// them.
struct HostAddresses {
    const char* what;
    std::string address; // the column of the address or, with subnet, any column of the row
    std::string vlan;    // the column of the VLAN, or "" where the first index value is the VLAN
    bool subnet = false;
};

const HostAddresses HostTables[] = {
    {"IGMP snooping host", "1.3.6.1.4.1.64223.12.73.2.1.5.1.4", ""},
    {"VPAC host", "1.3.6.1.4.1.64223.12.39.4.1.1.11", "1.3.6.1.4.1.64223.12.39.4.1.1.4"},
    {"web authentication host", "1.3.6.1.4.1.64223.12.39.4.4.1.20", "1.3.6.1.4.1.64223.12.39.4.4.1.7"},
    {"subnet-based VLAN", "1.3.6.1.4.1.64223.12.75.3.2.1.3", "1.3.6.1.4.1.64223.12.75.3.2.1.3", true},
};

// A host the switch lists in a VLAN it routes has an address in one of the
// VLAN's networks, and a subnet it assigns to a VLAN lies inside one.
TEST_P(ShippedVlanFeatures, HostsAndSubnetsLieInTheNetworksOfTheirVlans) {
    const auto networks = NetworksByVlan(Objects());
    int placed = 0;
    for (const HostAddresses& table : HostTables)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(table.address))) {
            uint32_t vlan = instance.front();
            if (!table.vlan.empty()) {
                const SimValue* cell = Cell(table.vlan, instance);
                ASSERT_TRUE(cell) << table.vlan << "." << kswsim::oidText(instance);
                vlan = static_cast<uint32_t>(cell->number);
            }
            Network host{Address(value.octets), 0xFFFFFFFFu};
            if (table.subnet) {
                ASSERT_GE(instance.size(), 8u) << table.address << "." << kswsim::oidText(instance);
                host = {instance[0] << 24 | instance[1] << 16 | instance[2] << 8 | instance[3],
                        instance[4] << 24 | instance[5] << 16 | instance[6] << 8 | instance[7]};
            }
            const auto routed = networks.find(vlan);
            if (host.address == 0 || routed == networks.end())
                continue;
            ++placed;
            std::string names;
            bool inside = false;
            for (const Network& network : routed->second) {
                names += " " + network.Text();
                inside = inside || (network.Holds(host.address) && (host.mask & network.mask) == network.mask);
            }
            EXPECT_TRUE(inside) << "the " << table.what << " " << table.address << "." << kswsim::oidText(instance)
                                << " has " << host.Text() << " in VLAN " << vlan << ", whose networks are" << names;
        }
    EXPECT_GT(placed, 0);
}

// The VLANs the switch's features name, by number (the first index value of
// a table) or by name (a column's value): the guest VLANs of 802.1X, MAC-based
// access control and compound authentication, the VLANs of the spanning
// tree's forwarding entries, of the hosts IP-MAC-port binding blocks and of
// the hosts MAC-based access control let in, and the IP interfaces' VLANs.
const std::string StpFdbVlanName = "1.3.6.1.4.1.64223.12.70.1.1.1.3";
const std::string BlockedHostVlanName = "1.3.6.1.4.1.64223.12.23.4.2.1.3";
const std::string DotXGuestVlanName = "1.3.6.1.4.1.64223.12.30.1.1";
const std::string MacGuestVlanName = "1.3.6.1.4.1.64223.12.35.1.4";
const std::vector<std::string> VlansByNumber = {
    "1.3.6.1.4.1.64223.12.3.11.2.1.2", // compound authentication guest VLANs' ports
    StpFdbVlanName,
    BlockedHostVlanName,
};
const std::vector<std::string> VlansByName = {
    DotXGuestVlanName,
    MacGuestVlanName,
    "1.3.6.1.4.1.64223.12.35.2.1.1.4", // the VLAN a MAC-based host was let into
    StpFdbVlanName,
    BlockedHostVlanName,
    InterfaceVlanName,
};

// Every VLAN a feature names is a static VLAN of the switch, and a table that
// names a VLAN by number and name gives the name the static VLAN has.
TEST_P(ShippedVlanFeatures, EveryVlanAFeatureNamesIsAStaticVlan) {
    std::map<std::string, uint32_t> vlanNamed;
    for (const auto& [instance, name] : Objects().Under(ParsedOid(StaticName)))
        vlanNamed[name.octets] = instance.back();
    int named = 0;
    for (const std::string& column : VlansByNumber)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(column))) {
            ++named;
            const SimValue* name = Cell(StaticName, {instance.front()});
            EXPECT_TRUE(name) << column << "." << kswsim::oidText(instance) << " names VLAN " << instance.front()
                              << ", no static VLAN " << StaticName;
        }
    for (const std::string& column : VlansByName)
        for (const auto& [instance, value] : Objects().Under(ParsedOid(column))) {
            ++named;
            const auto vlan = vlanNamed.find(value.octets);
            EXPECT_TRUE(vlan != vlanNamed.end()) << column << "." << kswsim::oidText(instance) << " names the VLAN \""
                                                 << value.octets << "\", no static VLAN's name " << StaticName;
            if (vlan != vlanNamed.end() &&
                std::find(VlansByNumber.begin(), VlansByNumber.end(), column) != VlansByNumber.end()) {
                EXPECT_EQ(vlan->second, instance.front())
                    << column << "." << kswsim::oidText(instance) << " gives VLAN " << instance.front()
                    << " the name \"" << value.octets << "\" of static VLAN " << vlan->second;
            }
        }
    EXPECT_GT(named, 0);
}

// The multicast VLANs of IGMP and MLD snooping (by VLAN), by their names.
const std::string IgmpMulticastVlanName = "1.3.6.1.4.1.64223.12.64.3.1.1.2";
const std::string MldMulticastVlanName = "1.3.6.1.4.1.64223.12.64.3.4.1.2";

// A multicast VLAN is a VLAN of its own: its number is no static VLAN's, and
// IGMP and MLD snooping give a multicast VLAN of the same number one name.
TEST_P(ShippedVlanFeatures, MulticastVlansAreNoStaticVlans) {
    std::map<uint32_t, std::string> named;
    for (const std::string& column : {IgmpMulticastVlanName, MldMulticastVlanName})
        for (const auto& [instance, name] : Objects().Under(ParsedOid(column))) {
            const uint32_t vlan = instance.back();
            if (const SimValue* staticName = Cell(StaticName, {vlan})) {
                ADD_FAILURE() << "the multicast VLAN " << column << "." << vlan << " (\"" << name.octets
                              << "\") is static VLAN " << vlan << " \"" << staticName->octets << "\" (" << StaticName
                              << "." << vlan << ")";
            }
            const auto [known, added] = named.emplace(vlan, name.octets);
            EXPECT_EQ(known->second, name.octets)
                << "multicast VLAN " << vlan << " is \"" << known->second << "\" and \"" << name.octets << "\" ("
                << column << "." << vlan << ")";
        }
    EXPECT_FALSE(named.empty());
}

// The compound authentication settings of the ports (by port): the VLANs
// a port's hosts may be authenticated into, as "1,10" or "1-3".
const std::string AuthenticationVlans = "1.3.6.1.4.1.64223.12.3.11.1.1.4";

std::set<uint32_t> VlanListNumbers(const std::string& text) {
    std::set<uint32_t> vlans;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        const size_t dash = item.find('-');
        const uint32_t first = static_cast<uint32_t>(std::stoul(item.substr(0, dash)));
        const uint32_t last =
            dash == std::string::npos ? first : static_cast<uint32_t>(std::stoul(item.substr(dash + 1)));
        for (uint32_t vlan = first; vlan <= last; ++vlan)
            vlans.insert(vlan);
    }
    return vlans;
}

// A port's hosts are authenticated into VLANs the port is a member of.
TEST_P(ShippedVlanFeatures, PortsAuthenticateIntoTheirOwnVlans) {
    int named = 0;
    for (const auto& [instance, text] : Objects().Under(ParsedOid(AuthenticationVlans))) {
        const uint32_t port = instance.front();
        for (const uint32_t vlan : VlanListNumbers(text.octets)) {
            ++named;
            const SimValue* egress = Cell(StaticEgress, {vlan});
            const std::vector<uint32_t> members = egress ? PortsOfList(egress->octets) : std::vector<uint32_t>{};
            EXPECT_TRUE(std::find(members.begin(), members.end(), port) != members.end())
                << AuthenticationVlans << "." << port << " (\"" << text.octets << "\") names VLAN " << vlan
                << ", whose static egress ports " << StaticEgress << "." << vlan << " leave port " << port << " out";
        }
    }
    EXPECT_GT(named, 0);
}

// A guest VLAN (the port lists of its ports) and the ports that run its
// authentication: those its port table lists, or those it lists with
// their state column enabled.
struct GuestVlanPorts {
    const char* what;
    std::string guestPorts;
    std::string portState; // any column of the port table, or the state column
    bool byState = false;
};

const GuestVlanPorts GuestVlans[] = {
    {"802.1X", "1.3.6.1.4.1.64223.12.30.1.2", "1.0.8802.1.1.1.1.1.2.1.2"},
    {"MAC-based access control", "1.3.6.1.4.1.64223.12.35.1.5", "1.3.6.1.4.1.64223.12.35.3.1.1.2", true},
    {"compound authentication", "1.3.6.1.4.1.64223.12.3.11.2.1.2", "1.3.6.1.4.1.64223.12.3.11.1.1.2", true},
};

// A port joins a guest VLAN while its host has not authenticated: the
// guest VLAN's ports are ports that run its authentication.
TEST_P(ShippedVlanFeatures, GuestVlanPortsRunTheirAuthentication) {
    int ports = 0;
    for (const GuestVlanPorts& guest : GuestVlans) {
        std::set<uint32_t> running;
        for (const auto& [instance, state] : Objects().Under(ParsedOid(guest.portState)))
            if (!guest.byState || state.number == Enabled)
                running.insert(instance.front());
        for (const auto& [instance, list] : Objects().Under(ParsedOid(guest.guestPorts)))
            for (const uint32_t port : PortsOfList(list.octets)) {
                ++ports;
                EXPECT_TRUE(running.contains(port))
                    << "the " << guest.what << " guest VLAN's ports " << guest.guestPorts << "."
                    << kswsim::oidText(instance) << " hold port " << port << ", which runs no " << guest.what << " ("
                    << guest.portState << " " << (guest.byState ? "enabled on " : "lists ") << NumbersText(running)
                    << ")";
            }
    }
    EXPECT_GT(ports, 0);
}

// Of the ports (by port): the VLAN trunk state (a VLAN trunk joins every
// VLAN), and whether the spanning tree runs on them, as the bridge and the
// MSTP port settings say.
const std::string VlanTrunkState = "1.3.6.1.4.1.64223.11.118.3.2.9.6.1.2";
const std::string StpPortEnable = "1.3.6.1.2.1.17.2.15.1.4";
const std::string MstpPortEnable = "1.3.6.1.4.1.64223.12.15.2.4.1.4";

// A stacking link carries the stack's own traffic: no VLAN lists it, it is
// no VLAN trunk, and the spanning tree does not run on it.
TEST_P(ShippedVlanFeatures, StackingLinksJoinNoVlanNorSpanningTree) {
    const std::set<uint32_t> links = Objects().StackingLinks();
    if (links.empty())
        GTEST_SKIP() << "stacking is off: the uplinks are ports like the others";
    for (const std::string& column : {StaticEgress, CurrentEgress})
        for (const auto& [instance, list] : Objects().Under(ParsedOid(column)))
            for (const uint32_t port : PortsOfList(list.octets))
                EXPECT_FALSE(links.contains(port))
                    << column << "." << kswsim::oidText(instance) << " lists port " << port
                    << ", a stacking link (stacking links " << NumbersText(links) << ")";
    for (const uint32_t port : links)
        for (const std::string& column : {VlanTrunkState, StpPortEnable, MstpPortEnable})
            if (const SimValue* state = Cell(column, {port})) {
                EXPECT_NE(state->number, Enabled)
                    << "port " << port << " is a stacking link, " << column << "." << port << " reads enabled";
            }
}

// The private VLANs (by VLAN): their promiscuous and trunk ports; the
// secondary VLANs (by private and secondary VLAN): their ports; the RSPAN
// VLANs (by VLAN): the redirect port that carries the mirrored frames on to
// the remote switch; and the voice VLAN.
const std::string PrivateVlanPromiscuous = "1.3.6.1.4.1.64223.12.69.3.1.1.3";
const std::string PrivateVlanTrunks = "1.3.6.1.4.1.64223.12.69.3.1.1.4";
const std::string SecondaryVlanPorts = "1.3.6.1.4.1.64223.12.69.3.2.1.3";
const std::string RspanRedirectPort = "1.3.6.1.4.1.64223.12.68.3.1.1.4";
const std::string VoiceVlanId = "1.3.6.1.4.1.64223.12.74.1.1.0";

// A VLAN a feature keeps to itself: the row that names it and the ports
// the feature sends the VLAN's frames through.
struct DedicatedVlan {
    uint32_t vlan = 0;
    std::string row;
    std::vector<uint32_t> ports;
};

std::vector<DedicatedVlan> DedicatedVlans(const apptest::ShippedObjects& objects) {
    std::vector<DedicatedVlan> dedicated;
    for (const auto& [instance, promiscuous] : objects.Under(ParsedOid(PrivateVlanPromiscuous))) {
        std::vector<uint32_t> ports = PortsOfList(promiscuous.octets);
        if (const SimValue* trunks = objects.Find(Joined(ParsedOid(PrivateVlanTrunks), instance))) {
            const std::vector<uint32_t> trunkPorts = PortsOfList(trunks->octets);
            ports.insert(ports.end(), trunkPorts.begin(), trunkPorts.end());
        }
        dedicated.push_back(
            {instance.back(), "private VLAN " + PrivateVlanPromiscuous + "." + kswsim::oidText(instance), ports});
    }
    for (const auto& [instance, ports] : objects.Under(ParsedOid(SecondaryVlanPorts)))
        dedicated.push_back({instance.back(), "secondary VLAN " + SecondaryVlanPorts + "." + kswsim::oidText(instance),
                             PortsOfList(ports.octets)});
    for (const auto& [instance, redirect] : objects.Under(ParsedOid(RspanRedirectPort)))
        dedicated.push_back({instance.back(), "RSPAN VLAN " + RspanRedirectPort + "." + kswsim::oidText(instance),
                             PortsOfList(redirect.octets)});
    return dedicated;
}

// The VLANs the other features put frames into, each with the object that
// names it: the voice VLAN, the super VLANs and their sub-VLANs, the guest
// VLANs and the multicast VLANs.
std::multimap<uint32_t, std::string> OtherFeaturesVlans(const apptest::ShippedObjects& objects) {
    std::multimap<uint32_t, std::string> uses;
    if (const SimValue* voice = objects.Find(VoiceVlanId))
        uses.emplace(static_cast<uint32_t>(voice->number), "the voice VLAN " + VoiceVlanId);
    for (const auto& [superVlan, members] : SubVlansOfSuperVlans(objects)) {
        uses.emplace(superVlan, "super VLAN " + SuperVlanEntry + ".*." + std::to_string(superVlan));
        for (const uint32_t subVlan : members)
            uses.emplace(subVlan, "a sub-VLAN of super VLAN " + std::to_string(superVlan));
    }
    std::map<std::string, uint32_t> vlanNamed;
    for (const auto& [instance, name] : objects.Under(ParsedOid(StaticName)))
        vlanNamed[name.octets] = instance.back();
    for (const GuestVlanPorts& guest : GuestVlans)
        for (const auto& [instance, list] : objects.Under(ParsedOid(guest.guestPorts))) {
            const std::string what =
                std::string("the ") + guest.what + " guest VLAN " + guest.guestPorts + "." + kswsim::oidText(instance);
            if (instance.size() > 1 || instance.front() != 0)
                uses.emplace(instance.front(), what);
        }
    for (const std::string& column : {DotXGuestVlanName, MacGuestVlanName})
        for (const auto& [instance, name] : objects.Under(ParsedOid(column)))
            if (const auto vlan = vlanNamed.find(name.octets); vlan != vlanNamed.end())
                uses.emplace(vlan->second, "the guest VLAN \"" + name.octets + "\" " + column);
    for (const std::string& column : {IgmpMulticastVlanName, MldMulticastVlanName})
        for (const auto& [instance, name] : objects.Under(ParsedOid(column)))
            uses.emplace(instance.back(), "the multicast VLAN " + column + "." + kswsim::oidText(instance));
    return uses;
}

// A private VLAN, a secondary VLAN and an RSPAN VLAN are static VLANs kept
// to that one use: no other of them and no other feature's VLAN has the
// number, and the ports the feature sends their frames through are members
// of the static VLAN.
TEST_P(ShippedVlanFeatures, PrivateAndRspanVlansAreStaticVlansOfTheirOwn) {
    const std::vector<DedicatedVlan> dedicated = DedicatedVlans(Objects());
    ASSERT_FALSE(dedicated.empty());
    std::multimap<uint32_t, std::string> uses = OtherFeaturesVlans(Objects());
    for (const DedicatedVlan& one : dedicated)
        uses.emplace(one.vlan, one.row);
    const std::set<uint32_t> vlans = StaticVlans(Objects());
    for (const DedicatedVlan& one : dedicated) {
        const std::string where = "VLAN " + std::to_string(one.vlan) + ", the " + one.row;
        EXPECT_TRUE(vlans.contains(one.vlan))
            << where << ", is no static VLAN (" << StaticName << " lists " << NumbersText(vlans) << ")";
        const auto [first, last] = uses.equal_range(one.vlan);
        for (auto use = first; use != last; ++use)
            if (use->second != one.row)
                ADD_FAILURE() << where << ", is also " << use->second;
        const SimValue* egress = Cell(StaticEgress, {one.vlan});
        const std::vector<uint32_t> members = egress ? PortsOfList(egress->octets) : std::vector<uint32_t>{};
        for (const uint32_t port : one.ports)
            EXPECT_TRUE(std::find(members.begin(), members.end(), port) != members.end())
                << where << ", goes through port " << port << ", which the static VLAN's egress ports " << StaticEgress
                << "." << one.vlan << " (" << NumbersText(members) << ") leave out";
    }
}

// The IP-MAC-port bindings (by address): the ports the host may use; the
// bindings DHCP snooping learnt (by address): the port the host uses.
const std::string BindingPorts = "1.3.6.1.4.1.64223.12.23.4.1.1.4";
const std::string SnoopedBindingPort = "1.3.6.1.4.1.64223.12.23.4.3.1.4";

// A host bound to a port reaches the switch in a VLAN of that port: its
// address lies in the network of an IP interface of one of the port's VLANs
// (not judged where the switch routes none of them).
TEST_P(ShippedVlanFeatures, BoundHostsHaveAddressesOfTheirPortsVlans) {
    const auto networks = NetworksByVlan(Objects());
    int judged = 0;
    for (const std::string& column : {BindingPorts, SnoopedBindingPort})
        for (const auto& [instance, value] : Objects().Under(ParsedOid(column))) {
            ASSERT_EQ(instance.size(), 4u) << column << "." << kswsim::oidText(instance);
            const uint32_t address = instance[0] << 24 | instance[1] << 16 | instance[2] << 8 | instance[3];
            const std::vector<uint32_t> ports =
                column == BindingPorts ? PortsOfList(value.octets) : std::vector{static_cast<uint32_t>(value.number)};
            for (const uint32_t port : ports) {
                std::string names;
                bool inside = false;
                for (const uint32_t vlan : apptest::VlansListing(Objects(), StaticEgress, port))
                    if (const auto routed = networks.find(vlan); routed != networks.end())
                        for (const Network& network : routed->second) {
                            names += " " + network.Text() + " (VLAN " + std::to_string(vlan) + ")";
                            inside = inside || network.Holds(address);
                        }
                if (names.empty())
                    continue;
                ++judged;
                EXPECT_TRUE(inside) << column << "." << kswsim::oidText(instance) << " binds " << AddressText(address)
                                    << " to port " << port << ", whose VLANs' networks are" << names;
            }
        }
    EXPECT_GT(judged, 3);
}

// The VLAN translations of the ports (by port and CVID): the SVID the
// port's frames of the CVID are given.
const std::string TranslatedSvid = "1.3.6.1.4.1.64223.12.57.3.3.1.3";

// A port translates the frames of its own VLANs: a translated CVID is a
// VLAN whose static egress ports name the port.
TEST_P(ShippedVlanFeatures, PortsTranslateTheirOwnVlans) {
    const auto translations = Objects().Under(ParsedOid(TranslatedSvid));
    ASSERT_FALSE(translations.empty());
    for (const auto& [instance, svid] : translations) {
        ASSERT_EQ(instance.size(), 2u) << TranslatedSvid << "." << kswsim::oidText(instance);
        const uint32_t port = instance[0];
        const uint32_t cvid = instance[1];
        const std::set<uint32_t> vlans = apptest::VlansListing(Objects(), StaticEgress, port);
        EXPECT_TRUE(vlans.contains(cvid))
            << TranslatedSvid << "." << kswsim::oidText(instance) << " translates CVID " << cvid << " of port " << port
            << " to SVID " << svid.number << ", the static egress ports " << StaticEgress << " name port " << port
            << " in VLANs " << NumbersText(vlans);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedVlanFeatures, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_vlan_features_test
