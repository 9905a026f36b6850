#include "simulator/SetEffects.h"

#include <array>

namespace kswsim {

namespace {

bool isNumber(SmiType type) {
    return type == SmiType::Integer || type == SmiType::Counter32 || type == SmiType::Gauge32 ||
           type == SmiType::TimeTicks || type == SmiType::Counter64;
}

// The cells whose OIDs start with `prefix`.
std::pair<StoreCells::iterator, StoreCells::iterator> cellsUnder(StoreCells& cells, const Oid& prefix) {
    auto first = cells.lower_bound(prefix);
    auto last = first;
    while (last != cells.end() && startsWith(last->first, prefix)) ++last;
    return {first, last};
}

std::optional<int64_t> valueOf(const StoreCells& cells, const RuleTerm& term) {
    auto found = cells.find(term.oid);
    if (found == cells.end() || !isNumber(found->second.value.type)) return std::nullopt;
    return term.factor * found->second.value.number;
}

}  // namespace

void applyAction(const ActionDecl& action, StoreCells& cells, StepQueues& steps) {
    for (const Oid& prefix : action.empties) {
        auto [first, last] = cellsUnder(cells, prefix);
        cells.erase(first, last);
    }
    for (const Oid& prefix : action.zeroes) {
        for (auto [it, last] = cellsUnder(cells, prefix); it != last; ++it)
            if (isNumber(it->second.value.type)) it->second.value.number = 0;
    }
    if (action.steps) steps[action.steps->first] = action.steps->second;
    if (auto found = cells.find(action.oid); action.readsBack && found != cells.end())
        found->second.value = *action.readsBack;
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
        if (name == text) return comparison;
    return std::nullopt;
}

bool RuleDecl::holds(const StoreCells& cells) const {
    auto a = valueOf(cells, left), b = valueOf(cells, right);
    if (!a || !b) return true;
    switch (comparison) {
    case Comparison::Less: return *a < *b;
    case Comparison::LessOrEqual: return *a <= *b;
    case Comparison::Greater: return *a > *b;
    case Comparison::GreaterOrEqual: return *a >= *b;
    case Comparison::Equal: return *a == *b;
    case Comparison::NotEqual: return *a != *b;
    }
    return true;
}

}  // namespace kswsim
