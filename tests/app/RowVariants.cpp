#include "RowVariants.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxOptionList.h"
#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "support/TestProcess.h"

namespace apptest {

namespace {

constexpr uint32_t LowestHigh = 2147483648u;
constexpr uint32_t Highest = 4294967295u;
// Octet strings this long or longer are port lists and bitmaps.
constexpr size_t BitmapOctets = 64;

using Rows = std::map<kswsim::Oid, std::vector<kswsim::Binding>>;

// The objects of each row of the table, by instance, in walk order.
Rows RowsOf(kswsim::MibStore& store, const kswsim::Oid& entry) {
    Rows rows;
    for (auto next = store.next(entry, false); next && kswsim::startsWith(next->oid, entry);
         next = store.next(next->oid, false)) {
        const kswsim::Oid instance(next->oid.begin() + static_cast<long>(entry.size()) + 1, next->oid.end());
        rows[instance].push_back(*next);
    }
    return rows;
}

std::string Line(const kswsim::Oid& oid, const kswsim::SimValue& value) {
    return kswsim::oidText(oid) + " " + kswsim::smiTypeName(value.type) + " " + kswsim::valueText(value) + "\n";
}

// Binary octets as long as the value, each one a control or beyond ASCII.
std::string BinaryOctets(size_t count) {
    static const std::string pattern = {'\x00', '\x1B', '\x7A', '\x80', '\xFF', '\x0A'};
    std::string octets;
    for (size_t i = 0; i < count; ++i)
        octets += pattern[i % pattern.size()];
    return octets;
}

// The object's value at an end of its type, in turn, or nothing where it
// has options or is no number or text.
std::optional<kswsim::SimValue> TypeEnd(const kswsim::Binding& object, const kswsim::Oid& column, int turn) {
    kswsim::SimValue value = object.value;
    switch (value.type) {
    case kswsim::SmiType::Integer:
        if (const MxOptionList* options = catalogue::OptionListOf(kswsim::oidText(column));
            options && options->GetCount() > 1)
            return std::nullopt;
        value.number = turn % 2 ? -1 : INT32_MIN;
        return value;
    case kswsim::SmiType::Gauge32:
        value.number = turn % 2 ? Highest : LowestHigh;
        return value;
    case kswsim::SmiType::OctetString:
        if (value.octets.empty() || value.octets.size() >= BitmapOctets)
            return std::nullopt;
        value.octets = BinaryOctets(value.octets.size());
        return value;
    default:
        return std::nullopt;
    }
}

template <class Visit> void EachTable(const std::string& dataFile, const Visit& visit) {
    kswsim::MibData data;
    kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + dataFile, data);
    kswsim::MibStore store(data);
    for (const kswsim::TableDecl& table : data.tables)
        visit(table, RowsOf(store, table.entry));
}

} // namespace

std::string HighIndexRows(const std::string& dataFile, size_t kept) {
    std::string lines;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows) {
        if (table.index.empty() || table.index.front() != kswsim::IndexForm::Integer)
            return;
        size_t row = 0;
        for (const auto& [instance, objects] : rows) {
            const bool last = ++row == rows.size();
            if (row <= kept || instance.front() >= LowestHigh)
                continue;
            kswsim::Oid moved = instance;
            moved.front() = last ? Highest : LowestHigh + instance.front();
            for (const kswsim::Binding& object : objects) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
                lines += "fault absent@" + kswsim::oidText(object.oid) + "\n";
                oid.insert(oid.end(), moved.begin(), moved.end());
                lines += Line(oid, object.value);
            }
        }
    });
    return lines;
}

std::string MoreRows(const std::string& dataFile, size_t count) {
    std::string lines;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows) {
        if (table.index.empty() || table.index.front() != kswsim::IndexForm::Integer || rows.empty())
            return;
        const auto& [instance, objects] = *rows.rbegin();
        if (instance.front() > Highest - count)
            return;
        for (uint32_t added = 1; added <= count; ++added)
            for (const kswsim::Binding& object : objects) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
                kswsim::Oid copy = instance;
                copy.front() += added;
                oid.insert(oid.end(), copy.begin(), copy.end());
                lines += Line(oid, object.value);
            }
    });
    return lines;
}

std::string VariedSecondRows(const std::string& dataFile) {
    std::string lines;
    int turn = 0;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows) {
        if (rows.size() < 2)
            return;
        const auto& [instance, objects] = *std::next(rows.begin());
        for (const kswsim::Binding& object : objects) {
            const kswsim::Oid column(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
            if (column.back() == table.rowStatusColumn)
                continue;
            if (turn++ % 3 == 0)
                lines += "fault absent@" + kswsim::oidText(object.oid) + "\n";
            else if (const auto value = TypeEnd(object, column, turn))
                lines += Line(object.oid, *value);
        }
    });
    return lines;
}

} // namespace apptest
