// What the pages show of the shipped agent data is what a switch holds:
// every page that reads a table finds a cell in each of its columns for
// each row it lists, an enumeration holds one of the values its column
// offers and a number one its object and its page allow, port lists name
// ports the stack has (some of them shorter than the whole stack's, as
// agents send them), octet columns hold octets of their kind, rows and
// interfaces that stand for different things differ, and servers are
// machines other than the switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PageColumnReadings.h"
#include "ShippedFileTest.h"
#include "ShippedObjects.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxEditValidators.h"
#include "framework/MxOptionList.h"
#include "gui/GenericPageEntry.h"

namespace shipped_data_plausibility_test {

namespace {

using apptest::AgentColumns;
using apptest::PagePanel;
using apptest::PanelsWithData;
using apptest::ParsedOid;
using kswsim::Oid;
using kswsim::SimValue;
using kswsim::SmiType;

class ShippedDataPlausibility : public apptest::ShippedFileTest {};

// A table page lists the rows of any of its columns; each of its columns
// has a cell in each of them. A scalar page finds each of its objects.
TEST_P(ShippedDataPlausibility, EveryColumnHasACellInEveryRowAPageShows) {
    const apptest::ShippedObjects& objects = Objects();
    for (const PagePanel& use : PanelsWithData()) {
        const std::vector<const MxSNMPVarDef*> columns = AgentColumns(*use.panel);
        if (use.panel->kind == PanelKind::ScalarGroup) {
            if (use.panel->mode != SVT_SV)
                continue;
            for (const MxSNMPVarDef* column : columns)
                EXPECT_TRUE(objects.Find(std::string(column->Oid) + ".0"))
                    << use.page->handler << ": \"" << column->Name << "\" " << column->Oid << ".0";
            continue;
        }
        std::set<Oid> rows;
        for (const MxSNMPVarDef* column : columns)
            for (const auto& [instance, value] : objects.Under(ParsedOid(column->Oid)))
                rows.insert(instance);
        for (const MxSNMPVarDef* column : columns) {
            int missing = 0;
            for (const Oid& row : rows)
                missing += objects.Find(apptest::Joined(ParsedOid(column->Oid), row)) == nullptr;
            EXPECT_EQ(missing, 0) << use.page->handler << ": \"" << column->Name << "\" " << column->Oid << " lacks "
                                  << missing << " of " << rows.size() << " rows";
        }
    }
}

// The columns that give the interface a new row makes (a tunnel, a
// loopback interface): read-only, numbered by the agent.
const char* const AgentNumberedColumns[] = {
    "1.3.6.1.2.1.10.131.1.1.3.1.6",
    "1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.2",
};

// A new row's interface gets a number of its own, one that no other row's
// has (a fixed default would give every new row the same, and none leaves
// the cell empty); the rows there already hold numbers of that range.
TEST_P(ShippedDataPlausibility, NewRowsGetAnInterfaceNumberOfTheirOwn) {
    for (const char* column : AgentNumberedColumns) {
        const Oid oid = ParsedOid(column);
        const kswsim::TableDecl* table = Objects().TableAt(Oid(oid.begin(), oid.end() - 1));
        ASSERT_TRUE(table && table->rowStatusColumn) << column << " is no column of a table rows are made in";
        const kswsim::ColumnDecl& declared = table->columns.at(oid.back());
        ASSERT_TRUE(declared.freeValue) << column << " gives a new row no number of its own";
        std::set<int64_t> held;
        for (const auto& [instance, value] : Objects().Under(oid)) {
            EXPECT_TRUE(held.insert(value.number).second)
                << column << "." << kswsim::oidText(instance) << " repeats " << value.number;
            EXPECT_GE(value.number, declared.freeValue->low) << column << "." << kswsim::oidText(instance);
            EXPECT_LE(value.number, declared.freeValue->high) << column << "." << kswsim::oidText(instance);
        }
    }
}

// A row that a page adds shows a value in each column the page reads and
// cannot write: the agent fills it (a state, a counter from 0, a number of
// its own, the index repeated), or the new row reads "(NULL)" there.
TEST_P(ShippedDataPlausibility, NewRowsHaveEveryColumnTheirPageCannotWrite) {
    int checked = 0;
    for (const PagePanel& use : PanelsWithData()) {
        if (use.panel->kind != PanelKind::Table || use.panel->add.position < 0)
            continue;
        for (const MxSNMPVarDef* column : AgentColumns(*use.panel)) {
            if (column->Access & ACC_WRITEONLY)
                continue;
            const Oid oid = ParsedOid(column->Oid);
            const kswsim::TableDecl* table = Objects().TableAt(Oid(oid.begin(), oid.end() - 1));
            if (!table || !table->rowStatusColumn || !table->columns.contains(oid.back()))
                continue;
            const kswsim::ColumnDecl& declared = table->columns.at(oid.back());
            ++checked;
            EXPECT_TRUE(declared.defaultValue || declared.freeValue || declared.indexValue)
                << use.page->handler << ": \"" << column->Name << "\" " << column->Oid
                << " is read-only and a new row gets no value there";
            if (!declared.indexValue)
                continue;
            // A column that repeats an index in new rows repeats it in the rows there already.
            for (const auto& [instance, value] : Objects().Under(oid))
                EXPECT_EQ(kswsim::indexCell(table->index, instance, declared), value)
                    << column->Oid << "." << kswsim::oidText(instance) << " is not the row's index value "
                    << *declared.indexValue + 1;
        }
    }
    EXPECT_GT(checked, 0);
}

// A virtual router (by interface and number) answers on the MAC address its
// number gives, 00-00-5E-00-01-VRID: in the rows the switch holds and in a
// row a manager adds.
TEST_P(ShippedDataPlausibility, VirtualRoutersAnswerOnTheMacTheirNumberGives) {
    const std::string vrrpEntry = "1.3.6.1.4.1.64223.11.118.3.3.14.1.1";
    constexpr uint32_t virtualMac = 3;
    const auto macOf = [](uint32_t vrid) { return std::string("\0\0\x5e\0\x01", 5) + static_cast<char>(vrid); };
    const kswsim::TableDecl* table = Objects().TableAt(ParsedOid(vrrpEntry));
    ASSERT_TRUE(table && table->columns.contains(virtualMac)) << vrrpEntry;
    int rows = 0;
    for (const auto& [instance, value] : Objects().Under(apptest::Joined(ParsedOid(vrrpEntry), {virtualMac}))) {
        ++rows;
        EXPECT_EQ(value.octets, macOf(instance.back()))
            << vrrpEntry << "." << virtualMac << "." << kswsim::oidText(instance) << " is no MAC of VRID "
            << instance.back();
    }
    EXPECT_GT(rows, 0);
    const Oid added{2, 9};
    const std::optional<SimValue> derived = kswsim::indexCell(table->index, added, table->columns.at(virtualMac));
    EXPECT_EQ(derived ? derived->octets : "(no value)", macOf(9))
        << "a row added at " << vrrpEntry << "." << virtualMac << ".2.9 reads another virtual MAC";
}

// An integer column with options holds one of their values in every row.
TEST_P(ShippedDataPlausibility, EnumerationsHoldValuesTheirColumnsOffer) {
    int checked = 0;
    for (const auto& [oid, uses] : apptest::GenericPageColumns()) {
        const MxSNMPVarDef& column = *uses.front().column;
        if (column.Syntax != SYN_INTEGER || !column.Options || column.Options->Kind != MxOptionList::IntegerValues ||
            apptest::ReadsUnderItsOwnName(uses.front()))
            continue;
        std::set<int64_t> offered;
        for (int i = 0; i < column.Options->GetCount(); ++i)
            offered.insert(column.Options->GetItem(i).Value);
        for (const auto& [instance, value] : Objects().Under(ParsedOid(oid))) {
            ++checked;
            EXPECT_TRUE(value.type != SmiType::Integer || offered.contains(value.number))
                << uses.front().handler << ": \"" << column.Name << "\" " << oid << "." << kswsim::oidText(instance)
                << " holds " << value.number;
        }
    }
    EXPECT_GT(checked, 1000);
}

// Numbers that their objects keep within a range the page does not list.
struct NumberRange {
    const char* column;
    const char* what;
    int64_t low;
    int64_t high;
};

const NumberRange NumberRanges[] = {
    {"1.3.6.1.4.1.64223.12.24.4.1.1.2", "PoE class", 0, 4},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "power pairs: signal or spare", 1, 2},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "power class: class 0 to 4", 1, 5},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "default user priority", 0, 7},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "traffic classes", 1, 8},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "regenerated user priority", 0, 7},
    {"1.3.6.1.4.1.64223.12.61.3.3.1.1", "802.1p default priority", 0, 7},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "traffic class of a priority", 0, 7},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.3", "802.1p priority of a DSCP", 0, 7},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.4", "new DSCP", 0, 63},
    {"1.3.6.1.4.1.64223.12.61.3.8.1.1.3", "802.1p priority of a DSCP", 0, 7},
    {"1.3.6.1.4.1.64223.12.61.3.8.1.1.4", "new DSCP", 0, 63},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.3", "SRED low threshold, percent", 0, 100},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.4", "SRED high threshold, percent", 0, 100},
    {"1.3.6.1.4.1.64223.12.1.1.9.1.4", "DRAM utilisation, percent", 0, 100},
    {"1.3.6.1.4.1.64223.12.1.1.10.1.4", "flash utilisation, percent", 0, 100},
    {"1.3.6.1.4.1.64223.12.66.2.2.1.1.1", "historical CPU utilisation, percent", 0, 100},
    {"1.3.6.1.4.1.64223.12.66.2.2.1.1.2", "historical memory utilisation, percent", 0, 100},
};

