// What the shipped agent data says of a port agrees with itself: a port's
// type names its medium and its interface's speed, its link state is its
// interface's, the speed and duplex it runs at are ones its type can, and
// a cable test finds whole the pairs that a link runs on.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ShippedObjects.h"

namespace shipped_ports_test {

namespace {

using apptest::Joined;
using apptest::ParsedOid;
using kswsim::Oid;
using kswsim::SimValue;

class ShippedPorts : public testing::TestWithParam<const char*> {
protected:
    static const apptest::ShippedObjects& Objects() { return apptest::Shipped(GetParam()); }

    static const SimValue* Cell(const std::string& column, const Oid& instance) {
        return Objects().Find(Joined(ParsedOid(column), instance));
    }
    static int64_t Number(const std::string& column, const Oid& instance) {
        const SimValue* value = Cell(column, instance);
        return value ? value->number : -1;
    }
};

const std::string IfOperStatus = "1.3.6.1.2.1.2.2.1.8";
const std::string IfHighSpeed = "1.3.6.1.2.1.31.1.1.1.15";
constexpr int64_t IfUp = 1;
constexpr uint32_t PortsPerUnit = 64;

// Ports are numbered as their interfaces are, 64 to a unit.
int64_t UnitOf(uint32_t port) { return (port - 1) / PortsPerUnit + 1; }

constexpr int64_t Copper = 1;
constexpr int64_t Fiber = 2;

// The port types of the port information table: the medium each runs on
// and its speed in Mb/s.
struct PortType {
    int64_t type;
    const char* name;
    int64_t medium;
    int64_t speed;
};

const PortType PortTypes[] = {
    {2, "100BASE-T", Copper, 100},  {3, "100BASE-X", Fiber, 100},   {4, "1000BASE-T", Copper, 1000},
    {5, "1000BASE-X", Fiber, 1000}, {6, "10GBASE-R", Fiber, 10000}, {7, "10GBASE-CX4", Copper, 10000},
};

// The speed and duplex of a port's negotiated state; the others (link-down,
// empty, err-disabled) run at none.
struct NwayState {
    int64_t state;
    int64_t speed;
    bool full;
};

const NwayState NwayStates[] = {
    {1, 10, true},     {2, 10, true},     {3, 10, false},     {4, 10, false},     {5, 100, true},    {6, 100, true},
    {7, 100, false},   {8, 100, false},   {9, 1000, true},    {10, 1000, true},   {11, 1000, false}, {12, 1000, false},
    {13, 10000, true}, {14, 10000, true}, {15, 10000, false}, {16, 10000, false},
};

const std::string PortInformationEntry = "1.3.6.1.4.1.64223.11.118.3.2.3.1.1.";
constexpr int64_t LinkPass = 2;

// Each row of the port information table (index: port, medium) names its
// unit, a type of its medium at its interface's speed, the link state of
// its interface, and, while the link is up, a negotiated speed and duplex
// its type can run at.
TEST_P(ShippedPorts, PortTypesAgreeWithTheirMediumSpeedAndLink) {
    const auto rows = Objects().Under(ParsedOid(PortInformationEntry + "4"));
    ASSERT_FALSE(rows.empty());
    for (const auto& [instance, typeValue] : rows) {
        const std::string where =
            "port " + std::to_string(instance.at(0)) + " medium " + std::to_string(instance.at(1));
        const Oid interface = {instance.at(0)};
        EXPECT_EQ(Number(PortInformationEntry + "3", instance), UnitOf(instance.at(0))) << where << ": unit";
        const PortType* type = nullptr;
        for (const PortType& each : PortTypes)
            if (each.type == typeValue.number)
                type = &each;
        ASSERT_TRUE(type) << where << " has no port type of a present port: " << typeValue.number;
        EXPECT_EQ(type->medium, static_cast<int64_t>(instance.at(1))) << where << ": " << type->name;
        EXPECT_EQ(type->speed, Number(IfHighSpeed, interface)) << where << ": " << type->name;
        const bool up = Number(IfOperStatus, interface) == IfUp;
        EXPECT_EQ(Number(PortInformationEntry + "5", instance) == LinkPass, up) << where << ": link state";
        const int64_t nway = Number(PortInformationEntry + "6", instance);
        bool runs = false;
        for (const NwayState& state : NwayStates)
            if (state.state == nway) {
                runs = true;
                EXPECT_LE(state.speed, type->speed) << where << ": " << type->name << " at " << state.speed;
                EXPECT_TRUE(state.full || type->medium == Copper) << where << ": half duplex on fibre";
            }
        EXPECT_EQ(runs, up) << where << ": negotiated state " << nway;
    }
}

// A cable test of a copper port: the link's pair states and lengths. A
// Gigabit Ethernet link runs on four pairs, a Fast Ethernet link on two.
const std::string CableEntry = "1.3.6.1.4.1.64223.12.58.1.1.1.";
constexpr int64_t FastEthernet = 0;
constexpr int64_t GigaEthernet = 1;
constexpr int64_t CableLinkUp = 1;
constexpr int64_t PairOk = 0;
constexpr int64_t PairWithoutCable = 7;
constexpr int64_t LongestChannel = 100; // metres of twisted pair

struct CablePair {
    const char* state;
    const char* length;
};

const CablePair CablePairs[] = {
    {"4", "8"},
    {"5", "9"},
    {"6", "10"},
    {"7", "11"},
};

// A link that is up runs on whole pairs no longer than a channel; a link
// that is down has a pair that is not whole; no cable has no length; the
// test's type is its interface's speed.
TEST_P(ShippedPorts, CablePairsAgreeWithTheLink) {
    const auto rows = Objects().Under(ParsedOid(CableEntry + "3"));
    ASSERT_FALSE(rows.empty());
    for (const auto& [instance, link] : rows) {
        const std::string where = "cable test of port " + kswsim::oidText(instance);
        const int64_t type = Number(CableEntry + "2", instance);
        const int64_t speed = Number(IfHighSpeed, instance);
        EXPECT_EQ(type, speed == 1000 ? GigaEthernet : FastEthernet) << where << " at " << speed << " Mb/s";
        const bool up = link.number == CableLinkUp;
        EXPECT_EQ(up, Number(IfOperStatus, instance) == IfUp) << where << ": link state";
        const size_t used = type == GigaEthernet ? 4 : 2;
        size_t whole = 0;
        for (size_t pair = 0; pair < used; ++pair) {
            const int64_t state = Number(CableEntry + CablePairs[pair].state, instance);
            const int64_t length = Number(CableEntry + CablePairs[pair].length, instance);
            whole += state == PairOk;
            EXPECT_TRUE(state != PairOk || (length >= 0 && length <= LongestChannel))
                << where << " pair " << pair + 1 << ": " << length << " m";
            EXPECT_TRUE(state != PairWithoutCable || length == 0) << where << " pair " << pair + 1;
        }
        if (up)
            EXPECT_EQ(whole, used) << where << ": a link runs on whole pairs";
        else
            EXPECT_LT(whole, used) << where << ": a link is down on whole pairs";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPorts, testing::ValuesIn(apptest::ShippedFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return apptest::ShippedFileTestName(info.param);
                         });

} // namespace

} // namespace shipped_ports_test
