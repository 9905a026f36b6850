#include "framework/MxBitsText.h"

#include <cstdint>
#include <vector>

#include "framework/MxOctets.h"
#include "framework/MxText.h"

namespace {

// The octets of the leading digit pairs of the text.
std::vector<uint8_t> LeadingOctets(std::string_view text) {
    std::vector<uint8_t> octets;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            break;
        octets.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return octets;
}

uint8_t BitMask(std::size_t bit) { return static_cast<uint8_t>(0x80u >> (bit % 8)); }

bool Named(const char* name) { return name && *name; }

} // namespace

std::string BitsToNames(std::string_view hexText, std::span<const char* const> names) {
    const std::vector<uint8_t> octets = LeadingOctets(hexText);
    std::string text = " ";
    for (std::size_t bit = 0; bit < names.size() && bit / 8 < octets.size(); ++bit) {
        if (!Named(names[bit]) || !(octets[bit / 8] & BitMask(bit)))
            continue;
        if (text.size() > 1)
            text += ',';
        text += names[bit];
    }
    return text;
}

std::string NamesToBits(std::string_view namesText, std::span<const char* const> names, std::size_t octets) {
    std::vector<uint8_t> value(octets, 0);
    std::size_t start = 0;
    while (start <= namesText.size()) {
        std::size_t end = namesText.find(',', start);
        if (end == std::string_view::npos)
            end = namesText.size();
        const std::string word = TrimText(namesText.substr(start, end - start));
        for (std::size_t bit = 0; bit < names.size(); ++bit) {
            if (!Named(names[bit]) || word != names[bit])
                continue;
            if (bit / 8 >= value.size())
                value.resize(bit / 8 + 1, 0);
            value[bit / 8] |= BitMask(bit);
        }
        start = end + 1;
    }
    return OctetsToHex(value);
}