TEST_P(ShippedDataPlausibility, NumbersStayInTheRangeOfTheirObjects) {
    for (const NumberRange& range : NumberRanges) {
        const auto cells = Objects().Under(ParsedOid(range.column));
        EXPECT_FALSE(cells.empty()) << range.what;
        for (const auto& [instance, value] : cells)
            EXPECT_TRUE(value.number >= range.low && value.number <= range.high)
                << range.what << " " << range.column << "." << kswsim::oidText(instance) << " holds " << value.number;
    }
}

// A column named for a priority holds an 802.1p user priority, 0 to 7,
// unless it is the priority of another protocol, which has its own range.
const NumberRange OtherPriorities[] = {
    {"1.2.840.802.10006.300.43.1.1.1.1.3", "LACP actor system priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.1.1.1.9", "LACP partner system priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.2.1.1.2", "LACP actor system priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.2.1.1.6", "LACP partner system priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.2.1.1.7", "LACP partner system priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.2.1.1.15", "LACP actor port priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.2.1.1.18", "LACP partner port priority", 0, 65535},
    {"1.2.840.802.10006.300.43.1.2.1.1.19", "LACP partner port priority", 0, 65535},
    {"1.3.6.1.4.1.64223.12.94.1.1.4", "PTP priority 1", 0, 255},
    {"1.3.6.1.4.1.64223.12.94.1.1.5", "PTP priority 2", 0, 255},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.6", "PTP parent priority 1", 0, 255},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.7", "PTP parent priority 2", 0, 255},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.12", "MSTP bridge priority, steps of 4,096", 0, 61440},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.5", "MSTP port priority, steps of 16", 0, 240},
    {"1.3.6.1.2.1.17.2.15.1.2", "STP port priority, steps of 16", 0, 240},
    {"1.3.6.1.2.1.191.1.7.1.6", "OSPFv3 router priority", 0, 255},
    {"1.3.6.1.2.1.191.1.9.1.7", "OSPFv3 neighbor priority", 0, 255},
    {"1.3.6.1.2.1.14.10.1.5", "OSPF neighbor priority", 0, 255},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.6", "OSPF router priority", 0, 255},
    {"1.3.6.1.2.1.157.1.1.1.7", "PIM DR priority", 0, 4294967295},
    {"1.3.6.1.2.1.157.1.2.1.9", "PIM DR priority", 0, 4294967295},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.7", "PIM DR priority", 0, 4294967295},
    {"1.3.6.1.4.1.64223.12.52.3.1.3.1.4", "PIM candidate BSR priority", 0, 255},
    {"1.3.6.1.4.1.64223.12.52.3.2.2", "PIM candidate RP priority", 0, 255},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.6", "VRRP priority", 1, 255},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.13", "stack unit priority (0 in an empty slot)", 0, 63},
};

