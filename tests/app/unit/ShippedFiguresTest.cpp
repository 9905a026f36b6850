// The figures of the shipped agent data are those of one switch: the
// per-unit tables list the units the unit table holds, counters of one row
// differ, add up and were counted rather than typed (nor do measures grow
// evenly from row to row), errors are far fewer than packets, octets fit
// their frames, times fit the up time and a round trip, and periods end
// after they start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PageColumnReadings.h"
#include "ShippedFileTest.h"
#include "ShippedObjects.h"

namespace shipped_figures_test {

namespace {

using apptest::Joined;
using apptest::ParsedOid;
using kswsim::Oid;
using kswsim::SimValue;
using kswsim::SmiType;

class ShippedFigures : public apptest::ShippedFileTest {
protected:
    int64_t Number(const std::string& oid) const {
        const SimValue* value = Objects().Find(oid);
        EXPECT_TRUE(value) << oid;
        return value ? value->number : -1;
    }
};

// Tables of one row per unit, by a column; the unit is the first index.
const char* const PerUnitColumns[] = {
    "1.3.6.1.4.1.64223.12.1.1.9.1.2",  // DRAM utilisation
    "1.3.6.1.4.1.64223.12.1.1.10.1.2", // flash utilisation
    "1.3.6.1.4.1.64223.12.11.1.6.1.3", // power
    "1.3.6.1.4.1.64223.12.11.1.7.1.3", // fans
    "1.3.6.1.4.1.64223.12.11.1.8.1.2", // temperature
};

TEST_P(ShippedFigures, PerUnitTablesListThePresentUnits) {
    const std::map<uint32_t, int64_t> units = Objects().PresentUnits();
    ASSERT_FALSE(units.empty());
    std::set<uint32_t> present;
    int64_t interfaces = 0;
    for (const auto& [unit, ports] : units) {
        present.insert(unit);
        interfaces += ports;
    }
    EXPECT_EQ(Number("1.3.6.1.4.1.64223.12.11.1.9.3.0"), static_cast<int64_t>(units.size())) << "Number of Units";
    EXPECT_EQ(Number("1.3.6.1.2.1.2.1.0"), interfaces) << "ifNumber";
    for (const char* column : PerUnitColumns) {
        std::set<uint32_t> listed;
        for (const auto& [instance, value] : Objects().Under(ParsedOid(column)))
            listed.insert(instance.at(0));
        EXPECT_EQ(listed, present) << column;
    }
}

bool IsCounter(const SimValue& value) { return value.type == SmiType::Counter32 || value.type == SmiType::Counter64; }

// At most two nonzero counters of one table row or scalar group agree.
TEST_P(ShippedFigures, CountersOfOneRowDiffer) {
    std::map<std::pair<Oid, Oid>, std::map<int64_t, int>> counts;
    for (const auto& [oid, value] : Objects().All())
        if (IsCounter(value) && value.number != 0)
            ++counts[Objects().RowOf(oid)][value.number];
    for (const auto& [row, values] : counts)
        for (const auto& [number, count] : values)
            EXPECT_LE(count, 2) << kswsim::oidText(row.first) << " row " << kswsim::oidText(row.second) << ": " << count
                                << " counters hold " << number;
}

// The counters of one row do not climb by one step from column to column:
// four in a row that do (three equal steps) were typed, not counted.
TEST_P(ShippedFigures, CountersOfOneRowDoNotStepEvenly) {
    constexpr int TypedSteps = 3;
    std::map<std::pair<Oid, Oid>, std::vector<int64_t>> rows;
    for (const auto& [oid, value] : Objects().All())
        if (IsCounter(value))
            rows[Objects().RowOf(oid)].push_back(value.number);
    for (const auto& [row, numbers] : rows) {
        // All() lists a table column by column: a row's counters follow
        // their columns' order.
        int equalSteps = 1;
        for (size_t i = 2; i < numbers.size() && equalSteps < TypedSteps; ++i) {
            const int64_t step = numbers[i] - numbers[i - 1];
            equalSteps = step != 0 && step == numbers[i - 1] - numbers[i - 2] ? equalSteps + 1 : 1;
        }
        EXPECT_LT(equalSteps, TypedSteps)
            << kswsim::oidText(row.first) << " row " << kswsim::oidText(row.second) << " steps evenly";
    }
}

// A number a switch measured: a counter, a gauge, or an integer that a
// page shows read-only and is no index or setting.
bool IsMeasured(const std::string& column, const SimValue& value) {
    if (IsCounter(value) || value.type == SmiType::Gauge32)
        return true;
    if (value.type != SmiType::Integer)
        return false;
    const auto& columns = apptest::GenericPageColumns();
    const auto uses = columns.find(column);
    return uses != columns.end() && uses->second.front().column->Access == ACC_READONLY;
}

// What a switch measured on its ports does not grow evenly with the port:
// the values of a column that lie on one line over the rows' last index
// (TX twelve times the port, every third port idle) were typed. A column
// that shows the index itself is no measure of anything.
TEST_P(ShippedFigures, MeasuresDoNotGrowEvenlyWithTheRowsNumber) {
    constexpr size_t TypedRows = 4;
    // The nonzero values of a column by the instance before the last
    // number: (last number, value) in the order of the rows.
    std::map<std::pair<Oid, Oid>, std::vector<std::pair<int64_t, int64_t>>> lines;
    for (const auto& [oid, value] : Objects().All()) {
        const auto& [entry, instance] = Objects().RowOf(oid);
        if (instance.empty() || value.number == 0)
            continue;
        const Oid column(oid.begin(), oid.begin() + static_cast<std::ptrdiff_t>(entry.size() + 1));
        if (IsMeasured(kswsim::oidText(column), value))
            lines[{column, Oid(instance.begin(), instance.end() - 1)}].emplace_back(instance.back(), value.number);
    }
    int columns = 0;
    for (const auto& [column, rows] : lines) {
        if (rows.size() < TypedRows)
            continue;
        ++columns;
        // Plain names, not bindings: a lambda captures them under every compiler.
        const int64_t i0 = rows[0].first, v0 = rows[0].second;
        const int64_t i1 = rows[1].first, v1 = rows[1].second;
        const bool onOneLine = std::all_of(rows.begin(), rows.end(), [&](const std::pair<int64_t, int64_t>& row) {
            return (row.second - v0) * (i1 - i0) == (v1 - v0) * (row.first - i0);
        });
        const bool showsTheIndex =
            std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row.first == row.second; });
        EXPECT_FALSE(onOneLine && v1 != v0 && !showsTheIndex)
            << kswsim::oidText(column.first) << " " << kswsim::oidText(column.second)
            << " grows evenly with the row: " << v0 << " at " << i0 << ", " << v1 << " at " << i1 << ", "
            << rows.back().second << " at " << rows.back().first;
    }
    EXPECT_GT(columns, 30);
}

