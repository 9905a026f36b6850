#include "pages/layer3/IpStaticRouteForm.h"

#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/AddressChecks.h"
#include "pages/layer3/RouteMetric.h"
#include "vcl/Dialogs.h"

namespace ip_static_route_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.1", "Route Destination", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.2", "Route Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.4", "Next Hop", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.3", "Backup State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.2.5.1.3")},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.5", "Metric", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.2.5.1.6")},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.7", "Weight", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.8", "Route Interface Name", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

enum Column { Destination, Mask, NextHop, Backup, Metric, Status, Weight };

const EntryField Fields[] = {
    {Destination, "Destination", "%s{l16}"},
    {Mask, "Mask", "%s{l16}"},
    {NextHop, "Next Hop", "%s{l16}"},
    {Backup, "Backup State", nullptr, true},
    {Metric, "Metric", RouteMetricFormat, true, false, IsRouteMetricEdit},
    {Weight, "Weight", "%i{n0x4l1}", true},
};

// A typed address and another name the same address when their numbers
// agree as the dialog reads them: "10.90.90.01" is the switch at
// 10.90.90.1, and "255.255.255.0255" the broadcast address.
bool IsRouteAddress(const std::string& typed, const std::string& address) {
    const auto parts = DottedQuadAsTypedParts(typed);
    return typed == address || (parts && parts == DottedQuadAsTypedParts(address));
}

// The checks of the next hop, shared by both modes; the metric edit checks
// its text as the focus leaves it.
std::vector<EntryRule> NextHopRules(TEntryDialog& dialog) {
    const std::string hop = dialog.Text(NextHop);
    return {
        {hop.empty(), "Next Hop should be Set", NextHop},
        {hop.size() > 16, "Next Hop should be 16 bit", NextHop},
        {IsRouteAddress(hop, "0.0.0.0"), "Next Hop can not be 0.0.0.0", NextHop},
        {IsRouteAddress(hop, dialog.DeviceAddress()), "Next Hop can not be itself", NextHop},
        {!IsDottedQuadAsTyped(hop), "Please input a valid IP", NextHop},
    };
}

constexpr const char* DefaultRouteQuestion =
    "If you want to add a default route which Destination IP and Mask both are 0.0.0.0, you should use Add "
    "Default Route button. If not, you can not add a static route with 0.0.0.0 as Mask. Do you want to add a "
    "defaut route?";

EntryCheck CheckAddRoute(TEntryDialog& dialog) {
    const std::string destination = dialog.Text(Destination);
    const EntryRule destinationRules[] = {
        {destination.empty(), "Destination IP should be Set!", Destination},
        {destination.size() > 16, "IP should be 16 bit", Destination},
    };
    if (FirstFailure(dialog, destinationRules) != EntryCheck::Write)
        return EntryCheck::Stay;
    if (IsRouteAddress(destination, "0.0.0.0")) {
        if (MessageDlg(DefaultRouteQuestion, mtConfirmation, mbOK | mbCancel) == mrOk)
            return EntryCheck::Close;
        dialog.Focus(Destination);
        return EntryCheck::Stay;
    }
    const std::string mask = dialog.Text(Mask);
    std::vector<EntryRule> rules = {
        {IsRouteAddress(destination, "255.255.255.255"), "Destination IP can not be 255.255.255.255", Destination},
        {!IsDottedQuadAsTyped(destination), "Please input a valid IP", Destination},
        {mask.empty(), "Mask should be Set", Mask},
        {mask.size() > 16, "IP should be 16 bit", Mask},
        // Said, not silent: a Set refused without a word would look like a button that does nothing.
        {!IsValidNetMaskEdit(static_cast<TEdit*>(dialog.Control(Mask))), "Please input a valid Subnet Mask.", Mask},
    };
    const std::vector<EntryRule> hop = NextHopRules(dialog);
    rules.insert(rules.end(), hop.begin(), hop.end());
    return FirstFailure(dialog, rules);
}

EntryCheck CheckAddDefaultRoute(TEntryDialog& dialog) { return FirstFailure(dialog, NextHopRules(dialog)); }

const EntryPreset DefaultRoute[] = {{Destination, "0.0.0.0", true}, {Mask, "0.0.0.0", true}};

const EntryMode Modes[] = {
    {"Add Default Route", " (Add Default Route)", DefaultRoute, CheckAddDefaultRoute, true},
    {"Add", " (Add)", {}, CheckAddRoute},
};

const EntryListDescriptor Routes = {
    .Columns = Columns,
    .KeyCount = 3,
    .StatusColumn = Status,
    .CreateStatus = "valid",
    .DeleteStatus = "invalid",
    .EntryName = "Route",
    .DialogTitle = "IP Static Routing Table",
    .DialogButton = "Set",
    .Fields = Fields,
    .Modes = Modes,
    .NothingSelected = "Choose the item first.",
    .AddWaitsForRead = true,
    .DeleteWaitsForRead = true,
    .CloseWaitsForRead = true,
    .AddOnlyWithoutSelection = false,
    .Width = 552,
    .Height = 391,
    .DialogWidth = 419,
    .DialogHeight = 294,
};

} // namespace
} // namespace ip_static_route_form

TIpStaticRouteForm::TIpStaticRouteForm(TComponent* owner) : TEntryListForm(owner, ip_static_route_form::Routes) {}
