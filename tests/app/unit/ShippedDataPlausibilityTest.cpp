// What the pages show of the shipped agent data is what a switch holds:
// every page that reads a table finds a cell in each of its columns for
// each row it lists, an enumeration holds one of the values its column
// offers and a number one its object allows, port lists name ports the
// stack has (some of them shorter than the whole stack's, as agents send
// them), and octet columns hold octets of their kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PageColumnReadings.h"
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

class ShippedDataPlausibility : public testing::TestWithParam<const char*> {
protected:
    static const apptest::ShippedObjects& Objects() { return apptest::Shipped(GetParam()); }
};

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

// What is wrong with the octets for a column of their kind; empty when
// nothing is.
std::string OctetKindFault(const MxSNMPVarDef& column, const std::string& octets) {
    const std::string name = column.Name;
    if (column.Syntax == SYN_MACADDRESS)
        return octets.size() == 6 || octets.empty() ? "" : "no MAC address";
    if (name.find("OUI") != name.npos)
        return octets.size() == 3 ? "" : "no OUI";
    if (column.Syntax == SYN_IPADDRESS)
        return octets.size() == 4 ? "" : "no IPv4 address";
    if (column.Syntax == SYN_DISPLAYSTR)
        return IsText(octets) ? "" : "no text";
    if (name.find("Mask") != name.npos || IsPortList(column))
        return IsWord(octets) ? "the word \"" + octets + "\"" : "";
    return "";
}

// MAC addresses have six octets, OUIs three, IPv4 addresses four; texts
// are texts, and masks and port lists hold no words.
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

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDataPlausibility, testing::ValuesIn(apptest::ShippedFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return apptest::ShippedFileTestName(info.param);
                         });

} // namespace

} // namespace shipped_data_plausibility_test
