#include "pages/layer2/UnicastFilterInformationForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/AddressChecks.h"

TUnicastFilterInformationForm* UnicastFilterInformationForm = nullptr;

namespace unicast_filter_information_form {
namespace {

// The receive port has no control: a new entry is for receive port 0.
const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Allowed Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.17.7.1.3.1.1.4")},
    {nullptr},
};

const PortListField Keys[] = {
    {0, "VLAN ID", "%i{n1x4094}"},
    {1, "MAC  Address", "%h{l12}", CheckMacEditText},
};
// A selected entry's allowed ports are shown without taking ticks: the
// window has no Set, and ticks there would be dropped unsaid.
const PortListPickerTab Pickers[] = {{3, "Allowed Ports", true}};

const int PortsAndStatus[] = {3, 4};
const PortListStage AddStages[] = {{"Entry", PortsAndStatus, "permanent"}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 3,
    .StatusColumn = 4,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = {},
    .DeleteStatus = "invalid",
    .KeysMissing = "Please input VLAN ID and MAC Address.",
    .NotReady = nullptr,
    .Width = 695,
    .Height = 479,
    .NoPortChosen = "Please select a port to config,be sure the VLAN contains the port.",
    .DeleteAsks = true,
    .WhileBusy = {.Add = "Get data not complete."},
    .AddChecksKeysFirst = true,
};

} // namespace
} // namespace unicast_filter_information_form

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, unicast_filter_information_form::WindowDescriptor, main) {}
