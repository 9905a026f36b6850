#include "pages/layer2/ProxyUpstreamInterfaceForm.h"

#include "framework/MxSNMPVarDef.h"
#include "pages/layer2/SnoopingAddressChecks.h"

TProxyUpstreamInterfaceForm* IGMPSnoopingProxyUpstreamInterfaceForm = nullptr;
TProxyUpstreamInterfaceForm* MLDSnoopingProxyUpstreamInterfaceForm = nullptr;

namespace proxy_upstream_interface_form {
namespace {

const MxSNMPVarDef IGMPColumns[] = {
    {"1.3.6.1.4.1.64223.12.80.3.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.3.1.1.1.2", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.80.3.1.1.1.3", "Dynamic Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.80.3.1.1.1.4", "Static Router Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.80.3.1.1.1.5", "Unsolicited Report Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.80.3.1.1.1.6", "Source IP", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"1.3.6.1.4.1.64223.12.80.3.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.3.2.1.1.2", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.80.3.2.1.1.3", "Dynamic Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.80.3.2.1.1.4", "Static Router Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.80.3.2.1.1.5", "Unsolicited Report Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.80.3.2.1.1.6", "Source IP", SYN_IPV6ADDRESS, ACC_READWRITE},
    {nullptr},
};

constexpr int SourceAddress = 5;

// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

const PortListField Keys[] = {{0, "Index", "%i"}};

// An interface the switch holds without a source address, or whose address
// was not read, keeps it so: the VLAN, the interval and the ports are
// changed without inventing one.
const PortListField IGMPFields[] = {
    {1, "VLAN ID", "%i{n1x4094l4}"},
    {4, "Unsolicited Report Interval", "%i{n1x25l2}"},
    {.Column = SourceAddress,
     .Caption = "Source IP ",
     .Format = "%s{l16}",
     .Check = CheckOptionalStrictIPv4Address,
     .LeftOutWhenEmpty = true},
};
const PortListField MLDFields[] = {
    {1, "VLAN ID", "%i{n1x4094l4}"},
    {4, "Unsolicited Report Interval", "%i{n1x25l2}"},
    {.Column = SourceAddress,
     .Caption = "Source IP ",
     .Format = "%s",
     .Check = CheckOptionalIPv6Address,
     .Width = IPv6EditWidth,
     .LeftOutWhenEmpty = true},
};

// Letting go of a row clears both pickers, the static one too: ticks kept
// from that row would show its ports as those of an entry not chosen.
const PortListPickerTab Pickers[] = {
    {2, "Dynamic Router Ports", false},
    {3, "Static Router Ports", true},
};

// Both families read the interfaces again after a Set: a list left as it
// was would show values the switch no longer holds.
const int Writable[] = {1, 3, 4, SourceAddress};
const PortListStage SetStages[] = {{"Upstream Interface", Writable, nullptr}};

} // namespace
} // namespace proxy_upstream_interface_form

const PortListTableDescriptor IGMPProxyUpstreamInterfaces{
    .Columns = proxy_upstream_interface_form::IGMPColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = proxy_upstream_interface_form::Keys,
    .Pickers = proxy_upstream_interface_form::Pickers,
    .AddStages = {},
    .SetStages = proxy_upstream_interface_form::SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    // Large enough for the four values above three rows of port boxes.
    .Width = 655,
    .Height = 480,
    .Fields = proxy_upstream_interface_form::IGMPFields,
};

const PortListTableDescriptor MLDProxyUpstreamInterfaces{
    .Columns = proxy_upstream_interface_form::MLDColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = proxy_upstream_interface_form::Keys,
    .Pickers = proxy_upstream_interface_form::Pickers,
    .AddStages = {},
    .SetStages = proxy_upstream_interface_form::SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 682,
    .Height = 480,
    .Fields = proxy_upstream_interface_form::MLDFields,
};

TProxyUpstreamInterfaceForm::TProxyUpstreamInterfaceForm(TComponent* owner, MainServices& main,
                                                         const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {}
