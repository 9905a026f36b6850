#include "pages/layer2/SnoopingStaticGroupForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "pages/layer2/SnoopingAddressChecks.h"

TSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm = nullptr;
TSnoopingStaticGroupForm* MLDSnoopingStaticGroupForm = nullptr;

namespace snooping_static_group_form {
namespace {

const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef IGMPColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.2.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.2.1.2", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.1.2.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.2.1.1", "Group IP Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.2.1.2", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.2.2.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const PortListField IGMPKeys[] = {
    {0, "VLAN ID", "%i{n1x4094l4}"},
    {1, "IP Address", "%s{l16}", CheckIPv4Address, "Multicast Group IP Address need to input."},
};
// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

const PortListField MLDKeys[] = {
    {0, "VLAN ID", "%i{n1x4094l4}"},
    {1, "Group IPv6 Address", "%s{l32}", CheckIPv6Address, "Group IPv6 Address need to input.", IPv6EditWidth},
};

const PortListPickerTab Pickers[] = {{2, "Member Ports", true}};

const int PortsAndStatus[] = {2, 3};
const PortListStage AddStages[] = {{"Group", PortsAndStatus, "createAndGo"}};
const PortListStage SetStages[] = {{"Member Ports", PortsAndStatus, "active"}};

} // namespace
} // namespace snooping_static_group_form

const PortListTableDescriptor IGMPStaticGroups{
    .Columns = snooping_static_group_form::IGMPColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = 3,
    .Keys = snooping_static_group_form::IGMPKeys,
    .Pickers = snooping_static_group_form::Pickers,
    .AddStages = snooping_static_group_form::AddStages,
    .SetStages = snooping_static_group_form::SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Multicast VLAN ID need to input.",
    .NotReady = "Get data not complete",
    .Width = 667,
    .Height = 432,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
};

const PortListTableDescriptor MLDStaticGroups{
    .Columns = snooping_static_group_form::MLDColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = 3,
    .Keys = snooping_static_group_form::MLDKeys,
    .Pickers = snooping_static_group_form::Pickers,
    .AddStages = snooping_static_group_form::AddStages,
    .SetStages = snooping_static_group_form::SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Multicast VLAN ID need to input.",
    .NotReady = "Get data not complete",
    .Width = 783,
    .Height = 464,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
};

TSnoopingStaticGroupForm::TSnoopingStaticGroupForm(TComponent* owner, MainServices& main,
                                                   const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {}
