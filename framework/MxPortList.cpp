#include "framework/MxPortList.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/MxText.h"

namespace {

// The bytes of hex text read in pairs; a character that is no hex digit
// reads as 0 and an odd last character is ignored.
std::vector<uint8_t> PairsToBytes(std::string_view hex) {
    std::vector<uint8_t> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        int high = HexDigitValue(hex[2 * i]);
        int low = HexDigitValue(hex[2 * i + 1]);
        bytes[i] = static_cast<uint8_t>((high < 0 ? 0 : high) << 4 | (low < 0 ? 0 : low));
    }
    return bytes;
}

bool BitIsSet(const std::vector<uint8_t>& bytes, std::size_t bit) { return (bytes[bit / 8] >> (7 - bit % 8)) & 1; }

void AppendRun(std::string& text, std::size_t firstPort, std::size_t lastPort) {
    if (!text.empty())
        text += ',';
    text += std::to_string(firstPort);
    if (lastPort > firstPort)
        text += '-' + std::to_string(lastPort);
}

// A port number, blanks around it allowed, or nothing outside 1..bitCount.
// A number followed by anything else (a typo such as "15o0") is no port: it
// would otherwise be written as the port its leading digits name.
std::optional<std::size_t> PortNumber(std::string_view text, std::size_t bitCount) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos ||
        text.substr(first, last - first + 1).find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int64_t number = LeadingInteger(text);
    if (number < 1 || static_cast<uint64_t>(number) > bitCount)
        return std::nullopt;
    return static_cast<std::size_t>(number);
}

// Sets the bits of one token; false when the token is not acceptable.
bool MarkToken(std::string_view token, std::vector<uint8_t>& bits, std::size_t bitCount) {
    std::size_t dash = token.find('-');
    std::optional<std::size_t> first;
    std::optional<std::size_t> last;
    if (dash == std::string_view::npos) {
        first = last = PortNumber(token, bitCount);
    } else {
        std::size_t start = token.find_first_not_of('-');
        std::size_t split = start == std::string_view::npos ? std::string_view::npos : token.find('-', start);
        std::string_view lower =
            start == std::string_view::npos ? std::string_view() : token.substr(start, split - start);
        std::string_view upper = split == std::string_view::npos ? std::string_view() : token.substr(split + 1);
        if (lower.empty() || upper.empty())
            return false;
        first = PortNumber(lower, bitCount);
        last = PortNumber(upper, bitCount);
    }
    if (!first || !last || *first > *last)
        return false;
    for (std::size_t port = *first; port <= *last; ++port)
        bits[port - 1] = 1;
    return true;
}

} // namespace

std::string BitListToRanges(std::string_view hex, bool appendHex) {
    std::vector<uint8_t> bytes = PairsToBytes(hex);
    std::size_t bitCount = bytes.size() * 8;
    std::string text;
    // Octets of no port, and octets of eight, are passed whole: a VLAN's
    // lists are 96 octets, and a walk lists three of them a row.
    for (std::size_t bit = 0; bit < bitCount;) {
        if (bit % 8 == 0 && bytes[bit / 8] == 0) {
            bit += 8;
            continue;
        }
        if (!BitIsSet(bytes, bit)) {
            ++bit;
            continue;
        }
        std::size_t end = bit;
        while (end + 1 < bitCount && BitIsSet(bytes, end + 1)) {
            ++end;
            while ((end + 1) % 8 == 0 && end + 8 < bitCount && bytes[(end + 1) / 8] == 0xFF)
                end += 8;
        }
        AppendRun(text, bit + 1, end + 1);
        bit = end + 1;
    }
    if (text.empty())
        text = "0";
    if (appendHex)
        text += '[' + std::string(hex) + ']';
    return text;
}

bool RangesToBitList(std::string_view ranges, std::string_view templateHex, std::string& result) {
    std::size_t digits = templateHex.size();
    std::size_t bitCount = 4 * digits;
    std::vector<uint8_t> bits(bitCount, 0);
    if (ranges == "all") {
        bits.assign(bitCount, 1);
    } else if (ranges != "0") {
        std::size_t start = 0;
        while (start <= ranges.size()) {
            std::size_t comma = ranges.find(',', start);
            std::string_view token =
                ranges.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            if (!token.empty() && !MarkToken(token, bits, bitCount))
                return false;
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }
    // Whole bytes of the template take their bits; an odd last digit stays 0.
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex(digits, '0');
    for (std::size_t i = 0; i + 1 < digits; i += 2) {
        unsigned byte = 0;
        for (std::size_t b = 0; b < 8; ++b)
            byte = byte << 1 | bits[4 * i + b];
        hex[i] = Digits[byte >> 4];
        hex[i + 1] = Digits[byte & 0xF];
    }
    result = hex;
    return true;
}

bool RangesToSwitchBitList(std::string_view ranges, std::string_view templateHex, std::string& result) {
    if (RangesToBitList(ranges, templateHex, result))
        return true;
    const std::size_t wide = 2 * SwitchPortListOctets;
    if (templateHex.size() >= wide)
        return false;
    std::string grown;
    if (!RangesToBitList(ranges, std::string(templateHex) + std::string(wide - templateHex.size(), '0'), grown))
        return false;
    // Down to the octet of the last port named, and no shorter than the template.
    const std::size_t shortest = (templateHex.size() + 1) / 2 * 2;
    std::size_t kept = grown.size();
    while (kept > shortest && grown.compare(kept - 2, 2, "00") == 0)
        kept -= 2;
    result = grown.substr(0, kept);
    return true;
}

std::string ExtractBracketedHex(std::string_view cell) {
    std::size_t open = cell.find('[');
    std::size_t from = open == std::string_view::npos ? 0 : open + 1;
    std::size_t close = cell.find(']');
    if (close == std::string_view::npos)
        return std::string(cell.substr(from));
    if (close < from)
        return {};
    return std::string(cell.substr(from, close - from));
}
