// What the shipped agent data says of a port agrees with itself: a port's
// type names its medium and its interface's speed, its link state is its
// interface's, the speed and duplex it runs at are ones its type can, a
// cable test finds whole the pairs that a link runs on, a port that is down
// carries no traffic, the front panel lights a port with its link on the
// side of its medium, a port delivers power to a device on its link, as
// much as its unit consumes, and a mirror group copies to a port that is up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ShippedFileTest.h"
#include "ShippedObjects.h"

namespace shipped_ports_test {

namespace {

using apptest::Joined;
using apptest::ParsedOid;
using kswsim::Oid;
using kswsim::SimValue;

class ShippedPorts : public apptest::ShippedFileTest {
protected:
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

// The tables of what ports carried since the switch started: the port is
// the first index of their rows, and their counters count the frames the
// port sent or received (and their octets).
const struct PortTraffic {
    const char* what;
    const char* entry;
} PortTrafficTables[] = {
    {"interfaces", "1.3.6.1.2.1.2.2.1"},
    {"interface extensions", "1.3.6.1.2.1.31.1.1.1"},
    {"bridge port frames", "1.3.6.1.2.1.17.4.4.1"},
    {"Ethernet statistics", "1.3.6.1.2.1.10.7.2.1"},
    {"LLDP frames sent", "1.0.8802.1.1.2.1.2.6.1"},
    {"LLDP frames received", "1.0.8802.1.1.2.1.2.7.1"},
    {"EAPOL frames", "1.0.8802.1.1.1.1.2.2.1"},
    {"802.1X authentications", "1.0.8802.1.1.1.1.2.3.1"},
    {"802.1X sessions", "1.0.8802.1.1.1.1.2.4.1"},
    {"OAM PDUs", "1.3.6.1.2.1.158.1.4.1"},
};

// What a port carries now: rates and shares of its speed, by column.
const char* const PortRateColumns[] = {
    "1.3.6.1.4.1.64223.12.1.1.8.1.2", // TX per second
    "1.3.6.1.4.1.64223.12.1.1.8.1.3", // RX per second
    "1.3.6.1.4.1.64223.12.1.1.8.1.4", // utilisation
};

// The histories of what ports carried: the port is the first index; a row
// counts the period that ends at its end column's DateAndTime.
const struct PortHistory {
    const char* what;
    const char* entry;
    uint32_t end;
} PortHistories[] = {
    {"historical packets", "1.3.6.1.4.1.64223.12.66.2.1.1.1", 18},
    {"historical errors", "1.3.6.1.4.1.64223.12.66.2.1.2.1", 10},
};

const std::string IfLastChange = "1.3.6.1.2.1.2.2.1.9";
const std::string SysUpTime = "1.3.6.1.2.1.1.3.0";
const std::string SwitchClock = "1.3.6.1.4.1.64223.12.10.2.0";

bool IsCounter(const SimValue& value) {
    return value.type == kswsim::SmiType::Counter32 || value.type == kswsim::SmiType::Counter64;
}

// The counters of a table's rows, by row (the instance after the column).
std::map<Oid, std::vector<std::pair<uint32_t, int64_t>>> CountersByRow(const apptest::ShippedObjects& objects,
                                                                       const std::string& entry) {
    std::map<Oid, std::vector<std::pair<uint32_t, int64_t>>> rows;
    for (const auto& [oid, value] : objects.Under(ParsedOid(entry)))
        if (IsCounter(value) && oid.size() > 1)
            rows[Oid(oid.begin() + 1, oid.end())].emplace_back(oid.front(), value.number);
    return rows;
}

// The counters that count something, as "column N: count" texts.
std::string CountsText(const std::vector<std::pair<uint32_t, int64_t>>& counters) {
    std::string text;
    for (const auto& [column, count] : counters)
        if (count != 0)
            text += (text.empty() ? "" : ", ") + ("column " + std::to_string(column) + ": " + std::to_string(count));
    return text;
}

// A port whose link is down carries nothing after its link went down (its
// interface's last change after the switch's start, which is its clock less
// its up time): counters since the start are 0 when the link has been down
// since then, rates are 0, and no history period that ends after the link
// went down counts anything.
TEST_P(ShippedPorts, PortsThatAreDownCarryNoTrafficSinceTheirLastChange) {
    const SimValue* clock = Objects().Find(SwitchClock);
    const SimValue* upTime = Objects().Find(SysUpTime);
    ASSERT_TRUE(clock && upTime);
    const int64_t started = apptest::UtcSeconds(clock->octets) - upTime->number / 100;
    int down = 0;
    for (const auto& [instance, status] : Objects().Under(ParsedOid(IfOperStatus))) {
        if (status.number == IfUp)
            continue;
        ++down;
        const int64_t lastChange = Number(IfLastChange, instance);
        const int64_t wentDown = started + lastChange / 100;
        const std::string where = "port " + kswsim::oidText(instance) + " (ifOperStatus down, ifLastChange " +
                                  std::to_string(lastChange) + ")";
        for (const PortTraffic& table : PortTrafficTables)
            for (const auto& [row, counters] : CountersByRow(Objects(), table.entry)) {
                if (row.front() != instance.front() || lastChange != 0)
                    continue;
                EXPECT_EQ(CountsText(counters), "") << where << ": " << table.what << " " << table.entry << " row "
                                                    << kswsim::oidText(row) << " counts since the start";
            }
        for (const char* column : PortRateColumns)
            EXPECT_LE(Number(column, instance), 0) << where << ": " << column << "." << kswsim::oidText(instance);
        for (const PortHistory& history : PortHistories)
            for (const auto& [row, counters] : CountersByRow(Objects(), history.entry)) {
                const SimValue* end = Objects().Find(Joined(ParsedOid(history.entry), Joined({history.end}, row)));
                if (row.front() != instance.front() || !end || apptest::UtcSeconds(end->octets) <= wentDown)
                    continue;
                EXPECT_EQ(CountsText(counters), "")
                    << where << ": " << history.what << " " << history.entry << " row " << kswsim::oidText(row)
                    << " in the period ending " << apptest::DateAndTimeText(end->octets);
            }
    }
    EXPECT_GT(down, 0);
}

// Power over Ethernet: a unit's consumption, what remains and its limit, in
// watts; a port's power in milliwatts, its voltage in volts, its current in
// milliamperes and its state as the agent words it.
const std::string PoeUnitEntry = "1.3.6.1.4.1.64223.12.24.2.1.1.";
const std::string PoePortEntry = "1.3.6.1.4.1.64223.12.24.4.1.1.";
const std::string PoePortSettingsEntry = "1.3.6.1.4.1.64223.12.24.3.1.1.";
const std::string DeliveringPower = "Delivering power";
constexpr int64_t PoeEnabled = 2;
constexpr int64_t MilliwattsInAWatt = 1000;

// A unit consumes what its ports deliver (to the watt) and has the rest of
// its limit left; a port delivers power while its state says so, with its
// link up to the device it powers and its PoE enabled, at its voltage
// times its current (to two percent).
TEST_P(ShippedPorts, PoweredPortsAddUpToTheirUnitsConsumption) {
    std::map<int64_t, int64_t> delivered; // milliwatts by unit
    const auto powers = Objects().Under(ParsedOid(PoePortEntry + "3"));
    ASSERT_FALSE(powers.empty());
    for (const auto& [instance, power] : powers) {
        const uint32_t port = instance.front();
        const std::string where = "PoE port " + std::to_string(port) + " (unit " + std::to_string(UnitOf(port)) +
                                  " port " + std::to_string((port - 1) % PortsPerUnit + 1) + ")";
        delivered[UnitOf(port)] += power.number;
        const SimValue* state = Cell(PoePortEntry + "6", instance);
        const bool delivering = state && state->octets == DeliveringPower;
        EXPECT_EQ(delivering, power.number > 0)
            << where << ": " << power.number << " mW, state \"" << (state ? state->octets : "") << "\"";
        if (!delivering)
            continue;
        EXPECT_TRUE(Objects().LinkUp(port)) << where << " delivers power, ifOperStatus." << port << " reads down";
        EXPECT_EQ(Number(PoePortSettingsEntry + "2", instance), PoeEnabled)
            << where << " delivers power, its PoE settings row does not enable it";
        const int64_t product = Number(PoePortEntry + "4", instance) * Number(PoePortEntry + "5", instance);
        EXPECT_LE(std::abs(product - power.number) * 50, power.number)
            << where << ": " << power.number << " mW at " << Number(PoePortEntry + "4", instance) << " V and "
            << Number(PoePortEntry + "5", instance) << " mA";
    }
    const auto consumed = Objects().Under(ParsedOid(PoeUnitEntry + "2"));
    ASSERT_FALSE(consumed.empty());
    for (const auto& [instance, watts] : consumed) {
        const int64_t unit = instance.front();
        const int64_t milliwatts = delivered[unit];
        EXPECT_LE(std::abs(watts.number * MilliwattsInAWatt - milliwatts), MilliwattsInAWatt / 2)
            << "PoE unit " << unit << " consumes " << watts.number << " W, its ports in the PoE port table deliver "
            << milliwatts << " mW";
        EXPECT_EQ(watts.number + Number(PoeUnitEntry + "3", instance), Number(PoeUnitEntry + "4", instance))
            << "PoE unit " << unit << ": consumed and remaining power make its limit";
        delivered.erase(unit);
    }
    for (const auto& [unit, milliwatts] : delivered)
        EXPECT_EQ(milliwatts, 0) << "unit " << unit << " has powered ports and no PoE unit row";
}

// The unit table: a unit's model and the LED octets its front panel shows,
// which the panel's poll reads again from the LED status object.
const std::string UnitEntry = "1.3.6.1.4.1.64223.12.11.1.9.4.1.";
const std::string LedStatus = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2";
const std::string StackingMode = "1.3.6.1.4.1.64223.12.11.1.9.6.0";
constexpr int64_t StackingEnabled = 1;
constexpr size_t StackingOctet = 7;
constexpr size_t FirstPortOctet = 31; // port N's octet is 31 + N
constexpr int64_t Uplinks = 4;        // the last ports of every model

// The two sides of a combo port (ports 21 to 24 of the 28-port models): its
// copper jack (the "T" pictures) and its SFP cage. The octet's bits pick one:
// 0x03 under mask 0x37 the model's first side, 0x23 its second, 0x62 or
// 0x61 its second (in orange), no bit 1 neither, anything else its first.
enum class Side { Dark, Copper, Fibre };

struct ComboModel {
    const char* model;
    Side first;
    Side second;
};

const ComboModel ComboModels[] = {
    {"KSW-7430-28DE", Side::Copper, Side::Fibre},    {"KSW-7430-28DE-DC", Side::Copper, Side::Fibre},
    {"KSW-7430-28DU", Side::Copper, Side::Fibre},    {"KSW-7430-28RU", Side::Fibre, Side::Copper},
    {"KSW-7430-28RU-DC", Side::Fibre, Side::Copper},
};
constexpr uint32_t FirstCombo = 21;
constexpr uint32_t LastCombo = 24;

Side ComboSide(const ComboModel& model, uint8_t octet) {
    if ((octet & 0x37) == 0x03)
        return model.first;
    if ((octet & 0x37) == 0x23 || (octet & 0x62) == 0x62 || (octet & 0x61) == 0x61)
        return model.second;
    return (octet & 0x02) == 0 ? Side::Dark : model.first;
}

const char* SideName(Side side) {
    return side == Side::Dark ? "dark" : side == Side::Copper ? "lit on its copper jack" : "lit on its SFP cage";
}

bool IsCombo(const std::string& model, uint32_t port) {
    return port >= FirstCombo && port <= LastCombo &&
           std::any_of(std::begin(ComboModels), std::end(ComboModels),
                       [&model](const ComboModel& combo) { return model == combo.model; });
}

// The medium of a port that is no combo port: the uplinks are fibre cages,
// the others copper jacks.
Side PanelMedium(int64_t ports, uint32_t port) {
    return static_cast<int64_t>(port) > ports - Uplinks ? Side::Fibre : Side::Copper;
}

// What the front panel shows of a port: dark, or lit on the side of its
// medium. Ordinary ports are copper jacks lit by bits 0 and 1, uplinks
// fibre cages lit by bits 0 to 2; with stacking the third and fourth
// uplinks show the stacking links of octet 7 (bit 1 and bit 0).
Side PanelSide(const std::string& leds, const std::string& model, int64_t ports, bool stacking, uint32_t port) {
    const auto octet = [&leds](size_t index) {
        return index < leds.size() ? static_cast<uint8_t>(leds[index]) : uint8_t{0};
    };
    const uint8_t own = octet(FirstPortOctet + port);
    const int64_t uplink = static_cast<int64_t>(port) - (ports - Uplinks);
    if (uplink > 0) {
        if (stacking && uplink >= 3)
            return octet(StackingOctet) & (uplink == 3 ? 0x02 : 0x01) ? Side::Fibre : Side::Dark;
        return own & 0x07 ? Side::Fibre : Side::Dark;
    }
    for (const ComboModel& combo : ComboModels)
        if (IsCombo(model, port) && model == combo.model)
            return ComboSide(combo, own);
    return own & 0x03 ? Side::Copper : Side::Dark;
}

// Each present unit's panel shows the LED octets of its unit row; a port
// is lit while its interface's link is up, on the side of the medium that
// the port information table gives the port's link (or its only medium).
TEST_P(ShippedPorts, PanelsShowEachPortsLinkOnItsMedium) {
    const SimValue* mode = Objects().Find(StackingMode);
    const bool stacking = mode && mode->number == StackingEnabled;
    const auto units = Objects().PresentUnits();
    ASSERT_FALSE(units.empty());
    for (const auto& [unit, ports] : units) {
        const Oid instance = {unit};
        const SimValue* model = Cell(UnitEntry + "9", instance);
        const SimValue* rowLeds = Cell(UnitEntry + "5", instance);
        const SimValue* polled = Cell(LedStatus, instance);
        ASSERT_TRUE(model && rowLeds && polled) << "unit " << unit;
        EXPECT_EQ(rowLeds->octets, polled->octets)
            << "unit " << unit << ": the unit table's LED octets " << kswsim::hexText(rowLeds->octets)
            << " and the LED status object's " << kswsim::hexText(polled->octets);
        for (uint32_t port = 1; port <= static_cast<uint32_t>(ports); ++port) {
            const uint32_t interface = (unit - 1) * PortsPerUnit + port;
            const Side shown = PanelSide(polled->octets, model->octets, ports, stacking, port);
            const bool up = Objects().LinkUp(interface);
            const std::string where = "unit " + std::to_string(unit) + " port " + std::to_string(port) + " (" +
                                      model->octets + ", interface " + std::to_string(interface) + ")";
            EXPECT_EQ(shown != Side::Dark, up) << where << ": the panel shows it " << SideName(shown)
                                               << ", ifOperStatus." << interface << " reads " << (up ? "up" : "down");
            for (const Side medium : {Side::Copper, Side::Fibre}) {
                const Oid row = {interface, static_cast<uint32_t>(medium == Side::Copper ? Copper : Fiber)};
                const int64_t link = Number(PortInformationEntry + "5", row);
                if (link < 0)
                    continue;
                EXPECT_TRUE(shown == Side::Dark || link != LinkPass || shown == medium)
                    << where << ": the panel shows it " << SideName(shown) << ", the port information row "
                    << kswsim::oidText(row) << " has the link on " << (medium == Side::Copper ? "copper" : "fibre");
                EXPECT_TRUE(IsCombo(model->octets, port) || medium == PanelMedium(ports, port))
                    << where << ": the panel has no " << (medium == Side::Copper ? "copper jack" : "SFP cage")
                    << " for the port information row " << kswsim::oidText(row);
            }
        }
    }
}

// The loop detection state of the ports (by port; 2 loop) and the traffic
// each port sends and receives now, in packets a second.
const std::string LoopState = "1.3.6.1.4.1.64223.12.41.3.1.1.4";
const std::string UtilizationTx = "1.3.6.1.4.1.64223.12.1.1.8.1.2";
const std::string UtilizationRx = "1.3.6.1.4.1.64223.12.1.1.8.1.3";
constexpr int64_t Looped = 2;

// Loop detection finds a loop on a port whose link is up and shuts the
// port: it sends and receives nothing while the loop state stands.
TEST_P(ShippedPorts, LoopedPortsCarryNoTraffic) {
    const auto states = Objects().Under(ParsedOid(LoopState));
    ASSERT_FALSE(states.empty());
    for (const auto& [instance, state] : states) {
        if (state.number != Looped)
            continue;
        const uint32_t port = instance.front();
        const std::string where =
            "port " + std::to_string(port) + " is in a loop (" + LoopState + "." + std::to_string(port) + ")";
        EXPECT_TRUE(Objects().LinkUp(port)) << where << ", ifOperStatus." << port << " reads down";
        for (const std::string& column : {UtilizationTx, UtilizationRx})
            EXPECT_EQ(Number(column, instance), 0) << where << ", " << column << "." << port << " shows traffic";
    }
}

// The trunk groups (by group): their master port and member ports, numbered
// as the interfaces are.
const std::string TrunkMaster = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.3";
const std::string TrunkMembers = "1.3.6.1.4.1.64223.11.118.3.2.9.3.1.4";

// A trunk group joins ports of the units the switch has.
TEST_P(ShippedPorts, TrunkGroupsJoinPortsOfPresentUnits) {
    const auto units = Objects().PresentUnits();
    const auto present = [&units](uint32_t port) {
        const auto unit = units.find(static_cast<uint32_t>(UnitOf(port)));
        return unit != units.end() && (port - 1) % PortsPerUnit < static_cast<uint32_t>(unit->second);
    };
    const auto members = Objects().Under(ParsedOid(TrunkMembers));
    ASSERT_FALSE(members.empty());
    for (const auto& [instance, list] : members) {
        const std::string where = "trunk group " + kswsim::oidText(instance);
        const int64_t master = Number(TrunkMaster, instance);
        EXPECT_TRUE(master > 0 && present(static_cast<uint32_t>(master)))
            << where << ": master port " << master << " (" << TrunkMaster << ") is no port of a present unit";
        for (const uint32_t port : apptest::PortsOfList(list.octets))
            EXPECT_TRUE(present(port)) << where << ": member port " << port << " (" << TrunkMembers
                                       << ") is no port of a present unit";
    }
}

// The mirror groups (by group): their state (3 enabled), the port their
// copies go out of and the ports whose received and sent frames they copy.
const std::string MirrorState = "1.3.6.1.4.1.64223.11.118.3.2.10.5.1.3";
const std::string MirrorTarget = "1.3.6.1.4.1.64223.11.118.3.2.10.5.1.4";
const std::string MirrorSources[] = {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.5", "1.3.6.1.4.1.64223.11.118.3.2.10.5.1.6"};
constexpr int64_t MirrorEnabled = 3;

// An enabled mirror group sends its copies out of a target port whose link
// is up, and copies no frames of that port itself.
TEST_P(ShippedPorts, EnabledMirrorGroupsCopyToATargetPortThatIsUp) {
    int enabled = 0;
    for (const auto& [instance, state] : Objects().Under(ParsedOid(MirrorState))) {
        if (state.number != MirrorEnabled)
            continue;
        ++enabled;
        const int64_t target = Number(MirrorTarget, instance);
        const std::string where = "mirror group " + kswsim::oidText(instance) + " is enabled (" + MirrorState + "." +
                                  kswsim::oidText(instance) + "), its target port " + std::to_string(target) + " (" +
                                  MirrorTarget + "." + kswsim::oidText(instance) + ")";
        EXPECT_TRUE(target > 0 && Objects().LinkUp(static_cast<uint32_t>(target)))
            << where << " reads down (" << IfOperStatus << "." << target << ")";
        for (const std::string& column : MirrorSources)
            if (const SimValue* list = Cell(column, instance)) {
                const std::vector<uint32_t> sources = apptest::PortsOfList(list->octets);
                EXPECT_TRUE(std::find(sources.begin(), sources.end(), target) == sources.end())
                    << where << " is one of its source ports " << column << "." << kswsim::oidText(instance);
            }
    }
    EXPECT_GT(enabled, 0);
}

// The RSPAN VLANs (by VLAN): the mirror group whose copies they carry to
// the remote switch (0: none).
const std::string RspanMirrorGroup = "1.3.6.1.4.1.64223.12.68.3.1.1.6";

// An RSPAN VLAN carries the copies of a mirror group that makes some: the
// group it is bound to is enabled and has a target port.
TEST_P(ShippedPorts, RspanVlansCarryTheCopiesOfEnabledMirrorGroups) {
    int bound = 0;
    for (const auto& [instance, group] : Objects().Under(ParsedOid(RspanMirrorGroup))) {
        if (group.number == 0)
            continue;
        ++bound;
        const uint32_t number = static_cast<uint32_t>(group.number);
        const std::string where = "RSPAN VLAN " + kswsim::oidText(instance) + " is bound to mirror group " +
                                  std::to_string(number) + " (" + RspanMirrorGroup + "." + kswsim::oidText(instance) +
                                  ")";
        const SimValue* state = Cell(MirrorState, {number});
        ASSERT_TRUE(state) << where << ", which " << MirrorState << " does not list";
        EXPECT_EQ(state->number, MirrorEnabled)
            << where << ", which is not enabled (" << MirrorState << "." << number << " reads " << state->number << ")";
        EXPECT_GT(Number(MirrorTarget, {number}), 0)
            << where << ", which has no target port (" << MirrorTarget << "." << number << ")";
    }
    EXPECT_GT(bound, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPorts, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_ports_test
