#include "simulator/MibStore.h"

#include <algorithm>

namespace kswsim {

namespace {

Oid cellOid(const TableDecl& table, uint32_t column, const Oid& instance) {
    Oid oid = table.entry;
    oid.push_back(column);
    oid.insert(oid.end(), instance.begin(), instance.end());
    return oid;
}

Oid instanceOf(const TableDecl& table, const Oid& oid) {
    return Oid(oid.begin() + static_cast<long>(table.entry.size()) + 1, oid.end());
}

template <typename Cells>
bool rowExists(const Cells& cells, const TableDecl& table, const Oid& instance) {
    return std::any_of(table.columns.begin(), table.columns.end(), [&](const auto& column) {
        return cells.count(cellOid(table, column.first, instance)) > 0;
    });
}

template <typename Cells>
bool requiredPresent(const Cells& cells, const TableDecl& table, const Oid& instance) {
    return std::all_of(table.required.begin(), table.required.end(), [&](uint32_t column) {
        return cells.count(cellOid(table, column, instance)) > 0;
    });
}

bool createsRow(const Binding& binding, const TableDecl& table, const Oid& instance) {
    if (!table.rowStatusColumn || binding.oid != cellOid(table, table.rowStatusColumn, instance))
        return false;
    return binding.value.type == SmiType::Integer &&
           (binding.value.number == CreateAndGo || binding.value.number == CreateAndWait);
}

SetOutcome refuse(ErrorStatus status, int index, bool existingReadOnly = false) {
    return {status, index, existingReadOnly};
}

uint64_t wrapMask(SmiType type) {
    return type == SmiType::Counter64 ? ~uint64_t{0} : uint64_t{0xFFFFFFFF};
}

}  // namespace

MibStore::MibStore(const MibData& data) : tables_(data.tables), started_(std::chrono::steady_clock::now()) {
    for (const auto& object : data.objects) cells_[object.oid] = Cell{object.value, object.writable};
    for (const auto& cycle : data.cycles) cycles_[cycle.oid] = cycle;
}

const TableDecl* MibStore::tableOf(const Oid& oid) const { return tableContaining(tables_, oid); }

void MibStore::advanceOnRead(const Oid& prefix, uint64_t step) { advancing_.emplace_back(prefix, step); }

SimValue& MibStore::onRead(const Oid& oid, SimValue& value) const {
    if (auto cycle = cycles_.find(oid); cycle != cycles_.end()) {
        auto elapsed = std::chrono::steady_clock::now() - started_;
        auto step = static_cast<size_t>(elapsed / cycle->second.period);
        value = cycle->second.values[step % cycle->second.values.size()];
    }
    for (const auto& [prefix, step] : advancing_) {
        if (!startsWith(oid, prefix) || value.type == SmiType::OctetString ||
            value.type == SmiType::IpAddress || value.type == SmiType::ObjectId)
            continue;
        if (value.type == SmiType::Integer)
            value.number = static_cast<int32_t>(static_cast<uint32_t>(value.number) + static_cast<uint32_t>(step));
        else
            value.number = static_cast<int64_t>((static_cast<uint64_t>(value.number) + step) & wrapMask(value.type));
    }
    return value;
}

SimValue MibStore::get(const Oid& oid) {
    auto found = cells_.find(oid);
    if (found != cells_.end()) return onRead(oid, found->second.value);
    // An instance of a known object type is missing: noSuchInstance.
    if (const TableDecl* table = tableOf(oid)) {
        if (table->columns.count(oid[table->entry.size()]))
            return SimValue::exception(SmiType::NoSuchInstance);
    } else if (!oid.empty()) {
        Oid parent(oid.begin(), oid.end() - 1);
        auto sibling = cells_.lower_bound(parent);
        if (sibling != cells_.end() && sibling->first.size() == oid.size() && startsWith(sibling->first, parent))
            return SimValue::exception(SmiType::NoSuchInstance);
    }
    return SimValue::exception(SmiType::NoSuchObject);
}

std::optional<Binding> MibStore::next(const Oid& oid, bool skipCounter64) {
    for (auto it = cells_.upper_bound(oid); it != cells_.end(); ++it) {
        if (skipCounter64 && it->second.value.type == SmiType::Counter64) continue;
        return Binding{it->first, onRead(it->first, it->second.value)};
    }
    return std::nullopt;
}

SetOutcome MibStore::checkCell(const std::vector<Binding>& bindings, int index, const TableDecl& table,
                               std::vector<RowAction>& actions) const {
    const Binding& binding = bindings[index - 1];
    auto column = table.columns.find(binding.oid[table.entry.size()]);
    bool exists = cells_.count(binding.oid) > 0;
    if (column == table.columns.end()) return refuse(ErrorStatus::notWritable, index);
    if (!column->second.writable) return refuse(ErrorStatus::notWritable, index, exists);
    if (binding.value.type != column->second.type) return refuse(ErrorStatus::wrongType, index);
    Oid instance = instanceOf(table, binding.oid);
    if (!instanceMatches(table.index, instance)) return refuse(ErrorStatus::noCreation, index);
    bool rowThere = rowExists(cells_, table, instance);

    if (column->first == table.rowStatusColumn) {
        auto status = static_cast<RowStatus>(binding.value.number);
        if (binding.value.number < Active || binding.value.number > Destroy || status == NotReady ||
            !table.allows(status))
            return refuse(ErrorStatus::wrongValue, index);
        bool creates = status == CreateAndGo || status == CreateAndWait;
        if (creates == rowThere && status != Destroy) return refuse(ErrorStatus::inconsistentValue, index);
        actions.push_back({&table, instance, status, index});
        return {};
    }
    if (rowThere) return {};
    bool created = std::any_of(bindings.begin(), bindings.end(),
                               [&](const Binding& other) { return createsRow(other, table, instance); });
    return created ? SetOutcome{} : refuse(ErrorStatus::noCreation, index);
}

SetOutcome MibStore::check(const std::vector<Binding>& bindings, int index,
                           std::vector<RowAction>& actions) const {
    const Binding& binding = bindings[index - 1];
    if (const TableDecl* table = tableOf(binding.oid)) return checkCell(bindings, index, *table, actions);
    auto found = cells_.find(binding.oid);
    if (found == cells_.end()) return refuse(ErrorStatus::notWritable, index);
    if (!found->second.writable) return refuse(ErrorStatus::notWritable, index, true);
    if (binding.value.type != found->second.value.type) return refuse(ErrorStatus::wrongType, index);
    return {};
}

SetOutcome MibStore::applyRowAction(Cells& cells, const RowAction& action) {
    const TableDecl& table = *action.table;
    auto statusCell = [&](int32_t status) {
        cells[cellOid(table, table.rowStatusColumn, action.instance)] = Cell{SimValue::integer(status), true};
    };
    if (action.status == Destroy) {
        for (const auto& column : table.columns) cells.erase(cellOid(table, column.first, action.instance));
        return {};
    }
    if (action.status == CreateAndGo || action.status == CreateAndWait) {
        for (const auto& [number, column] : table.columns)
            if (column.defaultValue) cells.try_emplace(cellOid(table, number, action.instance),
                                                       Cell{*column.defaultValue, column.writable});
    }
    bool complete = requiredPresent(cells, table, action.instance);
    switch (action.status) {
    case CreateAndWait:
        statusCell(complete ? NotInService : NotReady);
        return {};
    case NotInService: {
        const Cell& current = cells[cellOid(table, table.rowStatusColumn, action.instance)];
        if (current.value.number == NotReady) return refuse(ErrorStatus::inconsistentValue, action.index);
        statusCell(NotInService);
        return {};
    }
    default:  // createAndGo, active
        if (!complete) return refuse(ErrorStatus::inconsistentValue, action.index);
        statusCell(Active);
        return {};
    }
}

SetOutcome MibStore::set(const std::vector<Binding>& bindings) {
    std::vector<RowAction> actions;
    for (int index = 1; index <= static_cast<int>(bindings.size()); ++index) {
        SetOutcome outcome = check(bindings, index, actions);
        if (outcome.status != ErrorStatus::noError) return outcome;
    }
    Cells staged = cells_;
    for (const auto& binding : bindings) {
        const TableDecl* table = tableOf(binding.oid);
        if (table && binding.oid[table->entry.size()] == table->rowStatusColumn) continue;
        staged[binding.oid] = Cell{binding.value, true};
    }
    for (const auto& action : actions) {
        SetOutcome outcome = applyRowAction(staged, action);
        if (outcome.status != ErrorStatus::noError) return outcome;
    }
    // A row waiting for its required columns becomes ready once it has them.
    for (const auto& binding : bindings) {
        const TableDecl* table = tableOf(binding.oid);
        if (!table || !table->rowStatusColumn) continue;
        Oid instance = instanceOf(*table, binding.oid);
        auto status = staged.find(cellOid(*table, table->rowStatusColumn, instance));
        if (status != staged.end() && status->second.value.number == NotReady &&
            requiredPresent(staged, *table, instance))
            status->second.value.number = NotInService;
    }
    cells_ = std::move(staged);
    return {};
}

}  // namespace kswsim
