#pragma once
// Declarations of the data: tables with their index form, columns and
// row-status policy, and plain objects. Both come from the data files.

#include <chrono>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "simulator/SetEffects.h"
#include "simulator/SimValue.h"
#include "simulator/TableIndex.h"
#include "simulator/ValueSyntax.h"

namespace kswsim {

// How one index value is coded into the sub-identifiers of a row's instance.
enum class IndexForm {
    Integer,       // one sub-identifier
    IpAddress,     // four
    MacAddress,    // six octets, no length
    Ipv6Address,   // sixteen octets, no length
    String,        // length, then the octets
    ImpliedString, // the octets up to the end (last index only)
    ObjectId,      // length, then the sub-identifiers
    ImpliedObjectId,
};

std::optional<IndexForm> indexFormByName(std::string_view name);

// True when the instance is exactly one value of each form, in order.
bool instanceMatches(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance);
// Where the index value at `position` (0-based) starts in a matching instance.
std::optional<size_t> indexOffset(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance,
                                  size_t position);
// The index value at `position` (0-based) of a matching instance as a value
// of the type (a number, octets or sub-identifiers), or nothing where the
// form gives no value of that type.
std::optional<SimValue> indexValueAs(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance,
                                     size_t position, SmiType type);
// An index value of the form can be read as a value of the type.
bool indexFormGives(IndexForm form, SmiType type);

// The RowStatus values (textual convention RowStatus).
enum RowStatus : int32_t {
    Active = 1,
    NotInService = 2,
    NotReady = 3,
    CreateAndGo = 4,
    CreateAndWait = 5,
    Destroy = 6,
};
std::optional<RowStatus> rowStatusByName(std::string_view name);

// What writing one value into a table's status column does to the row.
enum class StateRole {
    Create, // creates a missing row; refused on an existing one
    Wait,   // creates a missing row that waits for its required columns (notReady, then notInService)
    Change, // changes an existing row; refused on a missing one
    Put,    // creates a missing row or changes an existing one
    Delete, // removes the row; nothing happens to a missing one
};
std::optional<StateRole> stateRoleByName(std::string_view name);

struct StateValue {
    StateRole role = StateRole::Put;
    int32_t stored = 0; // what the status column then reads
    bool operator==(const StateValue&) const = default;
};

// The values a set may write into a RowStatus column: createAndGo, createAndWait,
// active, notInService and destroy, or those of `allowed`.
std::map<int32_t, StateValue> rowStatusStates(const std::vector<RowStatus>& allowed);

// An integer index value that the agent chooses: a row created with 0 at
// `position` (0-based) gets the lowest value from `low` to `high` that no
// row with the same other index values has.
struct AutoIndex {
    size_t position = 0;
    uint32_t low = 1;
    uint32_t high = 1;
};

// The integers a column may take, from `low` to `high`.
struct ValueRange {
    int32_t low = 1;
    int32_t high = 1;
};

struct ColumnDecl {
    SmiType type = SmiType::Integer;
    bool writable = false;
    std::optional<SimValue> defaultValue; // given to a new row that does not set it
    // A new row that does not set it gets the lowest value of the range that
    // no other row holds (a number the agent assigns, such as an interface's).
    std::optional<ValueRange> freeValue;
    // A new row that does not set it gets its own index value at this
    // position (0-based), as a column that repeats an index reads.
    std::optional<size_t> indexValue;
    // With it, that index value (an integer up to 255) is one octet after
    // these octets, as an address derived from a row's number.
    std::optional<std::string> indexPrefix;
};

// What a new row of a matching instance reads in a column that shows its
// index value, or nothing where the column shows none or the value does not
// fit.
std::optional<SimValue> indexCell(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance,
                                  const ColumnDecl& column);

struct TableDecl {
    Oid entry; // the conceptual row, e.g. ifEntry
    std::vector<IndexForm> index;
    std::map<uint32_t, ColumnDecl> columns;
    uint32_t rowStatusColumn = 0;         // 0: rows cannot be created or destroyed
    std::map<int32_t, StateValue> states; // the status values a set may write
    std::vector<uint32_t> required;       // columns a row needs before it can be active
    std::optional<AutoIndex> autoIndex;

    // The role of a status value a set writes, or nothing when it may not be written.
    std::optional<StateValue> stateOf(const SimValue& value) const;
    // True when a new row can wait for its required columns.
    bool waits() const;
};

struct ObjectDecl {
    Oid oid;
    SimValue value;
    bool writable = false;
};

// An object whose value changes by itself: every `period` it takes the
// next of `values`, round and round.
struct CycleDecl {
    Oid oid;
    std::chrono::milliseconds period{0};
    std::vector<SimValue> values;
};

// Everything the data files declare, in file order.
struct MibData {
    std::vector<TableDecl> tables;
    std::vector<ObjectDecl> objects;
    std::vector<CycleDecl> cycles;
    std::vector<ActionDecl> actions;
    std::vector<RuleDecl> rules;
    std::vector<std::string> faults;
    // What sets may write, by column (ENTRY-OID.N) or scalar instance.
    std::map<Oid, ValueSyntax> syntaxes;

    // Declares a table after those before it.
    void addTable(TableDecl table);
    // The table whose entry is a proper prefix of `oid`, or null.
    const TableDecl* tableOf(const Oid& oid) const;
    // The table whose entry is `entry`, or null.
    TableDecl* tableWithEntry(std::span<const uint32_t> entry);

private:
    TableIndex tableIndex_;
};

} // namespace kswsim
