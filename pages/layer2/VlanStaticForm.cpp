#include "pages/layer2/VlanStaticForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TVlanStaticForm* VlanStaticForm = nullptr;

namespace vlan_static_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef Columns[] = {
    {"", "VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.2.1.17.7.1.4.3.1.5")},
    {nullptr},
};

const MxSNMPVarDef NextFreeIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.2.1.17.7.1.4.4")},
    {nullptr},
};

// The VLAN ID is fixed while a row is selected, so that Set and Delete never
// reach a VLAN typed over the one shown.
const PortListField Keys[] = {{0, "VLAN ID", "%i{n2x4094l4}"}};
const PortListField Fields[] = {{1, "VLAN Name", "%s"}};
const PortListScalar Scalar{NextFreeIndex, "Next Free Local VLAN Index"};
const PortListPickerTab Pickers[] = {
    {2, "Egress Ports", true},
    {3, "Forbidden Egress Ports", true},
    {4, "Untagged Ports", true},
};

const int Name[] = {1};
const int Egress[] = {2};
const int Forbidden[] = {3};
const int Untagged[] = {4};
const int Status[] = {5};
const int NewVlan[] = {1, 2, 4, 5};

// The agent takes the forbidden ports of a VLAN only once the VLAN exists.
// A refused creation stops the Add: its forbidden ports would otherwise land
// on a VLAN of that ID that the switch already holds.
const PortListStage AddStages[] = {
    {"VLAN", NewVlan, "CreateAndGo"},
    {"Forbidden Egress Ports", Forbidden, nullptr},
};
// Each SET of a Set carries one column of the row: a refused one does not
// keep the others from the switch.
constexpr PortListStage SetStage(const char* name, std::span<const int> columns) {
    return {.Name = name, .Columns = columns, .Status = nullptr, .GoesOnAfterRefusal = true};
}
const PortListStage SetStages[] = {
    SetStage("Egress Ports", Egress),     SetStage("Forbidden Egress Ports", Forbidden),
    SetStage("Untagged Ports", Untagged), SetStage("Row Status", Status),
    SetStage("VLAN Name", Name),
};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = 5,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "Destroy",
    .KeysMissing = "Please input VLAN ID.",
    .NotReady = "Get data not complete",
    .Width = 650,
    .Height = 455,
    .Fields = Fields,
    .Scalar = &Scalar,
    .StopButton = true,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
};

} // namespace
} // namespace vlan_static_form

TVlanStaticForm::TVlanStaticForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, vlan_static_form::WindowDescriptor, main) {}
