// The figures of the shipped agent data are those of one switch: the
// per-unit tables list the units the unit table holds, counters of one row
// differ and add up, errors are far fewer than packets, and periods end
// after they start.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedObjects.h"

namespace shipped_figures_test {

namespace {

using apptest::Joined;
using apptest::ParsedOid;
using kswsim::Oid;
using kswsim::SimValue;
using kswsim::SmiType;

class ShippedFigures : public testing::TestWithParam<const char*> {
protected:
    static const apptest::ShippedObjects& Objects() { return apptest::Shipped(GetParam()); }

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

// At most two nonzero counters of one table row or scalar group agree.
TEST_P(ShippedFigures, CountersOfOneRowDiffer) {
    std::map<std::pair<Oid, Oid>, std::map<int64_t, int>> counts;
    for (const auto& [oid, value] : Objects().All())
        if ((value.type == SmiType::Counter32 || value.type == SmiType::Counter64) && value.number != 0)
            ++counts[Objects().RowOf(oid)][value.number];
    for (const auto& [row, values] : counts)
        for (const auto& [number, count] : values)
            EXPECT_LE(count, 2) << kswsim::oidText(row.first) << " row " << kswsim::oidText(row.second) << ": " << count
                                << " counters hold " << number;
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

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFigures, testing::ValuesIn(apptest::ShippedFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return apptest::ShippedFileTestName(info.param);
                         });

} // namespace

} // namespace shipped_figures_test
