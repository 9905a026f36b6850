#include "simulator/ValueSyntax.h"

#include <algorithm>

#include "simulator/ValueText.h"

namespace kswsim {

namespace {

std::optional<Bounds> parseBounds(std::string_view item) {
    // The dash between the ends is the first one after the first character,
    // which may be the sign of the lower end.
    const size_t dash = item.find('-', 1);
    const auto low = parseNumber<int64_t>(item.substr(0, dash));
    const auto high = dash == std::string_view::npos ? low : parseNumber<int64_t>(item.substr(dash + 1));
    if (!low || !high || *high < *low)
        return std::nullopt;
    return Bounds{*low, *high};
}

bool within(const std::vector<Bounds>& bounds, int64_t n) {
    return bounds.empty() || std::any_of(bounds.begin(), bounds.end(), [n](const Bounds& b) { return b.contains(n); });
}

} // namespace

std::optional<std::vector<Bounds>> parseBoundsList(std::string_view text) {
    std::vector<Bounds> list;
    while (true) {
        const size_t comma = text.find(',');
        const auto bounds = parseBounds(text.substr(0, comma));
        if (!bounds)
            return std::nullopt;
        list.push_back(*bounds);
        if (comma == std::string_view::npos)
            return list;
        text.remove_prefix(comma + 1);
    }
}

bool holdsOctets(SmiType type) { return type == SmiType::OctetString || type == SmiType::Opaque; }

bool holdsNumber(SmiType type) {
    return type == SmiType::Integer || type == SmiType::Counter32 || type == SmiType::Gauge32 ||
           type == SmiType::TimeTicks || type == SmiType::Counter64;
}

ErrorStatus ValueSyntax::refusal(const SimValue& value) const {
    if (value.type == SmiType::IpAddress && value.octets.size() != 4)
        return ErrorStatus::wrongLength;
    if (holdsOctets(value.type) && !within(sizes, static_cast<int64_t>(value.octets.size())))
        return ErrorStatus::wrongLength;
    if (holdsNumber(value.type) && !within(values, value.number))
        return ErrorStatus::wrongValue;
    return ErrorStatus::noError;
}

} // namespace kswsim