// A counter past a million counted what came, not a round figure: no
// multiple of 100,000 or of 2^20.
TEST_P(ShippedFigures, LargeCountersAreNoRoundFigures) {
    constexpr int64_t Million = 1000000;
    for (const auto& [oid, value] : Objects().All()) {
        if (IsCounter(value) && value.number >= Million) {
            EXPECT_TRUE(value.number % 100000 != 0 && value.number % (int64_t{1} << 20) != 0)
                << kswsim::oidText(oid) << " counts " << value.number;
        }
    }
}

// A total and its parts, as columns of one entry (or objects of one group,
// instance 0).
struct Sum {
    const char* what;
    const char* entry;
    uint32_t total;
    std::vector<uint32_t> parts;
};

const Sum Sums[] = {
    {"IP datagrams received", "1.3.6.1.2.1.4", 3, {4, 5, 6, 7, 8, 9}},
    {"historical packets received by size", "1.3.6.1.4.1.64223.12.66.2.1.1.1", 6, {8, 9, 10, 11, 12, 13}},
    {"historical packets received by kind", "1.3.6.1.4.1.64223.12.66.2.1.1.1", 6, {14, 15, 16}},
    {"ACL rule hits by colour", "1.3.6.1.4.1.64223.12.9.3.8.1", 4, {5, 6, 7}},
    {"egress ACL rule hits by colour", "1.3.6.1.4.1.64223.12.89.3.4.1", 4, {5, 6, 7}},
};

