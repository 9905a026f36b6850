#include "simulator/SetEffects.h"

#include <algorithm>
#include <array>

namespace kswsim {

namespace {

bool isNumber(SmiType type) {
    return type == SmiType::Integer || type == SmiType::Counter32 || type == SmiType::Gauge32 ||
           type == SmiType::TimeTicks || type == SmiType::Counter64;
}

std::optional<int64_t> valueOf(const StoreCells& cells, const RuleTerm& term) {
    auto found = cells.find(term.oid);
    if (found == cells.end() || !isNumber(found->second.value.type))
        return std::nullopt;
    return term.factor * found->second.value.number + term.offset;
}

} // namespace

void applyAction(const ActionDecl& action, CellJournal& cells, StepQueues& steps) {
    for (const Oid& prefix : action.empties)
        cells.eraseUnder(prefix);
    for (const Oid& prefix : action.zeroes) {
        cells.changeUnder(prefix, [](StoreCell& cell) {
            if (cell.value.type == SmiType::OctetString) {
                std::fill(cell.value.octets.begin(), cell.value.octets.end(), '\0');
                return true;
            }
            if (!isNumber(cell.value.type))
                return false;
            cell.value.number = 0;
            return true;
        });
    }
    for (const Oid& prefix : action.blanks) {
        cells.changeUnder(prefix, [](StoreCell& cell) {
            if (cell.value.type != SmiType::OctetString)
                return false;
            cell.value.octets.clear();
            return true;
        });
    }
    if (action.steps)
        steps[action.steps->first] = action.steps->second;
    if (const StoreCell* cell = cells.find(action.oid); cell && action.readsBack)
        cells.put(action.oid, StoreCell{*action.readsBack, cell->writable});
}

std::optional<Comparison> comparisonByName(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Comparison>, 6> kNames{{
        {"<", Comparison::Less},
        {"<=", Comparison::LessOrEqual},
        {">", Comparison::Greater},
        {">=", Comparison::GreaterOrEqual},
        {"==", Comparison::Equal},
        {"!=", Comparison::NotEqual},
    }};
    for (const auto& [text, comparison] : kNames)
        if (name == text)
            return comparison;
    return std::nullopt;
}

bool RuleDecl::holds(const StoreCells& cells) const {
    auto a = valueOf(cells, left), b = valueOf(cells, right);
    if (!a || !b)
        return true;
    switch (comparison) {
    case Comparison::Less:
        return *a < *b;
    case Comparison::LessOrEqual:
        return *a <= *b;
    case Comparison::Greater:
        return *a > *b;
    case Comparison::GreaterOrEqual:
        return *a >= *b;
    case Comparison::Equal:
        return *a == *b;
    case Comparison::NotEqual:
        return *a != *b;
    }
    return true;
}

} // namespace kswsim
