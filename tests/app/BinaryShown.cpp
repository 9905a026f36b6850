#include "BinaryShown.h"

#include <algorithm>

#include "WindowWrites.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

std::string HexText(const std::string& octets) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        hex += Digits[octet >> 4];
        hex += Digits[octet & 0x0F];
    }
    return hex;
}

// The painted text shows the digits: all of them, or as many as its column
// can show before an ellipsis (in the list's character set).
bool ShowsHex(const std::string& shown, const std::string& hex) {
    const std::size_t digits = shown.find_first_not_of("0123456789ABCDEF");
    if (digits == std::string::npos)
        return shown == hex;
    constexpr std::size_t LongestEllipsis = 3;
    return digits > 0 && digits < hex.size() && shown.size() - digits <= LongestEllipsis &&
           hex.compare(0, digits, shown, 0, digits) == 0;
}

void LookAtCells(const TListView& view, std::vector<std::string>& problems) {
    for (int row = 0; row < view.Items()->Count(); ++row) {
        TListItem* item = view.Items()->Item(row);
        for (int column = 0; column <= item->SubItems()->Count(); ++column) {
            const std::string cell = column == 0 ? item->Caption() : item->SubItems()->Get(column - 1);
            if (!IsBinaryOctets(cell) || vcl::testing::shownColumnWidth(&view, column) == 0)
                continue;
            if (const std::string shown = vcl::testing::paintedCellText(&view, row, column);
                !ShowsHex(shown, HexText(cell)))
                problems.push_back("a list cell shows the octets " + HexText(cell) + " as \"" + shown + "\"");
        }
    }
}

} // namespace

bool IsBinaryOctets(const std::string& octets) {
    return std::any_of(octets.begin(), octets.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return (octet < 0x20 && c != '\t' && c != '\n' && c != '\r') || octet == 0x7F;
    });
}

std::vector<std::string> BinaryNotShownInHex(const TWinControl& parent) {
    std::vector<std::string> problems;
    EachControl(parent, [&](TControl& control) {
        if (!control.Showing())
            return;
        if (const auto* edit = dynamic_cast<const TEdit*>(&control); edit && IsBinaryOctets(edit->Text()))
            if (const std::string shown = vcl::testing::shownText(edit); shown != HexText(edit->Text()))
                problems.push_back("an edit shows the octets " + HexText(edit->Text()) + " as \"" + shown + "\"");
        if (const auto* view = dynamic_cast<const TListView*>(&control))
            LookAtCells(*view, problems);
    });
    return problems;
}

} // namespace apptest
