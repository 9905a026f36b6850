#pragma once
// Values as the data files write them: decimal numbers, dotted OIDs and
// IPv4 addresses, strings quoted ("a \"b\" \x01") or in hex (0x01AB).

#include <charconv>
#include <optional>
#include <string_view>

#include "simulator/SimValue.h"

namespace kswsim {

// A whole decimal number of type T; nothing when the text is anything else.
template <typename T> std::optional<T> parseNumber(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A value of the given type from its text form; nothing when it does not fit.
std::optional<SimValue> parseValue(SmiType type, std::string_view text);

} // namespace kswsim
