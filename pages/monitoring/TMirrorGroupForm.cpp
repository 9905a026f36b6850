#include "pages/monitoring/TMirrorGroupForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarList.h"

namespace mirror_group_form {
namespace {

enum Column { GroupID, RowStatus, State, TargetPort, Ingress, Egress };

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.1", "Group ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.3", "State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.4", "Logic Target Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.5", "Port Source Ingress", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.10.5.1.6", "Port Source Engress", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const PortListField Keys[] = {{GroupID, "Group ID", "%i{n1x4l1}"}};
const PortListField Fields[] = {
    {TargetPort, "Target Port", "%i{n0x768l3}"},
    {State, "Group State", nullptr},
};
const PortListPickerTab Pickers[] = {{Ingress, "Ingress Ports", true}, {Egress, "Egress Ports", true}};
// A target port of 0 leaves the group's target as it is; so does an emptied
// one, which written would be a target nobody typed.
void KeepTarget(MxSNMPVarList& list) {
    const std::string& target = *list.GetVar(TargetPort)->Value;
    if (target.empty() || target == "0")
        list.GetVar(TargetPort)->Access |= ACC_INVALID;
}

const int StatusOnly[] = {RowStatus};
const int StateAndTarget[] = {State, TargetPort};
const int SourcePorts[] = {Ingress, Egress};
// Add creates an empty group: its state, target and ports are edited once
// it is selected.
const PortListStage AddStages[] = {{"Row", StatusOnly, "createAndGo"}};
const PortListStage SetStages[] = {{"State and target port", StateAndTarget, nullptr, KeepTarget},
                                   {"Source ports", SourcePorts, nullptr}};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = RowStatus,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Group ID need to input.",
    .NotReady = "Get data not complete",
    .Width = 658,
    .Height = 483,
    .Fields = Fields,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
};

} // namespace
} // namespace mirror_group_form

TMirrorGroupForm::TMirrorGroupForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, mirror_group_form::Window, main), ED_GroupID(KeyEdit(0)),
      TargetEdit(static_cast<TEdit*>(FieldControls[0])), groupStateComboBox(static_cast<TComboBox*>(FieldControls[1])) {
    SetName("MirrorGroupForm");
    SetCaption("Mirror Group Table");
}
