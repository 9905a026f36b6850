#include "pages/layer2/SnoopingDataDrivenGroupForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TSnoopingDataDrivenGroupForm* IGMPSnoopingDataDrivenLearingGroupForm = nullptr;
TSnoopingDataDrivenGroupForm* MLDSnoopingDataDrivenLearingGroupForm = nullptr;

namespace snooping_data_driven_group_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef IGMPColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.3.1.1", "Group IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.3.1.2", "Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.1.3.1.3", "Up Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.1.3.1.4", "Expiry Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.1.3.1.100", "Clear Group", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.73.3.1.3.1.100")},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.3.1.1", "Group Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.3.1.2", "Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.2.3.1.3", "Up Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.2.3.1.4", "Expiry Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.2.3.1.100", "Clear Group", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.73.3.2.3.1.100")},
    {nullptr},
};

// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

// The learnt values are shown read-only (the window adds nothing); the
// group's key is as long as its address text.
const PortListField IGMPShown[] = {
    {0, "VLAN ID", "%i"},
    {1, "Group IP Address", "%s{l16}"},
    {3, "Up Time", "%i"},
    {4, "Expiry Time", "%i"},
};
const PortListField MLDShown[] = {
    {0, "VLAN ID", "%i"},
    // Room for all 32 digits: an edit of 16 would show the address cut.
    {1, "Group IP Address", "%s{l32}", nullptr, nullptr, IPv6EditWidth},
    {3, "Up Time", "%i"},
    {4, "Expiry Time", "%i"},
};

const PortListField Fields[] = {{5, "Clear Group", nullptr}};

const PortListPickerTab Pickers[] = {{2, "Router Ports", false}};

// Set reads the groups again: a cleared group left on the list would show
// what the switch no longer holds.
const int ClearGroup[] = {5};
const PortListStage SetStages[] = {{"Clear Group", ClearGroup, nullptr}};

} // namespace
} // namespace snooping_data_driven_group_form

const PortListTableDescriptor IGMPDataDrivenGroups{
    .Columns = snooping_data_driven_group_form::IGMPColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = -1,
    .Keys = snooping_data_driven_group_form::IGMPShown,
    .Pickers = snooping_data_driven_group_form::Pickers,
    .AddStages = {},
    .SetStages = snooping_data_driven_group_form::SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    // Large enough for the five values above three rows of port boxes.
    .Width = 655,
    .Height = 500,
    .Fields = snooping_data_driven_group_form::Fields,
    .StopButton = true,
    .EntryWaitsForRow = true,
};

const PortListTableDescriptor MLDDataDrivenGroups{
    .Columns = snooping_data_driven_group_form::MLDColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = -1,
    .Keys = snooping_data_driven_group_form::MLDShown,
    .Pickers = snooping_data_driven_group_form::Pickers,
    .AddStages = {},
    .SetStages = snooping_data_driven_group_form::SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 674,
    .Height = 480,
    .Fields = snooping_data_driven_group_form::Fields,
    .StopButton = true,
    .EntryWaitsForRow = true,
};

TSnoopingDataDrivenGroupForm::TSnoopingDataDrivenGroupForm(TComponent* owner, MainServices& main,
                                                           const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {}
