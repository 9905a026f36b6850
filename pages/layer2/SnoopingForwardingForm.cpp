#include "pages/layer2/SnoopingForwardingForm.h"

#include "framework/MxSNMPVarDef.h"

TSnoopingForwardingForm* IGMPSnoopingForwardingForm = nullptr;
TSnoopingForwardingForm* MLDSnoopingForwardingTableForm = nullptr;

namespace snooping_forwarding_form {
namespace {

const MxSNMPVarDef IGMPColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.2.1.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.1.1.2", "Source Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.1.1.3", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.1.1.4", "Member Ports", SYN_BITLIST, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.2.2.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.1.1.2", "Source Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.1.1.3", "Group Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.1.1.4", "Member Ports", SYN_BITLIST, ACC_READONLY},
    {nullptr},
};

// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

// The keys are shown read-only: the window adds nothing.
const PortListField IGMPKeys[] = {
    {0, "VLAN ID", "%i"},
    {1, "Source Address", "%s{l32}"},
    {2, "Group  Address", "%s{l32}"},
};
const PortListField MLDKeys[] = {
    {0, "VLAN ID", "%i"},
    {1, "Source  Address", "%s{l32}", nullptr, nullptr, IPv6EditWidth},
    {2, "Group Address", "%s{l32}", nullptr, nullptr, IPv6EditWidth},
};

const PortListPickerTab Pickers[] = {{3, "Member Ports", false}};

} // namespace
} // namespace snooping_forwarding_form

const PortListTableDescriptor IGMPSnoopingForwarding{
    .Columns = snooping_forwarding_form::IGMPColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = snooping_forwarding_form::IGMPKeys,
    .Pickers = snooping_forwarding_form::Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    // Wide enough for a row of twelve port boxes beside the buttons.
    .Width = 655,
    .Height = 438,
    .EntryWaitsForRow = true,
};

const PortListTableDescriptor MLDSnoopingForwarding{
    .Columns = snooping_forwarding_form::MLDColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = snooping_forwarding_form::MLDKeys,
    .Pickers = snooping_forwarding_form::Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    // Wide enough for a row of twelve port boxes beside the buttons.
    .Width = 655,
    .Height = 411,
    .EntryWaitsForRow = true,
};

TSnoopingForwardingForm::TSnoopingForwardingForm(TComponent* owner, MainServices& main,
                                                 const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {}