TEST_P(ShippedDataPlausibility, PrioritiesAreUserPrioritiesUnlessOfAnotherProtocol) {
    int checked = 0;
    for (const auto& [oid, uses] : apptest::GenericPageColumns()) {
        const MxSNMPVarDef& column = *uses.front().column;
        if (std::string(column.Name).find("Priority") == std::string::npos || column.Options ||
            (column.Syntax != SYN_INTEGER && column.Syntax != SYN_GUAGE))
            continue;
        NumberRange range{oid.c_str(), "802.1p user priority", 0, 7};
        for (const NumberRange& other : OtherPriorities)
            if (oid == other.column)
                range = other;
        for (const auto& [instance, value] : Objects().Under(ParsedOid(oid))) {
            ++checked;
            EXPECT_TRUE(value.number >= range.low && value.number <= range.high)
                << uses.front().handler << ": \"" << column.Name << "\" " << oid << "." << kswsim::oidText(instance)
                << " holds " << value.number << ", not a " << range.what;
        }
    }
    EXPECT_GT(checked, 100);
}

// The sizes of protocols' units, in octets: an OAM PDU is an untagged
// Ethernet frame, a frame at most a jumbo frame, an SNMP message at least
// the 484 octets every agent takes.
const NumberRange ProtocolSizes[] = {
    {"1.3.6.1.2.1.158.1.1.1.4", "largest OAM PDU", 64, 1518},
    {"1.3.6.1.2.1.158.1.2.1.5", "largest OAM PDU of the peer", 64, 1518},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "largest frame of a port", 1518, 9216},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "largest frame of a neighbour's port", 1518, 9216},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.4", "largest jumbo frame", 1518, 9216},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.4", "largest sFlow datagram", 200, 9000},
    {"1.3.6.1.4.1.64223.12.36.1.5.1.5", "largest sampled header", 18, 256},
    {"1.3.6.1.6.3.10.2.1.4", "largest SNMP message", 484, 65507},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.2", "largest reassembled IPv6 datagram", 1500, 65535},
};

TEST_P(ShippedDataPlausibility, SizesLieWithinTheirProtocols) {
    for (const NumberRange& size : ProtocolSizes) {
        const auto cells = Objects().Under(ParsedOid(size.column));
        EXPECT_FALSE(cells.empty()) << size.what;
        for (const auto& [instance, value] : cells)
            EXPECT_TRUE(value.number >= size.low && value.number <= size.high)
                << size.what << " " << size.column << "." << kswsim::oidText(instance) << " holds " << value.number;
    }
}

// The ports services listen on: their own well-known ports, or any port
// outside the well-known range that an administrator chose, never the
// well-known port of another service.
struct ServicePort {
    const char* column;
    const char* what;
    std::vector<int64_t> wellKnown;
};

