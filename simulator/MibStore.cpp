#include "simulator/MibStore.h"

#include <algorithm>
#include <set>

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

bool rowExists(const StoreCells& cells, const TableDecl& table, const Oid& instance) {
    return std::any_of(table.columns.begin(), table.columns.end(),
                       [&](const auto& column) { return cells.count(cellOid(table, column.first, instance)) > 0; });
}

bool requiredPresent(const StoreCells& cells, const TableDecl& table, const Oid& instance) {
    return std::all_of(table.required.begin(), table.required.end(),
                       [&](uint32_t column) { return cells.count(cellOid(table, column, instance)) > 0; });
}

// The lowest value of the range that no row of the table holds in the column.
std::optional<int32_t> freeValue(const StoreCells& cells, const TableDecl& table, uint32_t column,
                                 const ValueRange& range) {
    Oid prefix = table.entry;
    prefix.push_back(column);
    std::set<int64_t> held;
    for (auto it = cells.lower_bound(prefix); it != cells.end() && startsWith(it->first, prefix); ++it)
        held.insert(it->second.value.number);
    for (int64_t value = range.low; value <= range.high; ++value)
        if (!held.contains(value))
            return static_cast<int32_t>(value);
    return std::nullopt;
}

bool creates(StateRole role) { return role == StateRole::Create || role == StateRole::Wait || role == StateRole::Put; }

// True when the binding writes a status value that creates a row.
bool createsRow(const Binding& binding, const TableDecl& table) {
    if (!table.rowStatusColumn || binding.oid.size() <= table.entry.size() ||
        binding.oid[table.entry.size()] != table.rowStatusColumn)
        return false;
    auto state = table.stateOf(binding.value);
    return state && creates(state->role);
}

SetOutcome refuse(ErrorStatus status, int index, bool existingReadOnly = false) {
    return {status, index, existingReadOnly};
}

uint64_t wrapMask(SmiType type) { return type == SmiType::Counter64 ? ~uint64_t{0} : uint64_t{0xFFFFFFFF}; }

} // namespace

MibStore::MibStore(const MibData& data)
    : tables_(data.tables), actions_(data.actions), rules_(data.rules), syntaxes_(data.syntaxes),
      started_(std::chrono::steady_clock::now()) {
    for (const auto& object : data.objects)
        cells_[object.oid] = Cell{object.value, object.writable};
    for (const auto& cycle : data.cycles)
        cycles_[cycle.oid] = cycle;
    for (size_t position = 0; position < tables_.size(); ++position)
        tableIndex_.add(tables_[position].entry, position);
}

const TableDecl* MibStore::tableOf(const Oid& oid) const {
    const auto position = tableIndex_.containing(oid);
    return position ? &tables_[*position] : nullptr;
}

ErrorStatus MibStore::syntaxRefusal(const Binding& binding, const TableDecl* table) const {
    const Oid declared =
        table ? Oid(binding.oid.begin(), binding.oid.begin() + static_cast<long>(table->entry.size()) + 1)
              : binding.oid;
    const auto syntax = syntaxes_.find(declared);
    return (syntax == syntaxes_.end() ? ValueSyntax{} : syntax->second).refusal(binding.value);
}

bool MibStore::hold(const Oid& oid, SimValue value) {
    const auto cell = cells_.find(oid);
    if (cell == cells_.end())
        return false;
    cell->second.value = std::move(value);
    return true;
}

std::vector<std::pair<uint32_t, MibStore::Cells::iterator>> MibStore::rowCells(const Oid& entry, const Oid& instance) {
    std::vector<std::pair<uint32_t, Cells::iterator>> row;
    for (auto it = cells_.lower_bound(entry); it != cells_.end() && startsWith(it->first, entry); ++it)
        if (it->first.size() == entry.size() + 1 + instance.size() &&
            std::equal(instance.begin(), instance.end(), it->first.begin() + static_cast<long>(entry.size()) + 1))
            row.emplace_back(it->first[entry.size()], it);
    return row;
}

bool MibStore::copyRow(const Oid& entry, const Oid& from, const Oid& to) {
    const auto source = rowCells(entry, from);
    if (source.empty() || !rowCells(entry, to).empty())
        return false;
    for (const auto& [column, cell] : source) {
        Oid oid = entry;
        oid.push_back(column);
        oid.insert(oid.end(), to.begin(), to.end());
        cells_[oid] = cell->second;
    }
    return true;
}

bool MibStore::removeRow(const Oid& entry, const Oid& instance) {
    const auto row = rowCells(entry, instance);
    for (const auto& [column, cell] : row)
        cells_.erase(cell);
    return !row.empty();
}

