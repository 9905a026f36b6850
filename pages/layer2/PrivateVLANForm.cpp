#include "pages/layer2/PrivateVLANForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TPrivateVLANForm* PrivateVLANForm = nullptr;

namespace private_vlan_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.69.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.69.3.1.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.69.3.1.1.3", "Promiscuous Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.69.3.1.1.4", "Trunk Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.69.3.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

const PortListField Keys[] = {{0, "VLAN ID (2-4094)", "%i{n2x4094l4}", nullptr, "Please input VLAN ID first."}};
const PortListField Fields[] = {
    {1, "VLAN Name (Max:32 characters)", "%s{l32}", nullptr, "Please input VLAN Name.", 0, true},
};
// Greyed whenever no row is selected, after a write too: an Add creates the
// VLAN without ports and would drop a tick unseen.
const PortListPickerTab Pickers[] = {
    {2, "Promiscuous Ports", true},
    {3, "Trunk Ports", true},
};

const int NameAndStatus[] = {1, 4};
const int Row[] = {1, 2, 3, 4};
const PortListStage AddStages[] = {{"Private VLAN", NameAndStatus, "createAndGo"}};
const PortListStage SetStages[] = {{"Private VLAN", Row, "active"}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = 4,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 652,
    .Height = 424,
    .Fields = Fields,
    .SetCaption = "Edit",
    .Note = "Note:24 private VLANs maximum support",
    .GreyWhileSelected = true,
    // Refresh during a read starts no second one but leaves a new entry, as
    // at any other time.
    .RefreshReadsScalarWhileReading = true,
    .CounterCaption = "Sample",
};

} // namespace
} // namespace private_vlan_form

TPrivateVLANForm::TPrivateVLANForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, private_vlan_form::WindowDescriptor, main) {}