constexpr int64_t FirstRegisteredPort = 1024;

const ServicePort ServicePorts[] = {
    {"1.3.6.1.4.1.64223.12.27.1.9", "web authentication", {80, 443}},
    {"1.3.6.1.4.1.64223.12.6.1.7", "SSH", {22}},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "RADIUS authentication", {}},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "RADIUS accounting", {}},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.4", "RADIUS accounting", {}},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.5", "RADIUS authentication", {}},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.6", "sFlow collector", {}},
    {"1.3.6.1.2.1.81.1.2.1.9", "traceroute probes", {}},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.6", "FTP", {21}},
};

TEST_P(ShippedDataPlausibility, ServicesListenOnTheirOwnPorts) {
    for (const ServicePort& service : ServicePorts) {
        const auto cells = Objects().Under(ParsedOid(service.column));
        EXPECT_FALSE(cells.empty()) << service.what;
        for (const auto& [instance, value] : cells) {
            const bool wellKnown =
                std::find(service.wellKnown.begin(), service.wellKnown.end(), value.number) != service.wellKnown.end();
            EXPECT_TRUE(wellKnown || (value.number >= FirstRegisteredPort && value.number <= 65535))
                << service.what << " " << service.column << "." << kswsim::oidText(instance) << " holds port "
                << value.number;
        }
    }
}

// "other" and "unknown" say that the agent cannot name a state: a switch
// shows them only where the column's own description gives them a meaning.
// These columns do, by their OIDs.
struct UnnamedState {
    const char* column;
    const char* meaning;
};

const UnnamedState UnnamedStates[] = {
    // Actions read back other once they are done.
    {"1.3.6.1.4.1.64223.12.1.2.11.1", "clear the forwarding database: done"},
    {"1.3.6.1.4.1.64223.12.1.2.12.1", "clear the ARP table: done"},
    {"1.3.6.1.4.1.64223.12.12.4.1", "clear the log: done"},
    {"1.3.6.1.4.1.64223.12.12.4.2.2", "clear a unit's dangerous log: done"},
    {"1.3.6.1.4.1.64223.12.1.2.11.2.1.2", "clear a port's forwarding entries: done"},
    {"1.3.6.1.4.1.64223.12.1.2.11.3.1.2", "clear a VLAN's forwarding entries: done"},
    {"1.3.6.1.4.1.64223.12.63.3.3.2.3", "clear a VLAN's port security entries: done"},
    {"1.3.6.1.4.1.64223.12.23.1.5", "clear the DHCP snooping entries: done"},
    {"1.3.6.1.4.1.64223.12.23.1.9", "clear the IPv6 DHCP snooping entries: done"},
    {"1.3.6.1.4.1.64223.12.23.1.10", "clear the ND snooping entries: done"},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.6", "clear a port's DHCP snooping entries: done"},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.9", "recover a port's learning: done"},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.14", "clear a port's IPv6 DHCP snooping entries: done"},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.15", "clear a port's ND snooping entries: done"},
    {"1.3.6.1.4.1.64223.12.85.1.4.2.1.5", "clear a learnt host name: done"},
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.5", "clear a port's secured addresses: done"},
    {"1.3.6.1.4.1.64223.12.63.3.4.1.4", "delete a secured address: done"},
    {"1.3.6.1.4.1.64223.12.27.1.13", "clear the default redirect path: done"},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.5", "clear a MAC-based host: done"},
    {"1.3.6.1.4.1.64223.12.35.3.1.1.6", "clear a port's MAC-based hosts: done"},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.25", "delete an authenticated host: done"},
    {"1.3.6.1.4.1.64223.12.73.1.5", "clear the IGMP snooping statistics: done"},
    {"1.3.6.1.4.1.64223.12.73.1.6", "clear the MLD snooping statistics: done"},
    {"1.3.6.1.4.1.64223.12.7.2.4", "load a certificate file: done"},
    {"1.3.6.1.4.1.64223.12.3.9.2.1.3", "initialize or reauthenticate a host: done"},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.6.1.2", "clear a port's counters: done"},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.13", "an FTP transfer: done"},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.12", "an RCP transfer: done"},
    // A port without link has no duplex mode.
    {"1.3.6.1.2.1.10.7.2.1.19", "a port without link"},
    // An empty slot of the stack has no mode.
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.7", "an empty slot"},
    // The actions of the meter mode a rule does not use.
    {"1.3.6.1.4.1.64223.12.9.6.1.1.13", "the trTCM conform action of an srTCM meter"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.16", "the trTCM exceed action of an srTCM meter"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.19", "the trTCM violate action of an srTCM meter"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.26", "the srTCM conform action of a trTCM meter"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.29", "the srTCM exceed action of a trTCM meter"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.32", "the srTCM violate action of a trTCM meter"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.10", "the trTCM conform action of an srTCM meter"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.13", "the trTCM exceed action of an srTCM meter"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.16", "the trTCM violate action of an srTCM meter"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.23", "the srTCM conform action of a trTCM meter"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.26", "the srTCM exceed action of a trTCM meter"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.29", "the srTCM violate action of a trTCM meter"},
    // The options of the protocol a CPU filter mask does not match.
    {"1.3.6.1.4.1.64223.12.9.4.2.1.10", "the TCP options of a mask of another protocol"},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.11", "the UDP options of a mask of another protocol"},
};

