#include "framework/MxEditValidators.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "framework/MxAddressText.h"
#include "framework/MxText.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// The second character of a MAC text: the low digit of the first octet,
// whose lowest bit is the group bit.
bool GroupBitSet(const std::string& text) { return text.size() >= 2 && (HexDigitValue(text[1]) & 1) != 0; }

std::optional<int64_t> StrictInteger(std::string_view text, int64_t lowest, int64_t highest) {
    const std::optional<int64_t> value = ParseInt64(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

bool ZeroOrInRange(std::optional<int64_t> value, int64_t low, int64_t high) {
    return value && (*value == 0 || (*value >= low && *value <= high));
}

} // namespace

const char InvalidIPMessage[] = "Please input a valid IP.";

bool IsValidIPAddressEdit(TEdit* edit) {
    if (IsDottedQuadText(edit->Text()))
        return true;
    ShowMessage(InvalidIPMessage);
    return false;
}

bool IsValidMulticastIPEdit(TEdit* edit) {
    const auto parts = DottedQuadParts(edit->Text());
    return parts && (*parts)[0] >= 224 && (*parts)[0] <= 239;
}

bool IsValidIPv6AddressEdit(TEdit* edit) { return IsIPv6HexText(edit->Text()); }

bool IsValidMulticastIPv6Edit(TEdit* edit) {
    const std::string text = edit->Text();
    return IsValidIPv6AddressEdit(edit) && SameTextNoCase(text.substr(0, 2), "FF");
}

bool IsValidMacAddressEdit(TEdit* edit) { return IsMacText(edit->Text()); }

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
    const auto parts = DottedQuadParts(edit->Text());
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
    if (text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; }))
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
