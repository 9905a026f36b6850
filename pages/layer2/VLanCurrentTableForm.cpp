#include "pages/layer2/VLanCurrentTableForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TVLanCurrentTableForm* VLanCurrentTableForm = nullptr;

namespace vlan_current_table_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Egress Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Untagged Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.17.7.1.4.2.1.6")},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Deletes[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const PortListField Keys[] = {{1, "VLAN Index", "%i"}};
// Read while the window stays live, and shown empty where the switch holds
// none: prevents a hang at a switch that does not answer it, and "(NULL)".
const PortListScalar Scalar{Deletes, "VLAN Delete Numbers"};
const PortListPickerTab Pickers[] = {
    {3, "Egress Ports", false},
    {4, "Untagged Ports", false},
};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = -1,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 666,
    .Height = 462,
    .Fields = {},
    .Scalar = &Scalar,
    .RefreshReadsScalarWhileReading = true,
};

} // namespace
} // namespace vlan_current_table_form

TVLanCurrentTableForm::TVLanCurrentTableForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, vlan_current_table_form::WindowDescriptor, main) {}
