#include "gui/AddressChecks.h"

#include <cctype>
#include <string>
#include <vector>

#include "gui/TextNumbers.h"
#include "vcl/Controls.h"
#include "vcl/Dialogs.h"

namespace {

const char BadMac[] = "Please enter a valid MAC address!";

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool AllHex(const std::string& text) {
    for (char c : text)
        if (!IsHex(c))
            return false;
    return true;
}

bool AllDigits(const std::string& text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool IsMacText(const std::string& text) {
    const char separator = text.find('-') != std::string::npos   ? '-'
                           : text.find('.') != std::string::npos ? '.'
                                                                 : 0;
    if (!separator)
        return text.size() == 12 && AllHex(text);
    const std::vector<std::string> parts = Split(text, separator);
    if (parts.size() != 6)
        return false;
    for (const std::string& part : parts)
        if (part.size() != 2 || !AllHex(part))
            return false;
    return true;
}

} // namespace

int CheckMacEditText(TControl* control) {
    const std::string text = control->Text();
    if (text.find('-') == std::string::npos && text.find('.') == std::string::npos && text.size() == 12 &&
        AllHex(text))
        return 1;
    ShowMessage(BadMac);
    return 0;
}

bool CheckMacText(TControl* control) {
    const std::string text = control->Text();
    if (text.empty())
        ShowMessage("Please enter a valid MAC Address");
    if (IsMacText(text))
        return true;
    ShowMessage(BadMac);
    return false;
}

bool CheckIpText(TControl* control) {
    const std::string text = control->Text();
    if (text.size() > 16)
        return false;
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() != 4)
        return false;
    // Digits only: no sign, so "-0" is refused as any other negative part.
    for (const std::string& part : parts) {
        int value = -1;
        if (part.empty() || !AllDigits(part) || !ParseDecimal(part, value) || value > 255)
            return false;
    }
    return true;
}
