#include "pages/security/MBAControlForm.h"

#include "catalogue/Catalogue.h"
#include "catalogue/OptionListBuilder.h"
#include "framework/MxSNMPVarDef.h"

namespace mba_control_form {
namespace {

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr catalogue::EnumItem StateItems[] = {{1, "disabled"}, {2, "enabled"}};

const MxOptionList* StateList() {
    static const MxOptionList list = catalogue::MakeOptionList(StateItems);
    return &list;
}

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.35.1.1", "State", SYN_INTEGER, ACC_READWRITE, StateList()},
    {"1.3.6.1.4.1.64223.12.35.1.2", "Method", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.35.1.2")},
    {"1.3.6.1.4.1.64223.12.35.1.3", "PassWord", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.1.8", "Clear All Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.35.1.4", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.1.5", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.1.7", "Delete State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const SettingRow Settings[] = {
    {"State", SettingKind::Combo, 0, nullptr},
    {"Method", SettingKind::Combo, 1, nullptr},
    {"Clear All Action", SettingKind::Combo, 3, nullptr},
    {"Password", SettingKind::Edit, 2, "%s{l32}"},
};

const GuestVlanNameDescriptor Window{
    .Columns = Columns,
    .Settings = Settings,
    .NameColumn = 4,
    .PortsColumn = 5,
    .DeleteColumn = 6,
    // Written only when changed: after a failed read the empty edit would clear the password.
    .PasswordColumn = 2,
    .NameLabel = "Guest VLAN Name",
    .RenameRefused = TMBAControlForm::RenameRefused,
    .Caption = "MBAControlForm",
    .Width = 640,
    .Height = 520,
    .PortsNeedName = TMBAControlForm::PortsNeedName,
};

} // namespace
} // namespace mba_control_form

TMBAControlForm::TMBAControlForm(TComponent* owner, MainServices& main)
    : TGuestVlanNameForm(owner, mba_control_form::Window, main) {
    SetName("MBAControlForm");
}
