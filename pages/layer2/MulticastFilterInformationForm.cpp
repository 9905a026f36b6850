#include "pages/layer2/MulticastFilterInformationForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/AddressChecks.h"

TMulticastFilterInformationForm* MulticastFilterInformationForm = nullptr;

namespace multicast_filter_information_form {
namespace {

// The receive port has no control: a new entry is for receive port 0.
const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.17.7.1.3.2.1.5")},
    {nullptr},
};

// The keys of a selected entry are greyed: Set and Delete address the entry
// they show.
const PortListField Keys[] = {
    {0, "VLAN ID", "%i{n1x4094}"},
    // Twelve hex digits and nothing else: a shorter text would make up a key nobody typed.
    {1, "MAC Address", "%h{l12}", CheckMacEditText},
};
const PortListPickerTab Pickers[] = {{3, "Egress Ports", true}};

const int Ports[] = {3};
const int PortsAndStatus[] = {3, 4};
const PortListStage AddStages[] = {{"Entry", PortsAndStatus, "permanent"}};
const PortListStage SetStages[] = {{"Egress Ports", Ports, nullptr}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 3,
    .StatusColumn = 4,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "invalid",
    // Without its keys an Add would create an entry for VLAN 0 and a MAC address nobody typed.
    .KeysMissing = "Please input VLAN ID and MAC Address.",
    .NotReady = nullptr,
    .Width = 659,
    .Height = 449,
    .DeleteAsks = true,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete"},
    .GreyWhileSelected = true,
};

} // namespace
} // namespace multicast_filter_information_form

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, multicast_filter_information_form::WindowDescriptor, main) {}
