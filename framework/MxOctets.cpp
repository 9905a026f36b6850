#include "framework/MxOctets.h"

#include <bit>

#include "framework/MxAddressText.h"
#include "framework/MxText.h"

std::vector<uint8_t> HexToOctets(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    auto value = [](char c) {
        int v = HexDigitValue(c);
        return static_cast<uint8_t>(v < 0 ? 0 : v);
    };
    std::vector<uint8_t> octets;
    std::size_t i = 0;
    if (digits.size() % 2)
        octets.push_back(value(digits[i++]));
    for (; i + 1 < digits.size(); i += 2)
        octets.push_back(static_cast<uint8_t>(value(digits[i]) << 4 | value(digits[i + 1])));
    return octets;
}

std::optional<std::vector<uint8_t>> ExactHexOctets(std::string_view text, bool oddFirst) {
    std::size_t digits = 0;
    // Digits of the blank-separated group being read, and whether a group
    // came before it.
    std::size_t group = 0;
    bool later = false;
    // A blank stands between octets, never inside one: "a b" is no octet AB.
    const auto groupEnds = [&] {
        if (group % 2 && later)
            return false;
        later = later || group > 0;
        group = 0;
        return true;
    };
    for (char c : text) {
        if (c == ' ') {
            if (!groupEnds())
                return std::nullopt;
            continue;
        }
        if (HexDigitValue(c) < 0)
            return std::nullopt;
        ++digits;
        ++group;
    }
    if (!groupEnds() || (digits % 2 && !oddFirst))
        return std::nullopt;
    return HexToOctets(text);
}

std::string OctetsToHex(const uint8_t* octets, std::size_t count) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += Digits[octets[i] >> 4];
        text += Digits[octets[i] & 0xF];
    }
    return text;
}

std::optional<std::array<uint8_t, 4>> ParseDottedQuad(std::string_view text) {
    const std::optional<std::array<int, 4>> parts = DottedQuadParts(text);
    if (!parts)
        return std::nullopt;
    std::array<uint8_t, 4> octets{};
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<uint8_t>((*parts)[i]);
    return octets;
}

std::string DottedQuad(const uint8_t* octets) {
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
           std::to_string(octets[3]);
}

std::string InetAddressText(const uint8_t* octets, std::size_t count) {
    return count == 4 ? DottedQuad(octets) : OctetsToHex(octets, count);
}

std::optional<std::vector<uint8_t>> InetAddressOctets(std::string_view text) {
    if (const std::optional<std::array<uint8_t, 4>> quad = ParseDottedQuad(text))
        return std::vector<uint8_t>(quad->begin(), quad->end());
    return ExactHexOctets(text, false);
}

std::array<uint8_t, 8> DoubleToOctets(double value) {
    auto bits = std::bit_cast<uint64_t>(value);
    std::array<uint8_t, 8> octets{};
    for (std::size_t i = 0; i < 8; ++i)
        octets[i] = static_cast<uint8_t>(bits >> (8 * i));
    return octets;
}

double OctetsToDouble(const uint8_t* octets, std::size_t count) {
    uint64_t bits = 0;
    for (std::size_t i = 0; i < 8 && i < count; ++i)
        bits |= static_cast<uint64_t>(octets[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}