// The instances of a total's column; the group's ".0" for scalars.
std::map<Oid, SimValue> TotalCells(const apptest::ShippedObjects& objects, const Sum& sum) {
    return objects.Under(Joined(ParsedOid(sum.entry), {sum.total}));
}

TEST_P(ShippedFigures, TotalsAreTheSumsOfTheirParts) {
    for (const Sum& sum : Sums) {
        const auto totals = TotalCells(Objects(), sum);
        EXPECT_FALSE(totals.empty()) << sum.what;
        for (const auto& [instance, total] : totals) {
            int64_t parts = 0;
            for (const uint32_t part : sum.parts)
                if (const SimValue* value = Objects().Find(Joined(ParsedOid(sum.entry), Joined({part}, instance))))
                    parts += value->number;
            EXPECT_EQ(total.number, parts) << sum.what << " " << kswsim::oidText(instance);
        }
    }
}

// A page column named "Total ..." after counters of its own shows their
// sum since the previous total, drops left out (they are counted apart).
TEST_P(ShippedFigures, TotalColumnsAddTheColumnsBeforeThem) {
    int totals = 0;
    for (const apptest::PagePanel& use : apptest::PanelsWithData()) {
        const std::vector<const MxSNMPVarDef*> columns = apptest::AgentColumns(*use.panel);
        std::vector<const MxSNMPVarDef*> parts;
        for (const MxSNMPVarDef* column : columns) {
            const std::string name = column->Name;
            if (!name.starts_with("Total ") || parts.empty()) {
                if (column->Syntax == SYN_COUNTER && name.find("Drop") == name.npos)
                    parts.push_back(column);
                continue;
            }
            for (const auto& [instance, total] : Objects().Under(ParsedOid(column->Oid))) {
                int64_t sum = 0;
                for (const MxSNMPVarDef* part : parts)
                    if (const SimValue* value = Objects().Find(Joined(ParsedOid(part->Oid), instance)))
                        sum += value->number;
                ++totals;
                EXPECT_EQ(total.number, sum)
                    << use.page->handler << ": \"" << name << "\" " << kswsim::oidText(instance);
            }
            parts.clear();
        }
    }
    EXPECT_GT(totals, 0);
}

// A 64-bit counter and its 32-bit counterpart count the same: the low 32
// bits agree; errors and discards are far fewer than the packets.
TEST_P(ShippedFigures, InterfaceCountersAgree) {
    const std::string ifEntry = "1.3.6.1.2.1.2.2.1.";
    const std::string ifXEntry = "1.3.6.1.2.1.31.1.1.1.";
    const struct {
        const char* counter32;
        const char* counter64;
    } pairs[] = {{"2.2.1.10", "31.1.1.1.6"},    {"2.2.1.11", "31.1.1.1.7"},   {"2.2.1.16", "31.1.1.1.10"},
                 {"2.2.1.17", "31.1.1.1.11"},   {"31.1.1.1.2", "31.1.1.1.8"}, {"31.1.1.1.3", "31.1.1.1.9"},
                 {"31.1.1.1.4", "31.1.1.1.12"}, {"31.1.1.1.5", "31.1.1.1.13"}};
    const auto interfaces = Objects().Under(ParsedOid(ifEntry + "1"));
    ASSERT_FALSE(interfaces.empty());
    for (const auto& [instance, index] : interfaces) {
        for (const auto& pair : pairs) {
            const SimValue* low =
                Objects().Find(Joined(ParsedOid(std::string("1.3.6.1.2.1.") + pair.counter32), instance));
            const SimValue* high =
                Objects().Find(Joined(ParsedOid(std::string("1.3.6.1.2.1.") + pair.counter64), instance));
            ASSERT_TRUE(low && high) << pair.counter32 << " " << index.number;
            EXPECT_EQ(low->number, high->number & 0xFFFFFFFF) << pair.counter32 << " " << index.number;
        }
        const int64_t inPackets = Objects().Find(Joined(ParsedOid(ifEntry + "11"), instance))->number;
        const int64_t outPackets = Objects().Find(Joined(ParsedOid(ifEntry + "17"), instance))->number;
        for (const char* errors : {"13", "14"})
            EXPECT_LE(Objects().Find(Joined(ParsedOid(ifEntry + errors), instance))->number * 100, inPackets)
                << "ifTable column " << errors << " " << index.number;
        for (const char* errors : {"19", "20"})
            EXPECT_LE(Objects().Find(Joined(ParsedOid(ifEntry + errors), instance))->number * 100, outPackets)
                << "ifTable column " << errors << " " << index.number;
    }
}

