#include "pages/layer2/SecondaryVlanForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TSecondaryVlanForm* SecondaryVlanForm = nullptr;

namespace secondary_vlan_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"", "Private VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.69.3.2.1.1", "Secondary VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.69.3.2.1.2", "VLAN Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.69.3.2.1.2")},
    {"1.3.6.1.4.1.64223.12.69.3.2.1.3", "VLAN Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.69.3.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

const PortListField Keys[] = {
    {0, "Private VLAN ID (2-4094)", "%i{n2x4094l4}", nullptr, "Please input Private VLAN ID first."},
    {1, "Secondary VLAN ID (2-4094)", "%i{n2x4094l4}", nullptr, "Please input Second VLAN ID."},
};
const PortListField Fields[] = {{2, "VLAN Type", nullptr, nullptr, "Please selecct VLAN Type."}};
const PortListPickerTab Pickers[] = {{3, "Ports", true}};

const int Row[] = {2, 3, 4};
const PortListStage AddStages[] = {{"Secondary VLAN", Row, "createAndGo"}};
const PortListStage SetStages[] = {{"Secondary VLAN", Row, "active"}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = 4,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 650,
    .Height = 431,
    .Fields = Fields,
    .SetCaption = "Edit",
    .Note = "Note: Make sure that secondary VLAN is Static 1Q VLAN.",
    .GreyWhileSelected = true,
    // Refresh during a read starts no second one but leaves a new entry, as
    // at any other time.
    .RefreshReadsScalarWhileReading = true,
    .CounterCaption = "Sample",
};

} // namespace
} // namespace secondary_vlan_form

TSecondaryVlanForm::TSecondaryVlanForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, secondary_vlan_form::WindowDescriptor, main) {}
