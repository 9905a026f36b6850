#include "pages/security/GuestVlanForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace guest_vlan_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.30.1.1", "Guest VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.30.1.2", "Guest VLAN Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.30.1.3", "Guest VLAN Delete State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.NoneStart},
    {nullptr},
};

const GuestVlanNameDescriptor Window{
    .Columns = Columns,
    .Settings = {},
    .NameColumn = 0,
    .PortsColumn = 1,
    .DeleteColumn = 2,
    .PasswordColumn = -1,
    .NameLabel = "Guest VLAN Name",
    .RenameRefused = nullptr,
    .Caption = "GuestVlanForm",
    .Width = 640,
    .Height = 420,
};

} // namespace
} // namespace guest_vlan_form

TGuestVlanForm::TGuestVlanForm(TComponent* owner, MainServices& main)
    : TGuestVlanNameForm(owner, guest_vlan_form::Window, main) {
    SetName("GuestVlanForm");
}