// Periods as pairs of DateAndTime columns of one entry: the end comes
// after the start.
const struct Period {
    const char* what;
    const char* start;
    const char* end;
} Periods[] = {
    {"historical packets", "1.3.6.1.4.1.64223.12.66.2.1.1.1.17", "1.3.6.1.4.1.64223.12.66.2.1.1.1.18"},
    {"historical errors", "1.3.6.1.4.1.64223.12.66.2.1.2.1.9", "1.3.6.1.4.1.64223.12.66.2.1.2.1.10"},
    {"historical utilisation", "1.3.6.1.4.1.64223.12.66.2.2.1.1.3", "1.3.6.1.4.1.64223.12.66.2.2.1.1.4"},
};

TEST_P(ShippedFigures, PeriodsEndAfterTheyStart) {
    for (const Period& period : Periods) {
        const auto starts = Objects().Under(ParsedOid(period.start));
        EXPECT_FALSE(starts.empty()) << period.what;
        for (const auto& [instance, start] : starts) {
            const SimValue* end = Objects().Find(Joined(ParsedOid(period.end), instance));
            ASSERT_TRUE(end) << period.what;
            // DateAndTime: year (two octets), month, day, hour, minutes,
            // seconds, deciseconds compare as octets.
            EXPECT_LT(start.octets.substr(0, 8), end->octets.substr(0, 8))
                << period.what << " " << kswsim::oidText(instance);
        }
    }
    const int64_t upTime = Number("1.3.6.1.2.1.1.3.0");
    for (const auto& [instance, time] : Objects().Under(ParsedOid("1.3.6.1.2.1.31.1.1.1.19")))
        EXPECT_LE(time.number, upTime) << "discontinuity time of interface " << kswsim::oidText(instance);
}

// A period the switch counted has ended by its clock: its end, in UTC, is
// no later than the clock's.
TEST_P(ShippedFigures, PeriodsEndByTheSwitchsClock) {
    const SimValue* clock = Objects().Find(ParsedOid("1.3.6.1.4.1.64223.12.10.2.0"));
    ASSERT_TRUE(clock);
    const int64_t now = apptest::UtcSeconds(clock->octets);
    for (const Period& period : Periods)
        for (const auto& [instance, end] : Objects().Under(ParsedOid(period.end)))
            EXPECT_LE(apptest::UtcSeconds(end.octets), now)
                << period.what << " " << period.end << "." << kswsim::oidText(instance) << " ends "
                << apptest::DateAndTimeText(end.octets) << ", the switch's clock reads "
                << apptest::DateAndTimeText(clock->octets);
}

// A period the switch counted began once it had started: its start, in UTC,
// is no earlier than the clock less the time the switch has been up.
TEST_P(ShippedFigures, PeriodsStartOnceTheSwitchWasUp) {
    const SimValue* clock = Objects().Find(ParsedOid("1.3.6.1.4.1.64223.12.10.2.0"));
    ASSERT_TRUE(clock);
    const int64_t upTime = Number("1.3.6.1.2.1.1.3.0");
    const int64_t started = apptest::UtcSeconds(clock->octets) - upTime / 100;
    for (const Period& period : Periods)
        for (const auto& [instance, start] : Objects().Under(ParsedOid(period.start)))
            EXPECT_GE(apptest::UtcSeconds(start.octets), started)
                << period.what << " " << period.start << "." << kswsim::oidText(instance) << " starts "
                << apptest::DateAndTimeText(start.octets) << ", before the switch started: its clock reads "
                << apptest::DateAndTimeText(clock->octets) << " after " << upTime
                << " hundredths of a second up (1.3.6.1.2.1.1.3.0)";
}

