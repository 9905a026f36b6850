#include "framework/KeyCompare.h"

#include <arpa/inet.h>

#include <array>
#include <optional>
#include <string>

#include "framework/MxAddressText.h"
#include "framework/MxText.h"

namespace {

std::optional<std::array<unsigned char, 16>> KeyCompareIPv6(std::string_view text) {
    std::array<unsigned char, 16> bytes{};
    if (IsIPv6HexText(text)) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>(HexDigitValue(text[2 * i]) * 16 + HexDigitValue(text[2 * i + 1]));
        return bytes;
    }
    const std::string copy(text);
    if (inet_pton(AF_INET6, copy.c_str(), bytes.data()) == 1)
        return bytes;
    return std::nullopt;
}

// The twelve hexadecimal digits of a MAC text in upper case.
std::optional<std::string> KeyCompareMac(std::string_view text) {
    if (!IsMacText(text))
        return std::nullopt;
    std::string digits;
    for (const char c : text)
        if (HexDigitValue(c) >= 0)
            digits += c;
    return UpperText(digits);
}

} // namespace

bool SameKeyValue(std::string_view typed, std::string_view listed) {
    if (const auto a = ParseInt64(typed), b = ParseInt64(listed); a && b)
        return *a == *b;
    if (const auto a = DottedQuadParts(typed), b = DottedQuadParts(listed); a && b)
        return *a == *b;
    if (const auto a = KeyCompareMac(typed), b = KeyCompareMac(listed); a && b)
        return *a == *b;
    if (const auto a = KeyCompareIPv6(typed), b = KeyCompareIPv6(listed); a && b)
        return *a == *b;
    return typed == listed;
}
