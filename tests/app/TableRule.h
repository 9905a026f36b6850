#pragma once
// A rule between the numbers a window's fields show that a button checks
// before it writes, as a behaviour table gives it: two sums of products of
// fields and whole numbers compared ("Max Age" >= 2 * ("Hello Time" + 100)),
// the message of the refusal when it is broken, and when it applies.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BehaviourTable.h"

namespace apptest {

// A field a rule reads: its edit's range, and the binding the button writes
// from it (where the switch may come to hold a number past the range).
struct RuleField {
    long long low = 0;
    long long high = 0;
    const TableBinding* written = nullptr;
};

// A number a case gives a field: typed, or held by the switch and read.
struct EdgeNumber {
    long long number = 0;
    bool held = false;
};

// The number a field shows, by its name; none where it shows none.
using FieldNumber = std::function<std::optional<long long>(const std::string& field)>;

// Whether the rule holds for the fields' numbers; none where a field it
// reads shows no number.
std::optional<bool> RuleHolds(const TableRule& rule, const FieldNumber& number);

// The fields the rule reads, each once, in the order it names them.
std::vector<std::string> RuleFields(const TableRule& rule);

// The expression's value; none where a field it reads shows no number.
std::optional<long long> RuleValue(const RuleExpression& expression, const FieldNumber& number);

} // namespace apptest
