// The hosts the security features list in the shipped agent data are
// machines of one switch: a host sits on one port, in a VLAN of that port,
// and a host let into a VLAN makes its port a member of that VLAN.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "ShippedFileTest.h"
#include "ShippedObjects.h"
#include "ShippedVlanColumns.h"

namespace shipped_security_hosts_test {

namespace {

using apptest::CurrentEgress;
using apptest::Joined;
using apptest::NumbersText;
using apptest::ParsedOid;
using apptest::VlansListing;
using kswsim::Oid;
using kswsim::SimValue;

class ShippedSecurityHosts : public apptest::ShippedFileTest {};

constexpr int64_t Authenticated = 1;
constexpr int64_t PaeAuthenticated = 5;
// Where a table gives its host's VLAN: the index value after the port, a
// column, or nowhere.
constexpr uint32_t VlanAfterPort = 0;
constexpr uint32_t NoVlan = UINT32_MAX;

// A table of hosts (its entry, a column every row has) and where its rows
// give the host's port (an index position) and MAC address (the first or
// the last six index values); for a table of hosts that authenticate, the
// state column, its value for a host let in, and the VLAN it was let into.
struct SecurityHosts {
    const char* what;
    std::string entry;
    uint32_t anyColumn;
    size_t portAt;
    bool macFirst;
    uint32_t vlan;
    uint32_t state = 0;
    int64_t letIn = 0;
    uint32_t assignedVlan = 0;
};

const SecurityHosts HostTables[] = {
    {"MAC-based 802.1X host", "1.3.6.1.4.1.64223.12.3.6.5.1", 4, 0, false, VlanAfterPort, 4, PaeAuthenticated, 7},
    {"MAC-based 802.1X session", "1.3.6.1.4.1.64223.12.3.6.4.1", 6, 6, true, NoVlan},
    {"MAC-based 802.1X PAE port", "1.3.6.1.4.1.64223.12.3.9.2.1", 3, 0, false, NoVlan},
    {"web authentication host", "1.3.6.1.4.1.64223.12.27.2.2.1", 5, 0, false, VlanAfterPort, 5, Authenticated, 7},
    {"MAC-based access control host", "1.3.6.1.4.1.64223.12.35.2.2.1", 4, 0, false, VlanAfterPort, 4, Authenticated, 5},
    {"MAC-based access control port host", "1.3.6.1.4.1.64223.12.35.2.1.1", 3, 0, false, 9},
    {"VPAC host", "1.3.6.1.4.1.64223.12.39.4.1.1", 4, 0, false, 4},
    {"VPAC authentication host", "1.3.6.1.4.1.64223.12.39.4.4.1", 5, 0, false, VlanAfterPort, 5, Authenticated, 7},
};

std::string MacText(const Oid& instance, bool first) {
    const size_t at = first ? 0 : instance.size() - 6;
    std::string text;
    for (size_t octet = at; octet < at + 6; ++octet) {
        static const char Digits[] = "0123456789ABCDEF";
        text += std::string(octet == at ? "" : "-") + Digits[instance[octet] >> 4 & 15] + Digits[instance[octet] & 15];
    }
    return text;
}

// A host of the security features sits on one port, and the VLAN a table
// gives it in is one the current VLAN table lists that port in.
TEST_P(ShippedSecurityHosts, AHostSitsOnOnePortInAVlanOfThatPort) {
    std::map<std::string, std::pair<uint32_t, std::string>> portOf; // by MAC address: the port and the row
    int hosts = 0;
    for (const SecurityHosts& table : HostTables) {
        const Oid entry = ParsedOid(table.entry);
        for (const auto& [instance, any] : Objects().Under(Joined(entry, {table.anyColumn}))) {
            ++hosts;
            ASSERT_GT(instance.size(), 6u) << table.entry << ".*." << kswsim::oidText(instance);
            const uint32_t port = instance.at(table.portAt);
            const std::string mac = MacText(instance, table.macFirst);
            const std::string row = std::string("the ") + table.what + " " + table.entry + ".*." +
                                    kswsim::oidText(instance) + " (" + mac + " on port " + std::to_string(port) + ")";
            const auto [known, added] = portOf.emplace(mac, std::make_pair(port, row));
            EXPECT_EQ(known->second.first, port)
                << row << " is on port " << known->second.first << " in " << known->second.second;
            if (table.vlan == NoVlan)
                continue;
            uint32_t vlan = instance.at(table.portAt + 1);
            if (table.vlan != VlanAfterPort) {
                const SimValue* cell = Objects().Find(Joined(Joined(entry, {table.vlan}), instance));
                ASSERT_TRUE(cell) << row;
                vlan = static_cast<uint32_t>(cell->number);
            }
            const std::set<uint32_t> vlans = VlansListing(Objects(), CurrentEgress, port);
            EXPECT_TRUE(vlans.contains(vlan))
                << row << " is in VLAN " << vlan << ", the current VLAN table " << CurrentEgress << " lists port "
                << port << " in VLANs " << NumbersText(vlans);
        }
    }
    EXPECT_GT(hosts, 10);
}

// A host let into a VLAN brings its port into the VLAN: the current VLAN
// table lists the port as a member of the VLAN the host was let into.
TEST_P(ShippedSecurityHosts, AHostLetIntoAVlanMakesItsPortAMember) {
    int letIn = 0;
    for (const SecurityHosts& table : HostTables) {
        if (table.assignedVlan == 0)
            continue;
        const Oid entry = ParsedOid(table.entry);
        for (const auto& [instance, state] : Objects().Under(Joined(entry, {table.state}))) {
            const SimValue* assigned = Objects().Find(Joined(Joined(entry, {table.assignedVlan}), instance));
            if (state.number != table.letIn || !assigned || assigned->number == 0)
                continue;
            ++letIn;
            const uint32_t port = instance.at(table.portAt);
            const auto vlan = static_cast<uint32_t>(assigned->number);
            const std::set<uint32_t> vlans = VlansListing(Objects(), CurrentEgress, port);
            EXPECT_TRUE(vlans.contains(vlan))
                << "the " << table.what << " " << table.entry << "." << table.assignedVlan << "."
                << kswsim::oidText(instance) << " let " << MacText(instance, table.macFirst) << " on port " << port
                << " into VLAN " << vlan << ", the current VLAN table " << CurrentEgress << " lists the port in VLANs "
                << NumbersText(vlans);
        }
    }
    EXPECT_GT(letIn, 3);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSecurityHosts, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_security_hosts_test
