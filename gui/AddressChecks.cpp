#include "gui/AddressChecks.h"

#include <string>

#include "framework/MxAddressText.h"
#include "vcl/Controls.h"
#include "vcl/Dialogs.h"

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

bool CheckIpText(TControl* control) {
    const std::string text = control->Text();
    if (text.empty())
        ShowMessage("Please input a valid IP.");
    return IsDottedQuadText(text);
}

bool IsValidDottedQuad(TControl* control) {
    return Passes(IsDottedQuadText(control->Text()), "Please input a valid IP");
}

bool IsValidIPv6Text(TControl* control) {
    return Passes(IsIPv6HexText(control->Text()), "Invalid Ipv6 Address value");
}