void MibStore::advanceOnRead(const Oid& prefix, uint64_t step) { advancing_.emplace_back(prefix, step); }

SimValue& MibStore::onRead(const Oid& oid, SimValue& value) {
    if (auto cycle = cycles_.find(oid); cycle != cycles_.end()) {
        auto elapsed = std::chrono::steady_clock::now() - started_;
        auto step = static_cast<size_t>(elapsed / cycle->second.period);
        value = cycle->second.values[step % cycle->second.values.size()];
    }
    if (auto queue = steps_.find(oid); queue != steps_.end()) {
        value = queue->second.front();
        queue->second.erase(queue->second.begin());
        if (queue->second.empty())
            steps_.erase(queue);
    }
    for (const auto& [prefix, step] : advancing_) {
        if (!startsWith(oid, prefix) || value.type == SmiType::OctetString || value.type == SmiType::IpAddress ||
            value.type == SmiType::ObjectId)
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
    if (found != cells_.end())
        return onRead(oid, found->second.value);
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
        if (skipCounter64 && it->second.value.type == SmiType::Counter64)
            continue;
        return Binding{it->first, onRead(it->first, it->second.value)};
    }
    return std::nullopt;
}

SetOutcome MibStore::checkCell(const std::vector<Binding>& bindings, int index, const TableDecl& table,
                               std::vector<RowAction>& actions) const {
    const Binding& binding = bindings[index - 1];
    auto column = table.columns.find(binding.oid[table.entry.size()]);
    bool exists = cells_.count(binding.oid) > 0;
    if (column == table.columns.end())
        return refuse(ErrorStatus::notWritable, index);
    if (!column->second.writable)
        return refuse(ErrorStatus::notWritable, index, exists);
    if (binding.value.type != column->second.type)
        return refuse(ErrorStatus::wrongType, index);
    if (ErrorStatus status = syntaxRefusal(binding, &table); status != ErrorStatus::noError)
        return refuse(status, index);
    Oid instance = instanceOf(table, binding.oid);
    if (!instanceMatches(table.index, instance))
        return refuse(ErrorStatus::noCreation, index);
    bool rowThere = rowExists(cells_, table, instance);

    if (column->first == table.rowStatusColumn) {
        auto state = table.stateOf(binding.value);
        if (!state)
            return refuse(ErrorStatus::wrongValue, index);
        bool onlyCreates = state->role == StateRole::Create || state->role == StateRole::Wait;
        if ((onlyCreates && rowThere) || (state->role == StateRole::Change && !rowThere))
            return refuse(ErrorStatus::inconsistentValue, index);
        actions.push_back({&table, instance, *state, !rowThere && creates(state->role), index});
        return {};
    }
    if (rowThere)
        return {};
    bool created = std::any_of(bindings.begin(), bindings.end(), [&](const Binding& other) {
        return createsRow(other, table) && instanceOf(table, other.oid) == instance;
    });
    return created ? SetOutcome{} : refuse(ErrorStatus::noCreation, index);
}

SetOutcome MibStore::check(const std::vector<Binding>& bindings, int index, std::vector<RowAction>& actions) const {
    const Binding& binding = bindings[index - 1];
    if (const TableDecl* table = tableOf(binding.oid))
        return checkCell(bindings, index, *table, actions);
    auto found = cells_.find(binding.oid);
    if (found == cells_.end())
        return refuse(ErrorStatus::notWritable, index);
    if (!found->second.writable)
        return refuse(ErrorStatus::notWritable, index, true);
    if (binding.value.type != found->second.value.type)
        return refuse(ErrorStatus::wrongType, index);
    if (ErrorStatus status = syntaxRefusal(binding, nullptr); status != ErrorStatus::noError)
        return refuse(status, index);
    return {};
}

SetOutcome MibStore::applyRowAction(CellJournal& cells, const RowAction& action) {
    const TableDecl& table = *action.table;
    if (action.state.role == StateRole::Delete) {
        for (const auto& column : table.columns)
            cells.erase(cellOid(table, column.first, action.instance));
        return {};
    }
    if (action.creates) {
        for (const auto& [number, column] : table.columns) {
            Oid oid = cellOid(table, number, action.instance);
            if (cells.find(oid))
                continue;
            if (column.defaultValue)
                cells.put(oid, Cell{*column.defaultValue, column.writable});
            if (column.freeValue) {
                std::optional<int32_t> free = freeValue(cells.cells(), table, number, *column.freeValue);
                if (!free)
                    return refuse(ErrorStatus::resourceUnavailable, action.index);
                cells.put(oid, Cell{SimValue::integer(*free), column.writable});
            }
            if (std::optional<SimValue> value = indexCell(table.index, action.instance, column))
                cells.put(oid, Cell{*value, column.writable});
        }
    }
    bool complete = requiredPresent(cells.cells(), table, action.instance);
    int32_t stored = action.state.stored;
    if (action.state.role == StateRole::Wait)
        stored = complete ? NotInService : NotReady;
    else if (!complete)
        return refuse(ErrorStatus::inconsistentValue, action.index);
    cells.put(cellOid(table, table.rowStatusColumn, action.instance), Cell{SimValue::integer(stored), true});
    return {};
}

