#include "pages/layer2/SnoopingAddressChecks.h"

#include <string>

#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/AddressChecks.h"
#include "vcl/Controls.h"
#include "vcl/Dialogs.h"

namespace snooping_address_checks {
namespace {

int Checked(bool valid, const char* message) {
    if (!valid)
        ShowMessage(message);
    return valid ? 1 : 0;
}

// An optional address left empty, or showing the mark of a cell the switch
// did not give, which the write leaves out as the switch holds it.
bool NotGiven(const TControl* control) {
    const std::string text = control->Text();
    return text.empty() || text == NotDone || text == NullValueText;
}

} // namespace
} // namespace snooping_address_checks

int CheckIPv4Address(TControl* control) {
    return snooping_address_checks::Checked(IsValidDottedQuad(control), "IP Address in not valid.");
}

int CheckIPv6Address(TControl* control) {
    return snooping_address_checks::Checked(IsValidIPv6Text(control), "IPv6 Address in not valid.");
}

int CheckOptionalIPv4Address(TControl* control) {
    return snooping_address_checks::NotGiven(control) ? 1 : CheckIPv4Address(control);
}

int CheckOptionalIPv6Address(TControl* control) {
    return snooping_address_checks::NotGiven(control) || IsValidIPv6Text(control) ? 1 : 0;
}

int CheckOptionalStrictIPv4Address(TControl* control) {
    return snooping_address_checks::NotGiven(control) || IsValidStrictDottedQuad(control) ? 1 : 0;
}
