#include "pages/layer3/Ipv6StaticRouteForm.h"

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxAddressText.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"
#include "pages/layer3/RouteMetric.h"

namespace ipv6_static_route_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.26.3.1.1.1", "Destination", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.2", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.3", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.4", "Next Hop", SYN_IPV6ADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.5", "Metric", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.7", "Protocol", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.9", "Backup State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.26.3.1.1.9")},
    {nullptr},
};

enum Column { Destination, Prefix, Interface, NextHop, Metric, Protocol, Status, Backup };

const EntryField Fields[] = {
    {Destination, "Destination", "%s{l32f}"},
    {Prefix, "Prefix Length", "%i{n0x128l3}"},
    {Interface, "Interface Name", "%s{l12}"},
    {NextHop, "Next Hop", "%s{l32f}"},
    {Metric, "Metric", RouteMetricFormat, true, false, IsRouteMetricEdit},
    {Status, "Status", nullptr, false, true},
    {Backup, "Backup State", nullptr},
    {Protocol, "Protocol", "%s", false, true},
};

// The checks after the destination's: the interface that names the route
// and the next hop (the metric edit checks its text as the focus leaves it).
std::vector<EntryRule> RouteRules(TEntryDialog& dialog) {
    const std::string hop = dialog.Text(NextHop);
    return {
        // An empty name would create the route at an instance part nobody typed.
        {dialog.Text(Interface).empty(), "Please Set Interface Name", Interface},
        {hop.empty(), "Please Set Next Hop Address", -1},
        {!IsIPv6HexText(hop), "Please input a valid IPv6 address", NextHop},
        // The digits' letter case does not make another address.
        {SameTextNoCase(hop, dialog.Text(Destination)), "Duplicate IP address, Please input a valid Next Hop", NextHop},
    };
}

EntryCheck CheckRoute(TEntryDialog& dialog) {
    const std::string destination = dialog.Text(Destination);
    const std::string prefix = dialog.Text(Prefix);
    std::vector<EntryRule> rules = {
        {destination.empty(), "Please Set Destination Address", -1},
        {!IsIPv6HexText(destination), "Please input a valid IPv6 address", Destination},
        {prefix.empty(), "Please Set Prefix length", -1},
        {!IsWholeNumberIn(prefix, 0, 128), "Prefix should between 0-128", Prefix},
    };
    const std::vector<EntryRule> route = RouteRules(dialog);
    rules.insert(rules.end(), route.begin(), route.end());
    return FirstFailure(dialog, rules);
}

EntryCheck CheckDefaultRoute(TEntryDialog& dialog) { return FirstFailure(dialog, RouteRules(dialog)); }

const EntryPreset AddPresets[] = {{Status, "createAndGo", true}, {Backup, "none", false}};
const EntryPreset DefaultPresets[] = {{Destination, "00000000000000000000000000000000", true},
                                      {Prefix, "0", true},
                                      {Status, "createAndGo", true},
                                      {Backup, "none", false}};

const EntryMode Modes[] = {
    {"Add Default", " (Add Default)", DefaultPresets, CheckDefaultRoute},
    {"Add", " (Add)", AddPresets, CheckRoute},
};

// A delete writes the selected route's backup state with the destroy.
const int DeleteCarries[] = {Backup};

const EntryListDescriptor Routes = {
    .Columns = Columns,
    .KeyCount = 4,
    .StatusColumn = Status,
    .CreateStatus = "createAndGo",
    .DeleteStatus = "destroy",
    .DeleteCarries = DeleteCarries,
    .EntryName = "Route",
    .DialogTitle = "IPv6 Static Route",
    .DialogButton = "Set",
    .Fields = Fields,
    .Modes = Modes,
    .NothingSelected = "Choose the item first.",
    .AddWaitsForRead = false,
    .DeleteWaitsForRead = true,
    .CloseWaitsForRead = false,
    .AddOnlyWithoutSelection = true,
    .Width = 554,
    .Height = 356,
    // Wider than designed: 32 hex digits of an address are shown whole in this font.
    .DialogWidth = 500,
    .DialogHeight = 280,
};

} // namespace
} // namespace ipv6_static_route_form

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TComponent* owner) : TEntryListForm(owner, ipv6_static_route_form::Routes) {}