SetOutcome MibStore::assignIndexes(std::vector<Binding>& bindings) const {
    for (int index = 1; index <= static_cast<int>(bindings.size()); ++index) {
        const Binding& binding = bindings[index - 1];
        const TableDecl* table = tableOf(binding.oid);
        if (!table || !table->autoIndex || !createsRow(binding, *table))
            continue;
        Oid instance = instanceOf(*table, binding.oid);
        if (!instanceMatches(table->index, instance))
            continue;
        size_t at = *indexOffset(table->index, instance, table->autoIndex->position);
        if (instance[at] != 0)
            continue;
        auto taken = [&](const Oid& candidate) {
            return rowExists(cells_, *table, candidate) ||
                   std::any_of(bindings.begin(), bindings.end(), [&](const Binding& other) {
                       return tableOf(other.oid) == table && instanceOf(*table, other.oid) == candidate;
                   });
        };
        Oid chosen = instance;
        chosen[at] = table->autoIndex->low;
        while (chosen[at] <= table->autoIndex->high && taken(chosen))
            ++chosen[at];
        if (chosen[at] > table->autoIndex->high)
            return refuse(ErrorStatus::resourceUnavailable, index);
        for (auto& other : bindings)
            if (tableOf(other.oid) == table && instanceOf(*table, other.oid) == instance)
                other.oid = cellOid(*table, other.oid[table->entry.size()], chosen);
    }
    return {};
}

SetOutcome MibStore::applyEffects(const std::vector<Binding>& bindings, CellJournal& cells, StepQueues& steps) const {
    for (const auto& binding : bindings)
        for (const auto& action : actions_)
            if (binding.oid == action.oid && binding.value == SimValue::integer(action.value))
                applyAction(action, cells, steps);
    for (const auto& rule : rules_) {
        auto touching = std::find_if(bindings.begin(), bindings.end(),
                                     [&](const Binding& binding) { return rule.involves(binding.oid); });
        if (touching != bindings.end() && !rule.holds(cells.cells()))
            return refuse(ErrorStatus::inconsistentValue, static_cast<int>(touching - bindings.begin()) + 1);
    }
    return {};
}

SetOutcome MibStore::apply(const std::vector<Binding>& bindings, const std::vector<RowAction>& actions,
                           CellJournal& cells, StepQueues& steps) const {
    for (const auto& binding : bindings) {
        const TableDecl* table = tableOf(binding.oid);
        if (table && binding.oid[table->entry.size()] == table->rowStatusColumn)
            continue;
        cells.put(binding.oid, Cell{binding.value, true});
    }
    for (const auto& action : actions) {
        SetOutcome outcome = applyRowAction(cells, action);
        if (outcome.status != ErrorStatus::noError)
            return outcome;
    }
    // A row waiting for its required columns becomes ready once it has them.
    for (const auto& binding : bindings) {
        const TableDecl* table = tableOf(binding.oid);
        if (!table || !table->waits())
            continue;
        Oid instance = instanceOf(*table, binding.oid);
        Oid statusOid = cellOid(*table, table->rowStatusColumn, instance);
        const Cell* status = cells.find(statusOid);
        if (status && status->value.number == NotReady && requiredPresent(cells.cells(), *table, instance))
            cells.put(statusOid, Cell{SimValue::integer(NotInService), true});
    }
    return applyEffects(bindings, cells, steps);
}

SetOutcome MibStore::set(const std::vector<Binding>& requested) {
    std::vector<Binding> bindings = requested;
    if (SetOutcome outcome = assignIndexes(bindings); outcome.status != ErrorStatus::noError)
        return outcome;
    std::vector<RowAction> actions;
    for (int index = 1; index <= static_cast<int>(bindings.size()); ++index) {
        SetOutcome outcome = check(bindings, index, actions);
        if (outcome.status != ErrorStatus::noError)
            return outcome;
    }
    CellJournal journal(cells_);
    StepQueues steps;
    SetOutcome outcome = apply(bindings, actions, journal, steps);
    if (outcome.status != ErrorStatus::noError) {
        journal.rollback();
        return outcome;
    }
    for (auto& [oid, values] : steps)
        steps_[oid] = std::move(values);
    return {};
}

} // namespace kswsim
