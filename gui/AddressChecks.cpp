#include "gui/AddressChecks.h"

#include <array>
#include <optional>
#include <string>

#include "framework/MxAddressText.h"
#include "framework/MxEditValidators.h"
#include "vcl/Controls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

const char BadMac[] = "Please enter a valid MAC address!";

// True when the text passes; otherwise the message is shown.
bool Passes(bool valid, const char* message) {
    if (!valid)
        ShowMessage(message);
    return valid;
}

} // namespace

int CheckMacEditText(TControl* control) { return Passes(IsMacHexText(control->Text()), BadMac) ? 1 : 0; }

bool CheckMacText(TControl* control) {
    const std::string text = control->Text();
    if (text.empty())
        ShowMessage("Please enter a valid MAC Address");
    return Passes(IsMacText(text), BadMac);
}

bool CheckIpText(TControl* control) { return Passes(IsDottedQuadText(control->Text()), "Please input a valid IP."); }

bool CheckMaskText(TControl* control) {
    auto* edit = dynamic_cast<TEdit*>(control);
    return Passes(edit && IsValidNetMaskEdit(edit), "Please enter a valid Mask address");
}

std::optional<std::array<int, 4>> DottedQuadAsTypedParts(std::string_view text) {
    std::array<int, 4> parts{};
    std::size_t groups = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view group = text.substr(0, dot);
        const bool last = dot == std::string_view::npos;
        if (group.empty() || group.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const std::size_t first = group.find_first_not_of('0');
        int value = 0;
        if (first == std::string_view::npos) {
            if (group.size() != 1)
                return std::nullopt;
        } else {
            const std::string_view digits = group.substr(first);
            if ((!last && group.size() > 3) || digits.size() > 3)
                return std::nullopt;
            value = std::stoi(std::string(digits));
            if (value > 255)
                return std::nullopt;
        }
        if (groups == parts.size())
            return std::nullopt;
        parts[groups++] = value;
        if (last)
            return groups == parts.size() ? std::optional(parts) : std::nullopt;
        text.remove_prefix(dot + 1);
    }
}

bool IsDottedQuadAsTyped(std::string_view text) { return DottedQuadAsTypedParts(text).has_value(); }

bool IsValidDottedQuad(TControl* control) {
    return Passes(IsDottedQuadAsTyped(control->Text()), "Please input a valid IP");
}

bool IsValidStrictDottedQuad(TControl* control) {
    const std::string text = control->Text();
    const std::optional<std::array<int, 4>> parts = DottedQuadParts(text);
    // The parts written back without leading zeros give the text again.
    const bool strict = parts && text == std::to_string((*parts)[0]) + "." + std::to_string((*parts)[1]) + "." +
                                             std::to_string((*parts)[2]) + "." + std::to_string((*parts)[3]);
    return Passes(strict, "Please input a valid IP");
}

bool IsValidIPv6Text(TControl* control) { return Passes(IsIPv6HexText(control->Text()), "Invalid Ipv6 Address value"); }

bool IsValidMacText(TControl* control) { return Passes(IsMacHexText(control->Text()), "Invalid MAC address"); }
