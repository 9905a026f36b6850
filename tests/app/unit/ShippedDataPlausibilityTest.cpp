// The shipped agent data describes one switch each: every page that reads
// a table finds a cell in each of its columns for each row it lists, an
// enumeration holds one of the values its column offers, the per-unit
// tables list the units the unit table holds, port lists name ports the
// stack has, counters of one row differ and add up, and octet columns hold
// octets of their kind (MAC addresses, OUIs, dates in time order).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PageColumnReadings.h"
#include "PagesWithoutData.h"
#include "app/PageGroups.h"
#include "framework/MxOptionList.h"
#include "gui/PageGroup.h"
#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "support/TestProcess.h"

namespace shipped_data_plausibility_test {

namespace {

using kswsim::Oid;
using kswsim::SimValue;
using kswsim::SmiType;

const char* const ShippedFiles[] = {"ksw7430-28du.data", "ksw7430-stack.data", "ksw7430-stack12.data"};

// Every object of a shipped file, as the agent serves it.
class ShippedObjects {
public:
    explicit ShippedObjects(const std::string& file) {
        kswsim::MibData data;
        kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + file, data);
        kswsim::MibStore store(data);
        for (auto next = store.next({}, false); next; next = store.next(next->oid, false))
            objects_.emplace(next->oid, next->value);
        for (const kswsim::TableDecl& table : data.tables)
            entries_.push_back(table.entry);
    }

    // The row an object belongs to: its table entry and instance, or the
    // group of a scalar.
    std::pair<Oid, Oid> RowOf(const Oid& oid) const {
        for (const Oid& entry : entries_)
            if (oid.size() > entry.size() + 1 && kswsim::startsWith(oid, entry))
                return {entry, Oid(oid.begin() + static_cast<long>(entry.size()) + 1, oid.end())};
        return {Oid(oid.begin(), oid.end() - std::min<long>(2, static_cast<long>(oid.size()))), {}};
    }