// An Internet address type reads unknown (0) only beside an address of no
// octets; a row that holds an address names its type. The generic pages
// show each address column after its type column; the windows' pairs are
// named here.
struct TypedAddress {
    std::string type;
    std::string address;
};

const TypedAddress WindowTypedAddresses[] = {
    {"1.3.6.1.4.1.64223.12.64.3.1.1.8", "1.3.6.1.4.1.64223.12.64.3.1.1.9"},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.8", "1.3.6.1.4.1.64223.12.64.3.4.1.9"},
};

constexpr int64_t UnknownAddressType = 0;

std::vector<TypedAddress> TypedAddresses() {
    std::vector<TypedAddress> pairs(std::begin(WindowTypedAddresses), std::end(WindowTypedAddresses));
    for (const PagePanel& use : PanelsWithData()) {
        const std::vector<const MxSNMPVarDef*> columns = AgentColumns(*use.panel);
        for (size_t i = 1; i < columns.size(); ++i)
            if (columns[i]->Syntax == SYN_INETADDRESS && columns[i - 1]->Syntax == SYN_INTEGER)
                pairs.push_back({columns[i - 1]->Oid, columns[i]->Oid});
    }
    return pairs;
}

bool IsAddressType(const std::string& column) {
    static const std::vector<TypedAddress> pairs = TypedAddresses();
    return std::any_of(pairs.begin(), pairs.end(), [&column](const TypedAddress& pair) { return pair.type == column; });
}

TEST_P(ShippedDataPlausibility, AddressTypesAreUnknownOnlyWithoutAnAddress) {
    int unknown = 0;
    for (const TypedAddress& pair : TypedAddresses())
        for (const auto& [instance, type] : Objects().Under(ParsedOid(pair.type))) {
            if (type.number != UnknownAddressType)
                continue;
            ++unknown;
            const SimValue* address = Objects().Find(apptest::Joined(ParsedOid(pair.address), instance));
            EXPECT_TRUE(address && address->octets.empty())
                << pair.type << "." << kswsim::oidText(instance) << " reads unknown beside "
                << (address ? kswsim::valueText(*address) : "no address");
        }
    EXPECT_GT(unknown, 0);
}

bool NamesNoState(const std::string& text) {
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "other" || lower == "unknown" || lower == "unknow";
}

TEST_P(ShippedDataPlausibility, OtherAndUnknownOnlyWhereTheColumnMeansThem) {
    int checked = 0;
    for (const auto& [oid, uses] : apptest::GenericPageColumns()) {
        const MxSNMPVarDef& column = *uses.front().column;
        if (column.Syntax != SYN_INTEGER || !column.Options || column.Options->Kind != MxOptionList::IntegerValues ||
            IsAddressType(oid))
            continue;
        const bool meant = std::any_of(std::begin(UnnamedStates), std::end(UnnamedStates),
                                       [&oid = oid](const UnnamedState& state) { return oid == state.column; });
        for (const auto& [instance, value] : Objects().Under(ParsedOid(oid))) {
            ++checked;
            const std::string text = column.Options->ValueToText(std::to_string(value.number));
            EXPECT_TRUE(meant || !NamesNoState(text)) << uses.front().handler << ": \"" << column.Name << "\" " << oid
                                                      << "." << kswsim::oidText(instance) << " reads " << text;
        }
    }
    EXPECT_GT(checked, 1000);
}

// An action object (clear a log, clear a table) reads its done value until
// someone starts its action: a switch runs no action by itself.
TEST_P(ShippedDataPlausibility, ActionsReadDoneUntilStarted) {
    EXPECT_FALSE(Objects().DoneValues().empty());
    for (const auto& [oid, done] : Objects().DoneValues()) {
        const SimValue* value = Objects().Find(oid);
        ASSERT_TRUE(value) << kswsim::oidText(oid);
        EXPECT_EQ(value->number, done.number) << kswsim::oidText(oid);
    }
}

// Rows of one table that stand for different things (the periods of a
// history, the servers a switch asks) differ in the columns that say which
// thing each is. Rows are compared with the rows that share the first
// parts of their index (the port of a port's history).
struct DistinctRows {
    const char* what;
    std::vector<const char*> columns;
    size_t sharedIndex;
};

const DistinctRows DistinctRowTables[] = {
    {"historical packet periods of a port",
     {"1.3.6.1.4.1.64223.12.66.2.1.1.1.17", "1.3.6.1.4.1.64223.12.66.2.1.1.1.18"},
     1},
    {"historical error periods of a port",
     {"1.3.6.1.4.1.64223.12.66.2.1.2.1.9", "1.3.6.1.4.1.64223.12.66.2.1.2.1.10"},
     1},
    {"historical utilisation periods", {"1.3.6.1.4.1.64223.12.66.2.2.1.1.3", "1.3.6.1.4.1.64223.12.66.2.2.1.1.4"}, 0},
    {"RADIUS authentication servers", {"1.3.6.1.2.1.67.1.2.1.1.3.1.2"}, 0},
    {"RADIUS accounting servers", {"1.3.6.1.2.1.67.2.2.1.1.3.1.2"}, 0},
};

