#include "pages/layer2/SnoopingGroupForm.h"

#include "framework/MxSNMPVarDef.h"

TSnoopingGroupForm* IGMPSnoopingGroupForm = nullptr;
TSnoopingGroupForm* MLDSnoopingGroupForm = nullptr;

namespace snooping_group_form {
namespace {

const MxSNMPVarDef IGMPColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.1", "Source  Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.2", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.3", "Include Member Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.4", "Exclude Member Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.5", "Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.6", "Up Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.2.1.7", "Expiry Time", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.1", "Source Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.2", "Group Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.3", "Include Member Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.4", "Exclude Member Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.5", "Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.6", "Up Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.2.1.7", "Expiry Time", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

// Every value is shown, none edited: the window adds nothing, so its keys
// stay read-only.
const PortListField IGMPShown[] = {
    {1, "Source IP Address", "%s"},
    {2, "Group IP Address", "%s"},
    {6, "Up Time", "%i"},
    {7, "Expiry Time", "%i"},
};
const PortListField MLDShown[] = {
    {1, "Source IP Address", "%s", nullptr, nullptr, IPv6EditWidth},
    {2, "Group IP Address", "%s", nullptr, nullptr, IPv6EditWidth},
    {6, "Up Time", "%i"},
    {7, "Expiry Time", "%i"},
};

const PortListPickerTab Pickers[] = {
    {3, "Include Member Ports", false},
    {4, "Exclude Member Ports", false},
    {5, "Router Ports", false},
};

} // namespace
} // namespace snooping_group_form

const PortListTableDescriptor IGMPSnoopingGroups{
    .Columns = snooping_group_form::IGMPColumns,
    .ItemType = MVT_FMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = snooping_group_form::IGMPShown,
    .Pickers = snooping_group_form::Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    // Large enough for the four values above three rows of port boxes.
    .Width = 655,
    .Height = 470,
    .EntryWaitsForRow = true,
};

const PortListTableDescriptor MLDSnoopingGroups{
    .Columns = snooping_group_form::MLDColumns,
    .ItemType = MVT_FMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = snooping_group_form::MLDShown,
    .Pickers = snooping_group_form::Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 752,
    .Height = 446,
    .EntryWaitsForRow = true,
};

TSnoopingGroupForm::TSnoopingGroupForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {}