// Words that name the two sides of one count: a column whose name has the
// first where a column of its row has the second counts the same thing the
// other way (received and sent, in and out) or of the other class (low and
// high drop precedence). A switch counts the two sides apart; they differ.
const std::pair<const char*, const char*> OppositeWords[] = {
    {"RX", "TX"}, {"Rx", "Tx"}, {"Received", "Sent"}, {"Received", "Send"}, {"In", "Out"}, {"Low", "High"},
};

// The name with the word (a whole word) replaced; empty when it has none.
std::string WithWordReplaced(const std::string& name, const std::string& word, const std::string& by) {
    std::istringstream words(name);
    std::string replaced;
    bool found = false;
    for (std::string each; words >> each;) {
        found = found || each == word;
        replaced += (replaced.empty() ? "" : " ") + (each == word ? by : each);
    }
    return found ? replaced : "";
}

bool IsCounter(const MxSNMPVarDef& column) { return column.Syntax == SYN_COUNTER || column.Syntax == SYN_COUNTER64; }

// The columns of each panel paired by the words: the first column names
// the first word, the second the second.
std::vector<std::pair<const MxSNMPVarDef*, const MxSNMPVarDef*>>
ColumnsPairedBy(std::span<const std::pair<const char*, const char*>> pairs, bool (*kind)(const MxSNMPVarDef&)) {
    std::vector<std::pair<const MxSNMPVarDef*, const MxSNMPVarDef*>> paired;
    for (const apptest::PagePanel& use : apptest::PanelsWithData()) {
        const std::vector<const MxSNMPVarDef*> columns = apptest::AgentColumns(*use.panel);
        for (const MxSNMPVarDef* first : columns)
            for (const MxSNMPVarDef* second : columns)
                for (const auto& [word, by] : pairs)
                    if (kind(*first) && kind(*second) && WithWordReplaced(first->Name, word, by) == second->Name)
                        paired.emplace_back(first, second);
    }
    return paired;
}

// Tables whose two sides count the same frames: a loopback test receives
// what it sent.
const char* const EqualSidesEntries[] = {
    "1.3.6.1.4.1.64223.12.67.3.2.1",
};

bool CountsEqualSides(const MxSNMPVarDef& column) {
    return std::any_of(std::begin(EqualSidesEntries), std::end(EqualSidesEntries), [&column](const char* entry) {
        return std::string(column.Oid).starts_with(std::string(entry) + ".");
    });
}

// A count a page shows: a counter, or a read-only number of no options.
bool IsCount(const MxSNMPVarDef& column) {
    return IsCounter(column) || (column.Syntax == SYN_INTEGER && column.Access == ACC_READONLY && !column.Options);
}

TEST_P(ShippedFigures, CountsOfTheTwoSidesOfOneRowDiffer) {
    int rows = 0;
    for (const auto& [first, second] : ColumnsPairedBy(OppositeWords, IsCount)) {
        if (CountsEqualSides(*first))
            continue;
        for (const auto& [instance, value] : Objects().Under(ParsedOid(first->Oid))) {
            const SimValue* other = Objects().Find(Joined(ParsedOid(second->Oid), instance));
            if (!other || value.number == 0)
                continue;
            ++rows;
            EXPECT_NE(value.number, other->number) << "\"" << first->Name << "\" and \"" << second->Name << "\" "
                                                   << first->Oid << "." << kswsim::oidText(instance);
        }
    }
    EXPECT_GT(rows, 100);
}

// Octets and the frames that carried them: Ethernet frames are 64 to 9,216
// octets long (the largest jumbo frame), so the octets of a row lie between
// 64 and 9,216 times its frames. The columns of a page are paired by their
// names, the interfaces' counters by their objects.
const std::pair<const char*, const char*> OctetsAndFramesWords[] = {
    {"Octets", "Frames"}, {"Octets", "Packets"}, {"Bytes", "Packets"}, {"Bytes", "Frames"}};

struct OctetsOfFrames {
    const char* what;
    const char* octets;
    std::vector<const char*> frames;
};

