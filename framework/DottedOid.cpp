#include "framework/DottedOid.h"

#include <algorithm>
#include <string>

#include "netlyx/oid.h"

namespace {

// Nine digits always fit a subidentifier's 32 bits.
constexpr std::size_t LongestPlainPart = 9;

// Whether the text is dotted numbers of at most nine digits without
// leading zeros, which compare as numbers by their length first and then
// digit by digit. Any other text (empty parts, a leading or trailing dot,
// quoted octets, leading zeros, longer numbers) is read the library's way.
bool Plain(std::string_view text) {
    std::size_t part = 0;
    char first = 0;
    for (const char c : text) {
        if (c == '.') {
            if (part == 0)
                return false;
            part = 0;
        } else if (c >= '0' && c <= '9') {
            if (part == 0)
                first = c;
            else if (first == '0' || part == LongestPlainPart)
                return false;
            ++part;
        } else {
            return false;
        }
    }
    return part > 0;
}

// The length of the part of plain dotted numbers that starts at `start`.
std::size_t PartLength(std::string_view text, std::size_t start) {
    const std::size_t end = text.find('.', start);
    return (end == std::string_view::npos ? text.size() : end) - start;
}

} // namespace

bool DottedOidLess(std::string_view a, std::string_view b) {
    if (!Plain(a) || !Plain(b))
        return Oid(std::string(a).c_str()) < Oid(std::string(b).c_str());
    const auto [atA, atB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (atB == b.end())
        return false; // equal, or b begins a
    if (atA == a.end())
        return true; // a begins b, or ends within b's part
    // The parts that differ start after the last dot both share.
    const std::size_t differ = static_cast<std::size_t>(atA - a.begin());
    const std::size_t dot = differ == 0 ? std::string_view::npos : a.rfind('.', differ - 1);
    const std::size_t start = dot == std::string_view::npos ? 0 : dot + 1;
    const std::size_t lengthA = PartLength(a, start);
    const std::size_t lengthB = PartLength(b, start);
    return lengthA != lengthB ? lengthA < lengthB : *atA < *atB;
}
