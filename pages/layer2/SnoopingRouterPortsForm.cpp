#include "pages/layer2/SnoopingRouterPortsForm.h"

#include "framework/MxSNMPVarDef.h"

TSnoopingRouterPortsForm* IGMPRouterPortsForm = nullptr;
TSnoopingRouterPortsForm* MLDRouterProtsForm = nullptr;

namespace snooping_router_ports_form {
namespace {

const MxSNMPVarDef IGMPColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.4.1.5", "Static Router Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.1.4.1.10", "Dynamic Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.1.4.1.15", "Forbidden Router Ports", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.4.1.5", "Static Router Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.2.4.1.10", "Dynamic Router Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.2.4.1.15", "Forbidden Router Ports", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const PortListField Keys[] = {{0, "VLAN ID", "%i"}};

const PortListPickerTab Pickers[] = {
    {1, "Static Ports", true},
    {3, "Forbidden Ports", true},
    {2, "Dynamic Ports", false},
};

// In both families the pickers are disabled while no VLAN is selected:
// Set writes the selected VLAN's ports, and ticks without one would be lost
// without a word.
const int StaticAndForbidden[] = {1, 3};
const PortListStage SetStages[] = {{"Router Ports", StaticAndForbidden, nullptr}};

} // namespace
} // namespace snooping_router_ports_form

const PortListTableDescriptor IGMPRouterPorts{
    .Columns = snooping_router_ports_form::IGMPColumns,
    .ItemType = MVT_FMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = snooping_router_ports_form::Keys,
    .Pickers = snooping_router_ports_form::Pickers,
    .AddStages = {},
    .SetStages = snooping_router_ports_form::SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = "Get data not complete",
    .Width = 655,
    .Height = 395,
    .StopButton = true,
    .WhileBusy = {.Set = "Get data not complete"},
};

const PortListTableDescriptor MLDRouterPorts{
    .Columns = snooping_router_ports_form::MLDColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = snooping_router_ports_form::Keys,
    .Pickers = snooping_router_ports_form::Pickers,
    .AddStages = {},
    .SetStages = snooping_router_ports_form::SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = "Get data not complete",
    // As wide as the IGMP window: a row of twelve port boxes needs it.
    .Width = 655,
    .Height = 462,
    .StopButton = true,
    .WhileBusy = {.Set = "Get data not complete"},
};

TSnoopingRouterPortsForm::TSnoopingRouterPortsForm(TComponent* owner, MainServices& main,
                                                   const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {}
