#include "pages/layer2/MulticastForwardingInformationForm.h"

#include "framework/MxSNMPVarDef.h"

TMulticastForwardingInformationForm* MulticastForwardingInformationForm = nullptr;

namespace multicast_forwarding_information_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const PortListPickerTab Pickers[] = {
    {1, "Forward Ports", false},
    {2, "Static Ports", true},
    {3, "Forbidden Ports", true},
};

const int Ports[] = {2, 3};
const PortListStage SetStages[] = {{"Static and Forbidden Ports", Ports, nullptr}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_FMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = Pickers,
    .AddStages = {},
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 696,
    .Height = 514,
    .Samples = PortListSamples::None,
};

} // namespace
} // namespace multicast_forwarding_information_form

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, multicast_forwarding_information_form::WindowDescriptor, main) {}
