#include "HighIndexRows.h"

#include <cstdint>
#include <map>
#include <vector>

#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "support/TestProcess.h"

namespace apptest {

namespace {

constexpr uint32_t LowestHigh = 2147483648u;
constexpr uint32_t Highest = 4294967295u;

// The objects of each row of the table, by instance, in walk order.
std::map<kswsim::Oid, std::vector<kswsim::Binding>> RowsOf(kswsim::MibStore& store, const kswsim::Oid& entry) {
    std::map<kswsim::Oid, std::vector<kswsim::Binding>> rows;
    for (auto next = store.next(entry, false); next && kswsim::startsWith(next->oid, entry);
         next = store.next(next->oid, false)) {
        const kswsim::Oid instance(next->oid.begin() + static_cast<long>(entry.size()) + 1, next->oid.end());
        rows[instance].push_back(*next);
    }
    return rows;
}

} // namespace

std::string HighIndexRows(const std::string& dataFile) {
    kswsim::MibData data;
    kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + dataFile, data);
    kswsim::MibStore store(data);
    std::string lines;
    for (const kswsim::TableDecl& table : data.tables) {
        if (table.index.empty() || table.index.front() != kswsim::IndexForm::Integer)
            continue;
        const auto rows = RowsOf(store, table.entry);
        size_t row = 0;
        for (const auto& [instance, objects] : rows) {
            const bool last = ++row == rows.size();
            if (row == 1 || instance.front() >= LowestHigh)
                continue;
            kswsim::Oid moved = instance;
            moved.front() = last ? Highest : LowestHigh + instance.front();
            for (const kswsim::Binding& object : objects) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
                lines += "fault absent@" + kswsim::oidText(object.oid) + "\n";
                oid.insert(oid.end(), moved.begin(), moved.end());
                lines += kswsim::oidText(oid) + " " + kswsim::smiTypeName(object.value.type) + " " +
                         kswsim::valueText(object.value) + "\n";
            }
        }
    }
    return lines;
}

} // namespace apptest
