#include "gui/VlanListBitmap.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "framework/MxText.h"

std::array<int, VlanColumnBits> VlanFlags{};

unsigned char BitsToByte(const int* flags) {
    unsigned value = 0;
    for (int k = 0; k < 8; ++k)
        value |= (flags[k] ? 1u : 0u) << (7 - k);
    return static_cast<unsigned char>(value);
}

namespace {

void Mark(int number) {
    if (number >= 1)
        VlanFlags[(number - 1) % VlanColumnBits] = 1;
}

// Marks start to end; a range longer than a column marks every entry
// without walking each number.
void MarkRange(int start, int end) {
    start = std::max(start, 1);
    if (end < start)
        return;
    if (end - start >= VlanColumnBits - 1) {
        VlanFlags.fill(1);
        return;
    }
    for (int n = start; n <= end; ++n)
        Mark(n);
}

// A VLAN number as typed in a list: decimal digits alone, no sign.
std::optional<int32_t> VlanNumber(const std::string& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ParseInt32(text);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

bool ParseVlanList(const std::string& text) {
    VlanFlags.fill(0);
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        if (dash == std::string::npos) {
            const std::optional<int32_t> number = ParseInt32(part);
            if (!number)
                return false;
            Mark(*number);
            continue;
        }
        const size_t next = part.find('-', dash + 1);
        const std::optional<int32_t> start = ParseInt32(part.substr(0, dash));
        const std::optional<int32_t> end =
            ParseInt32(part.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1));
        if (!start || !end || *end < *start)
            return false;
        MarkRange(*start, *end);
    }
    return true;
}

bool VlanListToHex(std::string& text) {
    if (!ParseVlanList(text))
        return false;
    static const char Digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(VlanColumnBits / 4);
    for (int j = 0; j < VlanColumnBits / 8; ++j) {
        const unsigned char byte = BitsToByte(&VlanFlags[8 * j]);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    text = hex;
    return true;
}

std::string HexToVlanList(const std::string& hex, int column, bool withHex) {
    const size_t octets = hex.size() / 2;
    const long bits = static_cast<long>(octets) * 8;
    auto bitSet = [&](long k) {
        const int byte = HexDigit(hex[2 * (k / 8)]) * 16 + HexDigit(hex[2 * (k / 8) + 1]);
        return (byte >> (7 - k % 8)) & 1;
    };
    const long base = 512L * column + 1;
    std::string list;
    long k = 0;
    while (k < bits) {
        if (!bitSet(k)) {
            ++k;
            continue;
        }
        long last = k;
        while (last + 1 < bits && bitSet(last + 1))
            ++last;
        if (!list.empty())
            list += ',';
        list += std::to_string(k + base);
        if (last > k)
            list += '-' + std::to_string(last + base);
        k = last + 1;
    }
    if (list.empty())
        list = "0";
    if (withHex)
        list += '[' + hex + ']';
    return list;
}

std::string ColumnVlanListProblem(const std::string& text, int column) {
    if (text.empty() || ParseInt32(text) == 0)
        return "";
    const int32_t low = VlanColumnBits * column + 1;
    const int32_t high = std::min(VlanColumnBits * (column + 1), 4094);
    const std::string range = std::to_string(low) + "-" + std::to_string(high);
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        const std::optional<int32_t> first = VlanNumber(part.substr(0, dash));
        const std::optional<int32_t> last = dash == std::string::npos ? first : VlanNumber(part.substr(dash + 1));
        if (!first || !last)
            return "\"" + part + "\" is not a VLAN or a range of VLANs.";
        if (*last < *first)
            return "The range " + part + " goes from high to low.";
        for (const int32_t vlan : {*first, *last})
            if (vlan < low || vlan > high)
                return "VLAN " + std::to_string(vlan) + " is not in " + range + ".";
    }
    return "";
}