TEST_P(ShippedDataPlausibility, RowsOfDifferentThingsDiffer) {
    for (const DistinctRows& table : DistinctRowTables) {
        std::map<std::pair<Oid, std::vector<std::string>>, Oid> seen;
        const auto rows = Objects().Under(ParsedOid(table.columns.front()));
        EXPECT_GT(rows.size(), 1u) << table.what;
        for (const auto& [instance, first] : rows) {
            std::vector<std::string> values;
            for (const char* column : table.columns) {
                const SimValue* value = Objects().Find(apptest::Joined(ParsedOid(column), instance));
                values.push_back(value ? kswsim::valueText(*value) : "");
            }
            const Oid shared(instance.begin(), instance.begin() + static_cast<long>(table.sharedIndex));
            const auto [earlier, added] = seen.try_emplace({shared, values}, instance);
            EXPECT_TRUE(added) << table.what << ": rows " << kswsim::oidText(earlier->second) << " and "
                               << kswsim::oidText(instance) << " are alike";
        }
    }
}

// The IP interfaces of one table lie in networks apart: no interface's
// address falls in another's network.
struct InterfaceNetworks {
    const char* what;
    const char* address;
    const char* mask;
};

const InterfaceNetworks InterfaceNetworkTables[] = {
    {"IP interfaces", "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.3", "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.4"},
    {"RMON probe interfaces", "1.3.6.1.2.1.16.19.11.1.1", "1.3.6.1.2.1.16.19.11.1.2"},
};

uint32_t Ipv4(const SimValue& value) {
    uint32_t address = 0;
    for (const char octet : value.octets)
        address = address << 8 | static_cast<uint8_t>(octet);
    return address;
}

TEST_P(ShippedDataPlausibility, InterfacesLieInDifferentNetworks) {
    for (const InterfaceNetworks& table : InterfaceNetworkTables) {
        std::vector<std::tuple<Oid, uint32_t, uint32_t>> interfaces;
        for (const auto& [instance, address] : Objects().Under(ParsedOid(table.address)))
            if (const SimValue* mask = Objects().Find(apptest::Joined(ParsedOid(table.mask), instance));
                mask && Ipv4(address) != 0)
                interfaces.emplace_back(instance, Ipv4(address), Ipv4(*mask));
        EXPECT_GT(interfaces.size(), 1u) << table.what;
        for (const auto& [instance, address, mask] : interfaces)
            for (const auto& [other, otherAddress, otherMask] : interfaces)
                EXPECT_TRUE(instance == other || (otherAddress & mask) != (address & mask))
                    << table.what << ": " << kswsim::oidText(other) << " lies in the network of "
                    << kswsim::oidText(instance);
    }
}

// The servers a switch asks are other machines: none stands at an address
// of the switch's own IP interfaces. A column names its server, or its page
// lists name servers.
bool HoldsServers(const PagePanel& use, const MxSNMPVarDef& column) {
    return column.Syntax == SYN_IPADDRESS && (std::string(column.Name).find("Server") != std::string::npos ||
                                              std::string(use.page->title).find("Name Server") != std::string::npos);
}

TEST_P(ShippedDataPlausibility, ServersStandAtAddressesOfOtherMachines) {
    std::set<uint32_t> own;
    for (const auto& [instance, address] : Objects().Under(ParsedOid(InterfaceNetworkTables[0].address)))
        own.insert(Ipv4(address));
    ASSERT_GT(own.size(), 1u);
    int cells = 0;
    for (const PagePanel& use : PanelsWithData())
        for (const MxSNMPVarDef* column : AgentColumns(*use.panel))
            if (HoldsServers(use, *column))
                for (const auto& [instance, value] : Objects().Under(ParsedOid(column->Oid))) {
                    ++cells;
                    EXPECT_FALSE(own.contains(Ipv4(value)))
                        << use.page->handler << ": \"" << column->Name << "\" " << column->Oid << "."
                        << kswsim::oidText(instance) << " is an address of the switch's own";
                }
    EXPECT_GT(cells, 10);
}

// Texts of one row or group that a user reads as different lines (a page's
// titles and its notification lines) say different things.
struct DistinctTexts {
    const char* what;
    std::vector<const char*> columns;
};

const DistinctTexts DistinctTextGroups[] = {
    {"web authentication page texts",
     {"1.3.6.1.4.1.64223.12.27.1.30", "1.3.6.1.4.1.64223.12.27.1.31", "1.3.6.1.4.1.64223.12.27.1.32",
      "1.3.6.1.4.1.64223.12.27.1.33", "1.3.6.1.4.1.64223.12.27.1.34", "1.3.6.1.4.1.64223.12.27.1.35",
      "1.3.6.1.4.1.64223.12.27.1.36", "1.3.6.1.4.1.64223.12.27.1.37", "1.3.6.1.4.1.64223.12.27.1.38",
      "1.3.6.1.4.1.64223.12.27.1.39"}},
};

