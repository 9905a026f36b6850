#pragma once
// What a set does beyond storing its values: action objects whose values
// empty tables, zero counters or start a progress report, and rules between
// objects that every set must keep.

#include <map>
#include <optional>
#include <vector>

#include "simulator/CellJournal.h"

namespace kswsim {

// A set that writes `value` into the object `oid`.
struct ActionDecl {
    Oid oid;
    int32_t value = 0;
    std::vector<Oid> empties; // every object under these goes (the rows of a table)
    std::vector<Oid> zeroes;  // every number under these becomes 0 (counters), every octet 0 (port lists)
    std::vector<Oid> blanks;  // every octet string under these becomes empty (names, port lists)
    // The object's next reads show these values, one per read, and it keeps the last.
    std::optional<std::pair<Oid, std::vector<SimValue>>> steps;
    std::optional<SimValue> readsBack; // what the action object itself then reads
};

// Successive values queued for objects by actions, by object.
using StepQueues = std::map<Oid, std::vector<SimValue>>;

// Applies the action to the cells a set changes.
void applyAction(const ActionDecl& action, CellJournal& cells, StepQueues& steps);

enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };
std::optional<Comparison> comparisonByName(std::string_view name);

// factor x object + offset: one side of a rule.
struct RuleTerm {
    int64_t factor = 1;
    Oid oid;
    int64_t offset = 0;
};

// leftFactor x left + leftOffset COMPARISON rightFactor x right + rightOffset,
// between two numbers.
struct RuleDecl {
    RuleTerm left;
    Comparison comparison = Comparison::Less;
    RuleTerm right;

    bool involves(const Oid& oid) const { return oid == left.oid || oid == right.oid; }
    // True when both objects hold numbers that keep the rule, or when one is missing.
    bool holds(const StoreCells& cells) const;
};

} // namespace kswsim
