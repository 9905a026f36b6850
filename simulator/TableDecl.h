#pragma once
// Declarations of the data: tables with their index form, columns and
// row-status policy, and plain objects. Both come from the data files.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "simulator/SimValue.h"

namespace kswsim {

// How one index value is coded into the sub-identifiers of a row's instance.
enum class IndexForm {
    Integer,        // one sub-identifier
    IpAddress,      // four
    MacAddress,     // six octets, no length
    String,         // length, then the octets
    ImpliedString,  // the octets up to the end (last index only)
    ObjectId,       // length, then the sub-identifiers
    ImpliedObjectId,
};

std::optional<IndexForm> indexFormByName(std::string_view name);

// True when the instance is exactly one value of each form, in order.
bool instanceMatches(const std::vector<IndexForm>& forms, const Oid& instance);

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

struct ColumnDecl {
    SmiType type = SmiType::Integer;
    bool writable = false;
    std::optional<SimValue> defaultValue;  // given to a new row that does not set it
};

struct TableDecl {
    Oid entry;  // the conceptual row, e.g. ifEntry
    std::vector<IndexForm> index;
    std::map<uint32_t, ColumnDecl> columns;
    uint32_t rowStatusColumn = 0;  // 0: rows cannot be created or destroyed
    std::vector<RowStatus> allowed;  // the row-status values a set may write
    std::vector<uint32_t> required;  // columns a row needs before it can be active

    bool allows(RowStatus status) const;
};

// The table whose entry is a proper prefix of `oid`, or null.
const TableDecl* tableContaining(const std::vector<TableDecl>& tables, const Oid& oid);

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
    std::vector<std::string> faults;

    const TableDecl* tableOf(const Oid& oid) const { return tableContaining(tables, oid); }
};

}  // namespace kswsim
