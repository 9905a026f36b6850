#include "pages/layer2/NLBMulticastFDBForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/AddressChecks.h"

TNLBMulticastFDBForm* NLBMulticastFDBForm = nullptr;

namespace nlb_multicast_fdb_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.77.3.2.1.1", "VLAN Index", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.77.3.2.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.77.3.2.1.3", "Egress Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.77.3.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

const PortListField Keys[] = {
    {0, "VLAN ID", "%i{n1x4094}"},
    // Twelve hex digits and nothing else: a shorter text would make up a key nobody typed.
    {1, "MAC  Address", "%h{l12}", CheckMacEditText},
};
// Greyed while no entry is selected: Add creates the entry without ports, so a tick there would be dropped unseen.
const PortListPickerTab Pickers[] = {{2, "Egress Ports", true}};

const int Status[] = {3};
const int PortsAndStatus[] = {2, 3};
const PortListStage AddStages[] = {{"Entry", Status, "createAndGo"}};
const PortListStage SetStages[] = {{"Egress Ports", PortsAndStatus, nullptr}};

// Refresh lets go of the selected entry and empties the entry as a write does: the keys of an entry no longer
// selected would otherwise stay, with Set and Delete enabled for them.
const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = 3,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Please input VLAN ID and MAC Address.",
    .NotReady = nullptr,
    .Width = 660,
    .Height = 432,
    .WhileBusy = {.Add = "Get data not complete.", .Delete = "Get data not complete"},
    .AddChecksKeysFirst = true,
    .GreyWhileSelected = true,
};

} // namespace
} // namespace nlb_multicast_fdb_form

TNLBMulticastFDBForm::TNLBMulticastFDBForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, nlb_multicast_fdb_form::WindowDescriptor, main) {}