TEST_P(ShippedDataPlausibility, TextsOfDifferentLinesDiffer) {
    for (const DistinctTexts& group : DistinctTextGroups)
        for (const auto& [instance, first] : Objects().Under(ParsedOid(group.columns.front()))) {
            std::map<std::string, std::string> seen;
            for (const char* column : group.columns) {
                const SimValue* value = Objects().Find(apptest::Joined(ParsedOid(column), instance));
                if (!value || value->octets.empty())
                    continue;
                const auto [earlier, added] = seen.try_emplace(value->octets, column);
                EXPECT_TRUE(added) << group.what << ": " << earlier->second << " and " << column << " both read \""
                                   << value->octets << "\"";
            }
        }
}

// The numbers that a page's edit takes: its format's bounds ("%i{n1x10}"),
// or those of its check; nullptr for an edit of no number or another check.
struct ZeroOrRange {
    bool (*check)(TEdit* edit);
    int64_t low;
    int64_t high;
};

const ZeroOrRange ZeroOrRangeChecks[] = {
    {IsZeroOr60To1000000Edit, 60, 1000000},
    {IsZeroOr64To10240000Edit, 64, 10240000},
};

std::function<bool(int64_t)> NumbersTaken(const ColumnFormat& format) {
    int width = 0;
    const _EditConstraint_s record = MxEditConstraint::ParseFormat(format.format, width);
    if (record.HasCheck) {
        for (const ZeroOrRange& range : ZeroOrRangeChecks)
            if (range.check == format.check)
                return [range](int64_t n) { return n == 0 || (n >= range.low && n <= range.high); };
        return nullptr;
    }
    if (record.Type != 'i' && record.Type != 'u')
        return nullptr;
    return [low = record.Min, high = record.Max](int64_t n) {
        return static_cast<double>(n) >= low && static_cast<double>(n) <= high;
    };
}

// A value that a page's number edit would refuse is none a switch holds:
// the page shows it, and its user must be able to write it back.
TEST_P(ShippedDataPlausibility, NumbersLieWithinWhatTheirPagesEditsTake) {
    int checked = 0;
    for (const PagePanel& use : PanelsWithData())
        for (const ColumnFormat& format : use.panel->formats) {
            const std::function<bool(int64_t)> takes = NumbersTaken(format);
            const MxSNMPVarDef& column = use.panel->columns[format.position];
            if (!takes || *column.Oid == ' ')
                continue;
            for (const auto& [instance, value] : Objects().Under(ParsedOid(column.Oid))) {
                if (value.type != SmiType::Integer && value.type != SmiType::Gauge32)
                    continue;
                ++checked;
                EXPECT_TRUE(takes(value.number))
                    << use.page->handler << ": \"" << column.Name << "\" " << column.Oid << "."
                    << kswsim::oidText(instance) << " holds " << value.number << ", the page takes " << format.format;
            }
        }
    EXPECT_GT(checked, 100);
}

// SNMPv1 and SNMPv2c carry no authentication: their access entries and
// target parameters are of the level noAuthNoPriv.
TEST_P(ShippedDataPlausibility, CommunityModelsHaveNoSecurityLevelAboveNoAuth) {
    int entries = 0;
    for (const auto& [instance, value] : Objects().Under(ParsedOid("1.3.6.1.6.3.16.1.4.1.9"))) {
        // The index: group name, context prefix (strings, length first), security model, security level.
        const uint32_t model = instance[instance.size() - 2];
        const uint32_t level = instance.back();
        ++entries;
        EXPECT_TRUE(model == 3 || level == 1) << "access entry " << kswsim::oidText(instance);
    }
    for (const auto& [instance, value] : Objects().Under(ParsedOid("1.3.6.1.6.3.12.1.3.1.3"))) {
        const SimValue* level = Objects().Find(apptest::Joined(ParsedOid("1.3.6.1.6.3.12.1.3.1.5"), instance));
        ++entries;
        EXPECT_TRUE(value.number == 3 || (level && level->number == 1))
            << "target parameters " << kswsim::oidText(instance);
    }
    EXPECT_GT(entries, 0);
}

bool IsPortList(const MxSNMPVarDef& column) {
    const std::string name = column.Name;
    return column.Syntax == SYN_BITLIST && (name.find("Port") != name.npos || name.find("port") != name.npos);
}

// The columns that hold port lists of the module's form: the port-list
// columns of the generic pages, and those of the windows' tables, known
// by a whole stack's list (96 octets) in one of their rows.
std::set<std::pair<Oid, uint32_t>> PortListColumns(const apptest::ShippedObjects& objects) {
    std::set<std::pair<Oid, uint32_t>> columns;
    for (const PagePanel& use : PanelsWithData())
        for (const MxSNMPVarDef* column : AgentColumns(*use.panel))
            if (IsPortList(*column)) {
                const Oid oid = ParsedOid(column->Oid);
                columns.emplace(Oid(oid.begin(), oid.end() - 1), oid.back());
            }
    for (const auto& [oid, value] : objects.All()) {
        const auto [entry, instance] = objects.RowOf(oid);
        if (value.type == SmiType::OctetString && value.octets.size() == 96 && !instance.empty())
            columns.emplace(entry, oid[entry.size()]);
    }
    return columns;
}

