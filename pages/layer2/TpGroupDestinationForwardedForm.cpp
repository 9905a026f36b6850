#include "pages/layer2/TpGroupDestinationForwardedForm.h"

#include "framework/MxSNMPVarDef.h"

TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm = nullptr;

namespace tp_group_destination_forwarded_form {
namespace {

// The port columns are plain octets: the list shows their hex digits.
const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

// The port boxes are disabled: the window writes nothing, and boxes a click
// could change would show ports the switch does not forward to.
const PortListPickerTab Pickers[] = {
    {2, "Egress Ports", false},
    {3, "GMRP Learning Ports", false},
};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 696,
    .Height = 460,
    .Samples = PortListSamples::None,
};

} // namespace
} // namespace tp_group_destination_forwarded_form

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, tp_group_destination_forwarded_form::WindowDescriptor, main) {}