const OctetsOfFrames InterfaceOctets[] = {
    {"interface octets received",
     "1.3.6.1.2.1.31.1.1.1.6",
     {"1.3.6.1.2.1.31.1.1.1.7", "1.3.6.1.2.1.31.1.1.1.8", "1.3.6.1.2.1.31.1.1.1.9"}},
    {"interface octets sent",
     "1.3.6.1.2.1.31.1.1.1.10",
     {"1.3.6.1.2.1.31.1.1.1.11", "1.3.6.1.2.1.31.1.1.1.12", "1.3.6.1.2.1.31.1.1.1.13"}},
    {"multicast route octets", "1.3.6.1.2.1.83.1.1.2.1.10", {"1.3.6.1.2.1.83.1.1.2.1.8"}},
};

constexpr int64_t SmallestFrame = 64;
constexpr int64_t LargestFrame = 9216;

TEST_P(ShippedFigures, OctetsAreThoseOfTheirFrames) {
    std::vector<OctetsOfFrames> pairs(std::begin(InterfaceOctets), std::end(InterfaceOctets));
    for (const auto& [octets, frames] : ColumnsPairedBy(OctetsAndFramesWords, IsCounter))
        pairs.push_back({octets->Name, octets->Oid, {frames->Oid}});
    int rows = 0;
    for (const OctetsOfFrames& pair : pairs) {
        const auto cells = Objects().Under(ParsedOid(pair.octets));
        EXPECT_FALSE(cells.empty()) << pair.what;
        for (const auto& [instance, octets] : cells) {
            int64_t frames = 0;
            for (const char* column : pair.frames)
                if (const SimValue* value = Objects().Find(Joined(ParsedOid(column), instance)))
                    frames += value->number;
            ++rows;
            EXPECT_TRUE(octets.number >= SmallestFrame * frames && octets.number <= LargestFrame * frames)
                << pair.what << " " << pair.octets << "." << kswsim::oidText(instance) << ": " << octets.number
                << " octets in " << frames << " frames";
        }
    }
    EXPECT_GT(rows, 50);
}

// Time ticks count from the agent's start at most: no up time, age, session
// or timestamp is longer than the system's up time.
TEST_P(ShippedFigures, TimeTicksAreNoLongerThanTheSystemsUpTime) {
    const int64_t upTime = Number("1.3.6.1.2.1.1.3.0");
    int cells = 0;
    for (const auto& [oid, uses] : apptest::GenericPageColumns()) {
        if (uses.front().column->Syntax != SYN_TIMETICKS)
            continue;
        for (const auto& [instance, value] : Objects().Under(ParsedOid(oid))) {
            ++cells;
            EXPECT_LE(value.number, upTime) << uses.front().handler << ": \"" << uses.front().column->Name << "\" "
                                            << oid << "." << kswsim::oidText(instance);
        }
    }
    EXPECT_GT(cells, 100);
}

// Round trips to the servers and hosts a switch reaches take milliseconds:
// less than a second, by the end of the column's name and its unit.
struct RoundTrip {
    const char* nameEnd;
    int syntax;
    int64_t second; // a second in the column's unit
};

const RoundTrip RoundTrips[] = {
    {"Round Trip Time", SYN_TIMETICKS, 100},
    {"Rtt", SYN_INTEGER, 1000},
    {"Rtt", SYN_GUAGE, 1000},
};

TEST_P(ShippedFigures, RoundTripsTakeLessThanASecond) {
    int cells = 0;
    for (const auto& [oid, uses] : apptest::GenericPageColumns())
        for (const RoundTrip& trip : RoundTrips) {
            const MxSNMPVarDef& column = *uses.front().column;
            if (column.Syntax != trip.syntax || !std::string(column.Name).ends_with(trip.nameEnd))
                continue;
            for (const auto& [instance, value] : Objects().Under(ParsedOid(oid))) {
                ++cells;
                EXPECT_LT(value.number, trip.second) << uses.front().handler << ": \"" << column.Name << "\" " << oid
                                                     << "." << kswsim::oidText(instance);
            }
        }
    EXPECT_GT(cells, 10);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFigures, testing::ValuesIn(apptest::ShippedFiles),
                         apptest::ShippedFileParamName);

} // namespace

} // namespace shipped_figures_test
