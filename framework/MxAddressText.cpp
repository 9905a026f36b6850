#include "framework/MxAddressText.h"

#include <algorithm>

#include "framework/MxOctets.h"
#include "framework/MxText.h"

namespace {

bool AllHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

// The longest dotted text the address checks take.
constexpr std::size_t LongestDottedText = 16;

// A part is read as a number: "000", "010" and "0013" are 0, 10 and 13.
std::optional<int> DottedPart(std::string_view part) {
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (char c : part) {
        value = value * 10 + (c - '0');
        if (value > 255)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::array<int, 4>> DottedQuadParts(std::string_view text) {
    if (text.size() > LongestDottedText)
        return std::nullopt;
    std::array<int, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = text.find('.');
        const bool last = i + 1 == parts.size();
        if (last != (dot == std::string_view::npos))
            return std::nullopt;
        const std::optional<int> part = DottedPart(text.substr(0, dot));
        if (!part)
            return std::nullopt;
        parts[i] = *part;
        if (!last)
            text.remove_prefix(dot + 1);
    }
    return parts;
}

bool IsDottedQuadText(std::string_view text) { return DottedQuadParts(text).has_value(); }

bool IsIPv6HexText(std::string_view text) { return text.size() == 32 && AllHex(text); }

bool IsMacHexText(std::string_view text) { return text.size() == 12 && AllHex(text); }

bool IsMacText(std::string_view text) {
    if (text.size() == 12)
        return IsMacHexText(text);
    if (text.size() != 17)
        return false;
    const char separator = text[2];
    if (separator != '-' && separator != '.')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separatorPlace = i % 3 == 2;
        if (separatorPlace ? text[i] != separator : HexDigitValue(text[i]) < 0)
            return false;
    }
    return true;
}

std::optional<std::array<uint8_t, 6>> MacTextOctets(std::string_view text) {
    if (!IsMacText(text))
        return std::nullopt;
    const std::size_t step = text.size() == 12 ? 2 : 3;
    std::array<uint8_t, 6> octets{};
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<uint8_t>(HexDigitValue(text[i * step]) << 4 | HexDigitValue(text[i * step + 1]));
    return octets;
}

std::optional<std::vector<uint8_t>> MacValueOctets(std::string_view text) {
    if (const auto mac = MacTextOctets(text))
        return std::vector<uint8_t>(mac->begin(), mac->end());
    return ExactHexOctets(text, false);
}