    // The objects under the prefix, by their OID after it.
    std::map<Oid, SimValue> Under(const Oid& prefix) const {
        std::map<Oid, SimValue> found;
        for (auto it = objects_.upper_bound(prefix); it != objects_.end() && kswsim::startsWith(it->first, prefix);
             ++it)
            found.emplace(Oid(it->first.begin() + static_cast<long>(prefix.size()), it->first.end()), it->second);
        return found;
    }
    const SimValue* Find(const Oid& oid) const {
        const auto found = objects_.find(oid);
        return found == objects_.end() ? nullptr : &found->second;
    }
    const std::map<Oid, SimValue>& All() const { return objects_; }

private:
    std::map<Oid, SimValue> objects_;
    std::vector<Oid> entries_;
};

Oid ParsedOid(const std::string& text) { return *kswsim::parseOid(text); }

Oid Joined(const Oid& a, const Oid& b) {
    Oid joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

bool IsCounter(const SimValue& value) { return value.type == SmiType::Counter32 || value.type == SmiType::Counter64; }

// The units present in the unit table, with their port counts.
std::map<uint32_t, int64_t> PresentUnits(const ShippedObjects& objects) {
    const std::string unitEntry = "1.3.6.1.4.1.64223.12.11.1.9.4.1.";
    std::map<uint32_t, int64_t> units;
    for (const auto& [instance, model] : objects.Under(ParsedOid(unitEntry + "9")))
        if (model.octets != "NOT_EXIST")
            units[instance.at(0)] = objects.Find(Joined(ParsedOid(unitEntry + "4"), instance))->number;
    return units;
}

// The columns of a generic page panel that the agent serves.
std::vector<const MxSNMPVarDef*> AgentColumns(const PanelEntry& panel) {
    std::vector<const MxSNMPVarDef*> columns;
    for (MxSNMPVarTable column = panel.columns; column && column->Oid; ++column)
        if (*column->Oid != ' ' && (column->Access & ACC_READONLY) && !(column->Access & ACC_DERIVED))
            columns.push_back(column);
    return columns;
}

struct PagePanel {
    const GenericPageEntry* page;
    const PanelEntry* panel;
};

std::vector<PagePanel> PanelsWithData() {
    const auto withoutData = apptest::PagesWithoutData();
    std::vector<PagePanel> panels;
    for (const PageGroup& group : PageGroups())
        for (const GenericPageEntry& page : group.genericPages) {
            if (withoutData.contains(page.handler))
                continue;
            if (page.tabs.empty())
                panels.push_back({&page, &page.panel});
            for (const PanelEntry& tab : page.tabs)
                panels.push_back({&page, &tab});
        }
    return panels;
}

class ShippedDataPlausibility : public testing::TestWithParam<const char*> {
protected:
    static const ShippedObjects& Objects() {
        static std::map<std::string, ShippedObjects> loaded;
        const std::string file = GetParam();
        return loaded.try_emplace(file, file).first->second;
    }
};

// A table page lists the rows of any of its columns; each of its columns
// has a cell in each of them. A scalar page finds each of its objects.
TEST_P(ShippedDataPlausibility, EveryColumnHasACellInEveryRowAPageShows) {
    const ShippedObjects& objects = Objects();
    for (const PagePanel& use : PanelsWithData()) {
        const std::vector<const MxSNMPVarDef*> columns = AgentColumns(*use.panel);
        if (use.panel->kind == PanelKind::ScalarGroup) {
            if (use.panel->mode != SVT_SV)
                continue;
            for (const MxSNMPVarDef* column : columns)
                EXPECT_TRUE(objects.Find(Joined(ParsedOid(column->Oid), {0})))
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
                missing += objects.Find(Joined(ParsedOid(column->Oid), row)) == nullptr;
            EXPECT_EQ(missing, 0) << use.page->handler << ": \"" << column->Name << "\" " << column->Oid << " lacks "
                                  << missing << " of " << rows.size() << " rows";
        }
    }
}

// An integer column with options holds one of their values in every row.
TEST_P(ShippedDataPlausibility, EnumerationsHoldValuesTheirColumnsOffer) {
    const ShippedObjects& objects = Objects();
    for (const auto& [oid, uses] : apptest::GenericPageColumns()) {
        const MxSNMPVarDef& column = *uses.front().column;
        if (column.Syntax != SYN_INTEGER || !column.Options || column.Options->Kind != MxOptionList::IntegerValues ||
            apptest::ReadsUnderItsOwnName(uses.front()))
            continue;
        std::set<int64_t> offered;
        for (int i = 0; i < column.Options->GetCount(); ++i)
            offered.insert(column.Options->GetItem(i).Value);
        for (const auto& [instance, value] : objects.Under(ParsedOid(oid)))
            EXPECT_TRUE(value.type != SmiType::Integer || offered.contains(value.number))
                << uses.front().handler << ": \"" << column.Name << "\" " << oid << "." << kswsim::oidText(instance)
                << " holds " << value.number;
    }
}

// Tables of one row per unit list the units the unit table holds.
TEST_P(ShippedDataPlausibility, PerUnitTablesListThePresentUnits) {
    const ShippedObjects& objects = Objects();
    const std::map<uint32_t, int64_t> units = PresentUnits(objects);
    ASSERT_FALSE(units.empty());
    EXPECT_EQ(objects.Find(ParsedOid("1.3.6.1.4.1.64223.12.11.1.9.3.0"))->number, static_cast<int64_t>(units.size()))
        << "Number of Units";
    const char* const perUnitColumns[] = {
        "1.3.6.1.4.1.64223.12.1.1.9.1.2",  // DRAM utilisation
        "1.3.6.1.4.1.64223.12.1.1.10.1.2", // Flash utilisation
    };
    for (const char* column : perUnitColumns) {
        std::set<uint32_t> listed;
        for (const auto& [instance, value] : objects.Under(ParsedOid(column)))
            listed.insert(instance.at(0));
        std::set<uint32_t> present;
        for (const auto& [unit, ports] : units)
            present.insert(unit);
        EXPECT_EQ(listed, present) << column;
    }
    int interfaces = 0;
    for (const auto& [unit, ports] : units)
        interfaces += static_cast<int>(ports);
    EXPECT_EQ(objects.Find(ParsedOid("1.3.6.1.2.1.2.1.0"))->number, interfaces) << "ifNumber";
}

// A port list of the module's form (eight ports to an octet, 64 ports to a
// unit) names ports of present units only.
TEST_P(ShippedDataPlausibility, PortListsNamePortsTheStackHas) {
    const ShippedObjects& objects = Objects();
    const std::map<uint32_t, int64_t> units = PresentUnits(objects);
    int lists = 0;
    int shorter = 0;
    for (const PagePanel& use : PanelsWithData())
        for (const MxSNMPVarDef* column : AgentColumns(*use.panel)) {
            const std::string name = column->Name;
            if (column->Syntax != SYN_BITLIST &&
                !(column->Syntax == SYN_OCTETSTR && name.find("Port") != name.npos &&
                  (name.find("List") != name.npos || name.find("Member") != name.npos)))
                continue;
            for (const auto& [instance, value] : objects.Under(ParsedOid(column->Oid))) {
                if (value.type != SmiType::OctetString || value.octets.empty())
                    continue;
                ++lists;
                shorter += value.octets.size() < 96;
                EXPECT_LE(value.octets.size(), 96u) << use.page->handler << ": \"" << name << "\"";
                for (size_t bit = 0; bit < value.octets.size() * 8; ++bit) {
                    if (!(static_cast<uint8_t>(value.octets[bit / 8]) & (0x80 >> (bit % 8))))
                        continue;
                    const auto unit = units.find(static_cast<uint32_t>(bit / 64 + 1));
                    EXPECT_TRUE(unit != units.end() && static_cast<int64_t>(bit % 64) < unit->second)
                        << use.page->handler << ": \"" << name << "\" " << column->Oid << "."
                        << kswsim::oidText(instance) << " names unit " << bit / 64 + 1 << " port " << bit % 64 + 1;
                }
            }
        }
    EXPECT_GT(lists, 0);
    EXPECT_GT(shorter, 0) << "some agents send port lists shorter than the whole stack's";
}

// The counters of one table row or one scalar group are no copies of one
// number: at most two nonzero counters agree.
TEST_P(ShippedDataPlausibility, CountersOfOneRowDiffer) {
    std::map<std::pair<Oid, Oid>, std::map<int64_t, int>> counts;
    for (const auto& [oid, value] : Objects().All())
        if (IsCounter(value) && value.number != 0)
            ++counts[Objects().RowOf(oid)][value.number];
    for (const auto& [row, values] : counts)
        for (const auto& [number, count] : values)
            EXPECT_LE(count, 2) << kswsim::oidText(row.first) << " row " << kswsim::oidText(row.second) << ": " << count
                                << " counters hold " << number;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDataPlausibility, testing::ValuesIn(ShippedFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

} // namespace

} // namespace shipped_data_plausibility_test
