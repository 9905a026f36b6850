#pragma once
// The agent's MIB: every object instance ordered by OID, with get,
// get-next and atomic multi-binding set semantics, table rows created
// and destroyed through their status column, indexes the agent chooses,
// action objects and rules between objects.

#include <map>
#include <vector>

#include "simulator/ErrorStatus.h"
#include "simulator/TableDecl.h"

namespace kswsim {

struct Binding {
    Oid oid;
    SimValue value;
    bool operator==(const Binding&) const = default;
};

struct SetOutcome {
    ErrorStatus status = ErrorStatus::noError; // in SNMPv2 terms
    int index = 0;                             // 1-based, of the first refused binding
    bool existingReadOnly = false;             // the refused object exists but is read-only
};

class MibStore {
public:
    explicit MibStore(const MibData& data);

    // The value, or noSuchInstance / noSuchObject.
    SimValue get(const Oid& oid);
    // The first instance after `oid`, or nothing at the end of the MIB.
    // SNMPv1 cannot carry Counter64 values: `skipCounter64` passes them by.
    std::optional<Binding> next(const Oid& oid, bool skipCounter64);
    // All bindings or none.
    SetOutcome set(const std::vector<Binding>& bindings);

    // The switch's own change of an instance it has: the value is put in
    // past every check a manager's set meets (a state no manager may
    // write, a value outside the object's range). False for no instance.
    bool hold(const Oid& oid, SimValue value);
    // The switch's own new row: the cells of the row at `from` under the
    // table entry copied to the row at `to`. False where no row is at `from`
    // or one is at `to`.
    bool copyRow(const Oid& entry, const Oid& from, const Oid& to);
    // The switch's own removal of the row at `instance` under the table
    // entry. False where no row is there.
    bool removeRow(const Oid& entry, const Oid& instance);

    // Every read of an instance under `prefix` first adds `step` to it.
    void advanceOnRead(const Oid& prefix, uint64_t step);

    size_t size() const { return cells_.size(); }

private:
    using Cell = StoreCell;
    using Cells = StoreCells;

    // A status value a set writes, with the binding that writes it.
    struct RowAction {
        const TableDecl* table;
        Oid instance;
        StateValue state;
        bool creates; // the row does not exist yet
        int index;
    };

    const TableDecl* tableOf(const Oid& oid) const;
    // The error a set of the binding meets for its value, beyond its type.
    ErrorStatus syntaxRefusal(const Binding& binding, const TableDecl* table) const;
    // Puts the index values the agent chooses into the rows a set creates.
    SetOutcome assignIndexes(std::vector<Binding>& bindings) const;
    SetOutcome check(const std::vector<Binding>& bindings, int index, std::vector<RowAction>& actions) const;
    SetOutcome checkCell(const std::vector<Binding>& bindings, int index, const TableDecl& table,
                         std::vector<RowAction>& actions) const;
    // Changes the cells as the checked bindings and row actions say; the
    // caller rolls the journal back when this refuses.
    SetOutcome apply(const std::vector<Binding>& bindings, const std::vector<RowAction>& actions, CellJournal& cells,
                     StepQueues& steps) const;
    static SetOutcome applyRowAction(CellJournal& cells, const RowAction& action);
    // The actions the bindings trigger, then the rules they touch.
    SetOutcome applyEffects(const std::vector<Binding>& bindings, CellJournal& cells, StepQueues& steps) const;
    // The cells of the row at `instance` under the table entry, by column.
    std::vector<std::pair<uint32_t, Cells::iterator>> rowCells(const Oid& entry, const Oid& instance);
    // The value a read sees, after counters, cycles and steps have moved it.
    SimValue& onRead(const Oid& oid, SimValue& value);

    Cells cells_;
    std::vector<TableDecl> tables_;
    TableIndex tableIndex_;
    std::vector<ActionDecl> actions_;
    std::vector<RuleDecl> rules_;
    std::map<Oid, ValueSyntax> syntaxes_;
    StepQueues steps_;
    std::vector<std::pair<Oid, uint64_t>> advancing_;
    std::map<Oid, CycleDecl> cycles_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace kswsim
