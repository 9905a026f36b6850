#include "framework/MxEditValidators.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/MxText.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr std::size_t MaxDottedLength = 16;

bool IsHex(char c) { return HexDigitValue(c) >= 0; }

bool AllHex(std::string_view text) { return std::all_of(text.begin(), text.end(), IsHex); }

// One part of a dotted quad: 1 to 3 decimal digits.
std::optional<int> DottedPart(std::string_view part) {
    if (part.empty() || part.size() > 3)
        return std::nullopt;
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The four parts of a dotted quad of at most 16 characters, each 0 to 255.
std::optional<std::array<int, 4>> DottedQuad(std::string_view text) {
    if (text.size() > MaxDottedLength)
        return std::nullopt;
    std::array<int, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = text.find('.');
        const bool last = i + 1 == parts.size();
        if (last != (dot == std::string_view::npos))
            return std::nullopt;
        const std::optional<int> part = DottedPart(text.substr(0, dot));
        if (!part || *part > 255)
            return std::nullopt;
        parts[i] = *part;
        if (!last)
            text.remove_prefix(dot + 1);
    }
    return parts;
}

// The second character of a MAC text: the low digit of the first octet,
// whose lowest bit is the group bit.
bool GroupBitSet(const std::string& text) { return text.size() >= 2 && (HexDigitValue(text[1]) & 1) != 0; }

// A whole text read as a decimal integer (optional sign, digits only).
std::optional<int64_t> StrictInteger(std::string_view text, int64_t lowest, int64_t highest) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    if (text.front() == '-')
        value = -value;
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

bool ZeroOrInRange(std::optional<int64_t> value, int64_t low, int64_t high) {
    return value && (*value == 0 || (*value >= low && *value <= high));
}

} // namespace

bool IsValidIPAddressEdit(TEdit* edit) {
    if (DottedQuad(edit->Text()))
        return true;
    ShowMessage("Please input a valid IP.");
    return false;
}

bool IsValidMulticastIPEdit(TEdit* edit) {
    const auto parts = DottedQuad(edit->Text());
    return parts && (*parts)[0] >= 224 && (*parts)[0] <= 239;
}

bool IsValidIPv6AddressEdit(TEdit* edit) {
    const std::string text = edit->Text();
    return text.size() == 32 && AllHex(text);
}

bool IsValidMulticastIPv6Edit(TEdit* edit) {
    const std::string text = edit->Text();
    return IsValidIPv6AddressEdit(edit) && SameTextNoCase(text.substr(0, 2), "FF");
}

bool IsValidMacAddressEdit(TEdit* edit) {
    const std::string text = edit->Text();
    const char separator = text.find('-') != std::string::npos   ? '-'
                           : text.find('.') != std::string::npos ? '.'
                                                                 : '\0';
    if (!separator)
        return text.size() == 12 && AllHex(text);
    int groups = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::string_view group = std::string_view(text).substr(start, end - start);
        if (group.size() < 2 || !IsHex(group[0]) || !IsHex(group[1]))
            return false;
        ++groups;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return groups == 6;
}

bool IsValidMulticastMacEdit(TEdit* edit) {
    const std::string text = edit->Text();
    const auto count = [&](std::size_t from, auto match) {
        return std::count_if(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                             match);
    };
    if (count(0, [](char c) { return c == 'F' || c == 'f'; }) == 12)
        return false;
    if (count(2, [](char c) { return c == '0'; }) > 9)
        return false;
    return GroupBitSet(text);
}

bool IsValidUnicastMacEdit(TEdit* edit) {
    const std::string text = edit->Text();
    if (std::count(text.begin(), text.end(), '0') == 12)
        return false;
    return !GroupBitSet(text);
}

bool IsValidNetMaskEdit(TEdit* edit) {
    const auto parts = DottedQuad(edit->Text());
    if (!parts || std::all_of(parts->begin(), parts->end(), [](int p) { return p == 0; }))
        return false;
    static constexpr std::array<int, 9> MaskBytes = {0, 128, 192, 224, 240, 248, 252, 254, 255};
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const int part = (*parts)[i];
        if (std::find(MaskBytes.begin(), MaskBytes.end(), part) == MaskBytes.end())
            return false;
        if (i + 1 < parts->size() && part != 255 && (*parts)[i + 1] != 0)
            return false;
    }
    return true;
}

bool NormalizeHex4Edit(TEdit* edit) {
    const std::string text = UpperText(edit->Text());
    if (text.size() > 4 || !AllHex(text))
        return false;
    edit->SetText(std::string(4 - text.size(), '0') + text);
    return true;
}

bool IsZeroOr60To1000000Edit(TEdit* edit) {
    const std::string text = edit->Text();
    if (text.size() <= 10 && ZeroOrInRange(StrictInteger(text, INT64_MIN / 10, INT64_MAX / 10), 60, 1000000))
        return true;
    ShowMessage("Pleaase Input a Number between 60 and 1000000 or 0.");
    return false;
}

bool IsZeroOr64To10240000Edit(TEdit* edit) {
    if (ZeroOrInRange(StrictInteger(edit->Text(), INT32_MIN, INT32_MAX), 64, 10240000))
        return true;
    ShowMessage("Pleaase Input a Number between 64-10240000 or 0.");
    return false;
}
