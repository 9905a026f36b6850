#include "pages/security/IPMACBindingForm.h"

#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"
#include "gui/AddressChecks.h"

namespace ip_mac_binding_form {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

// The IPv4 and IPv6 bindings keep their ports at the same place.
enum BindingColumn { BindingAddress, BindingMac, BindingPorts };

const MxSNMPVarDef IPv4BindingColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.4.1.1.1", "IP Index", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.4.1.1.4", "Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.4.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.23.4.1.1.6", "Mode", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.1.1.6")},
    {"1.3.6.1.4.1.64223.12.23.4.1.1.7", "ACL State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.1.1.7")},
    {nullptr},
};
constexpr int IPv4BindingStatus = 3;

const MxSNMPVarDef IPv6BindingColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.4.4.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.4.4.1.3", "Portlist", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.4.4.1.4", "Mode", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.4.1.4")},
    {"1.3.6.1.4.1.64223.12.23.4.4.1.5", "ACL State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.4.1.5")},
    {"1.3.6.1.4.1.64223.12.23.4.4.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};
constexpr int IPv6BindingStatus = 5;

// The permits and the ARP entries: address and MAC address as keys.
enum KeyedColumn { KeyAddress, KeyMac, KeyedPorts, KeyedStatus };

const MxSNMPVarDef DHCPPermitColumns[] = {
    {"1.3.6.1.4.1.64223.12.37.1.1.1.1", "Server IP", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.37.1.1.1.2", "Client MAC", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.37.1.1.1.3", "Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.37.1.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef ARPSpoofingColumns[] = {
    {"1.3.6.1.4.1.64223.12.62.3.1.1.1", "Gateway IP", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.62.3.1.1.2", "MAC", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.62.3.1.1.3", "Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.62.3.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {nullptr},
};

int DottedQuadCheck(TControl* edit) { return IsValidDottedQuad(edit) ? 1 : 0; }
int IPv6Check(TControl* edit) { return IsValidIPv6Text(edit) ? 1 : 0; }
int MacCheck(TControl* edit) { return IsValidMacText(edit) ? 1 : 0; }
int IpAddressEditCheck(TControl* edit) { return IsValidIPAddressEdit(static_cast<TEdit*>(edit)) ? 1 : 0; }

// A binding or an ARP entry added without a ticked port leaves its ports to the agent.
void LeaveOutEmptyPorts(MxSNMPVarList& list) {
    MxSNMPVarDef* ports = list.GetVar(BindingPorts);
    if (ports->Value->find_first_not_of('0') == std::string::npos)
        ports->Access |= ACC_INVALID;
}

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 560;

const PortListField IPv4BindingKeys[] = {{BindingAddress, "IP Address", "%s{l16}", DottedQuadCheck}};
// Wide enough to read an address of 32 digits whole.
constexpr int IPv6EditWidth = 260;
const PortListField IPv6BindingKeys[] = {{BindingAddress, "IP Address", "%s{l32}", IPv6Check, nullptr, IPv6EditWidth}};
const PortListField BindingFields[] = {{BindingMac, "MAC Address", "%s{l12}", MacCheck}};
const PortListPickerTab BindingPortsTab[] = {{BindingPorts, "Binding Ports", true}};

const int IPv4BindingWrites[] = {BindingMac, BindingPorts, IPv4BindingStatus};
const PortListStage IPv4BindingAdd[] = {{"Binding", IPv4BindingWrites, "createAndGo", LeaveOutEmptyPorts}};
const PortListStage IPv4BindingEdit[] = {{"Binding", IPv4BindingWrites, nullptr, LeaveOutEmptyPorts}};

const int IPv6BindingWrites[] = {BindingMac, BindingPorts, IPv6BindingStatus};
const PortListStage IPv6BindingAdd[] = {{"Binding", IPv6BindingWrites, "createAndGo", LeaveOutEmptyPorts}};
const PortListStage IPv6BindingEdit[] = {{"Binding", IPv6BindingWrites, nullptr, LeaveOutEmptyPorts}};

const PortListField PermitKeys[] = {{KeyAddress, "IP Address", "%s{l16}", DottedQuadCheck},
                                    {KeyMac, "MAC Address", "%s{l12}", MacCheck}};
const PortListField ARPSpoofingKeys[] = {{KeyAddress, "IP Address", "%s{l16}", IpAddressEditCheck},
                                         {KeyMac, "MAC Address", "%s{l12}", CheckMacEditText}};
const PortListPickerTab KeyedPortsTab[] = {{KeyedPorts, "Ports", true}};
const int KeyedWrites[] = {KeyedPorts, KeyedStatus};
const PortListStage PermitAdd[] = {{"Permit", KeyedWrites, "createAndGo"}};
const PortListStage PermitEdit[] = {{"Permit", KeyedWrites, nullptr}};
const PortListStage ARPSpoofingAdd[] = {{"Entry", KeyedWrites, "createAndGo", LeaveOutEmptyPorts}};
const PortListStage ARPSpoofingSet[] = {{"Entry", KeyedWrites, nullptr}};

} // namespace
} // namespace ip_mac_binding_form

// Add, Edit and Delete pressed while the rows are read wait for the read and
// then write: ignored, the entry typed would be lost without a word.
const PortListTableDescriptor IPMACBindingWindow{
    .Columns = ip_mac_binding_form::IPv4BindingColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = ip_mac_binding_form::IPv4BindingStatus,
    .Keys = ip_mac_binding_form::IPv4BindingKeys,
    .Pickers = ip_mac_binding_form::BindingPortsTab,
    .AddStages = ip_mac_binding_form::IPv4BindingAdd,
    .SetStages = ip_mac_binding_form::IPv4BindingEdit,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = ip_mac_binding_form::WindowWidth,
    .Height = ip_mac_binding_form::WindowHeight,
    .Fields = ip_mac_binding_form::BindingFields,
    .SetCaption = "Edit",
    .DeleteAsks = false,
    .GreyWhileSelected = true,
    .AddAlwaysEnabled = true,
    .SetBeforeAdd = true,
};

const PortListTableDescriptor IPv6MACBindingWindow{
    .Columns = ip_mac_binding_form::IPv6BindingColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = ip_mac_binding_form::IPv6BindingStatus,
    .Keys = ip_mac_binding_form::IPv6BindingKeys,
    .Pickers = ip_mac_binding_form::BindingPortsTab,
    .AddStages = ip_mac_binding_form::IPv6BindingAdd,
    .SetStages = ip_mac_binding_form::IPv6BindingEdit,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = ip_mac_binding_form::WindowWidth,
    .Height = ip_mac_binding_form::WindowHeight,
    .Fields = ip_mac_binding_form::BindingFields,
    .SetCaption = "Edit",
    .DeleteAsks = false,
    .GreyWhileSelected = true,
    .AddAlwaysEnabled = true,
    .SetBeforeAdd = true,
};

// Add stays enabled after Refresh and every write; disabled, it would be dead until the list is clicked.
const PortListTableDescriptor FilterDHCPPermitWindow{
    .Columns = ip_mac_binding_form::DHCPPermitColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = ip_mac_binding_form::KeyedStatus,
    .Keys = ip_mac_binding_form::PermitKeys,
    .Pickers = ip_mac_binding_form::KeyedPortsTab,
    .AddStages = ip_mac_binding_form::PermitAdd,
    .SetStages = ip_mac_binding_form::PermitEdit,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = ip_mac_binding_form::WindowWidth,
    .Height = ip_mac_binding_form::WindowHeight,
    .NoPortChosen = "Please select at least one port to add.",
    .SetCaption = "Edit",
    .NoPortToSet = "Please select at least one port to edit.",
    .DeleteAsks = false,
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
};

// Set writes the ports as they stand, none ticked included.
// A write the switch took empties the entry too: ticked ports would show the typing, not what it holds.
const PortListTableDescriptor ARPSpoofingPreventMgmtWindow{
    .Columns = ip_mac_binding_form::ARPSpoofingColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = ip_mac_binding_form::KeyedStatus,
    .Keys = ip_mac_binding_form::ARPSpoofingKeys,
    .Pickers = ip_mac_binding_form::KeyedPortsTab,
    .AddStages = ip_mac_binding_form::ARPSpoofingAdd,
    .SetStages = ip_mac_binding_form::ARPSpoofingSet,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = ip_mac_binding_form::WindowWidth,
    .Height = ip_mac_binding_form::WindowHeight,
    .DeleteAsks = true,
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
};

TIPMACBindingForm::TIPMACBindingForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* descriptor)
    : TPortListTableForm(owner, *descriptor, main), edtIpAddr(KeyEdit(0)),
      edtMacAddr(static_cast<TEdit*>(descriptor->KeyCount > 1 ? KeyControls[1] : FieldControls[0])) {
    // The ports readable up to a few ranges.
    ListView1->Columns()->Items(ip_mac_binding_form::BindingPorts)->SetWidth(150);
}
