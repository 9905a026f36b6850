#include "pages/security/MultpAuthGuestVlanForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace multp_auth_guest_vlan_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.3.11.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.11.2.1.2", "VLAN Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.3.11.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

// An empty VLAN ID would create a row for a VLAN nobody typed.
const PortListField Keys[] = {{0, "Guest VLAN ID", "%i{n1x4094l4}", nullptr, "Please input a VLAN ID."}};
const PortListPickerTab Pickers[] = {{1, "Guest VLAN Ports", true}};

// The row is created alone and then given its ports; a refused creation
// writes no ports (into another VLAN's row, say).
const int Status[] = {2};
const int Ports[] = {1};
const PortListStage AddStages[] = {{"Guest VLAN", Status, "createAndGo"}, {"Guest VLAN ports", Ports, nullptr}};
const PortListStage SetStages[] = {{"Guest VLAN ports", Ports, nullptr}};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = 2,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 640,
    .Height = 460,
    .SetCaption = "Edit",
    .DeleteAsks = false,
    .GreyWhileSelected = true,
    // A switch answers this table slower than most.
    .ReplyTimeout = 300,
};

} // namespace
} // namespace multp_auth_guest_vlan_form

TMultpAuthGuestVlanForm::TMultpAuthGuestVlanForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, multp_auth_guest_vlan_form::Window, main) {
    SetName("MultpAuthGuestVlanForm");
}