// A port list (eight ports to an octet, 64 ports to a unit) names ports of
// present units only. The single switch shares the page groups' data with
// the stack: its lists name ports of the stack's units.
TEST_P(ShippedDataPlausibility, PortListsNamePortsTheStackHas) {
    std::map<uint32_t, int64_t> units = Objects().PresentUnits();
    if (units.size() == 1)
        units = apptest::Shipped("ksw7430-stack.data").PresentUnits();
    int lists = 0;
    int shorter = 0;
    for (const auto& [entry, column] : PortListColumns(Objects()))
        for (const auto& [instance, value] : Objects().Under(apptest::Joined(entry, {column}))) {
            const std::string where =
                kswsim::oidText(entry) + "." + std::to_string(column) + "." + kswsim::oidText(instance);
            if (value.type != SmiType::OctetString || value.octets.empty())
                continue;
            ++lists;
            shorter += value.octets.size() < 96;
            EXPECT_LE(value.octets.size(), 96u) << where;
            for (size_t bit = 0; bit < value.octets.size() * 8; ++bit) {
                if (!(static_cast<uint8_t>(value.octets[bit / 8]) & (0x80 >> (bit % 8))))
                    continue;
                const auto unit = units.find(static_cast<uint32_t>(bit / 64 + 1));
                EXPECT_TRUE(unit != units.end() && static_cast<int64_t>(bit % 64) < unit->second)
                    << where << " names unit " << bit / 64 + 1 << " port " << bit % 64 + 1;
            }
        }
    EXPECT_GT(lists, 100);
    EXPECT_GT(shorter, 10) << "some agents send port lists shorter than the whole stack's";
}

bool IsText(const std::string& octets) {
    for (const char c : octets)
        if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool IsWord(const std::string& octets) {
    return !octets.empty() && octets.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == octets.npos;
}

bool Names(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&name](const char* word) { return name.find(word) != name.npos; });
}

// A web address that a browser is sent to: its scheme and a host.
bool IsWebAddress(const std::string& text) {
    for (const std::string scheme : {"http://", "https://"})
        if (text.starts_with(scheme) && text.size() > scheme.size() && text[scheme.size()] != '/')
            return true;
    return false;
}

// What is wrong with the octets for a column of their kind; empty when
// nothing is.
std::string OctetKindFault(const MxSNMPVarDef& column, const std::string& octets) {
    const std::string name = column.Name;
    if (Names(name, {"URL", "Redirect"}))
        return octets.empty() || IsWebAddress(octets) ? "" : "no web address";
    if (Names(name, {"File", "Path", "Directory"}) && octets.find("://") != octets.npos)
        return "a web address where a file is meant";
    if (column.Syntax == SYN_MACADDRESS)
        return octets.size() == 6 || octets.empty() ? "" : "no MAC address";
    if (name.find("OUI") != name.npos)
        return octets.size() == 3 ? "" : "no OUI";
    if (name.find("Bridge") != name.npos && column.Syntax == SYN_OCTETSTR)
        return octets.size() == 8 ? "" : "no bridge identifier";
    if (column.Syntax == SYN_IPADDRESS)
        return octets.size() == 4 ? "" : "no IPv4 address";
    if (column.Syntax == SYN_DISPLAYSTR)
        return IsText(octets) ? "" : "no text";
    if (name.find("Mask") != name.npos || IsPortList(column))
        return IsWord(octets) ? "the word \"" + octets + "\"" : "";
    return "";
}

// MAC addresses have six octets, OUIs three, bridge identifiers (priority
// and MAC address) eight, IPv4 addresses four; texts are texts, and masks
// and port lists hold no words. Where a browser is sent (a URL, a redirect)
// a column holds a web address, never a file of the switch; where a file
// is named, no web address.
TEST_P(ShippedDataPlausibility, OctetColumnsHoldOctetsOfTheirKind) {
    for (const PagePanel& use : PanelsWithData())
        for (const MxSNMPVarDef* column : AgentColumns(*use.panel))
            for (const auto& [instance, value] : Objects().Under(ParsedOid(column->Oid))) {
                if (value.type != SmiType::OctetString)
                    continue;
                EXPECT_EQ(OctetKindFault(*column, value.octets), "")
                    << use.page->handler << ": \"" << column->Name << "\" " << column->Oid << "."
                    << kswsim::oidText(instance);
            }
}

// Hexadecimal words that programmers type to fill octets: none is what a
// switch matched, sent or learned.
const std::string FillerWords[] = {"\xDE\xAD\xBE\xEF", "\xCA\xFE\xBA\xBE", "\xFE\xED\xFA\xCE", "\xBA\xAD\xF0\x0D",
                                   "\x0B\xAD\xC0\xDE"};

TEST_P(ShippedDataPlausibility, OctetsHoldNoFillerWords) {
    for (const auto& [oid, value] : Objects().All())
        for (const std::string& word : FillerWords)
            EXPECT_EQ(value.octets.find(word), value.octets.npos) << kswsim::oidText(oid);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDataPlausibility, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_data_plausibility_test
