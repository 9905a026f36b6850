#include "pages/security/PortSecurityGlobalSettingsForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "vcl/Dialogs.h"

namespace port_security_global_settings_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.63.1.1", "Trap Log State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.63.1.2", "System Max. Learn Address", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Trap Log State", SettingKind::Combo, 0, nullptr},
    {"System Max. Learn Address (1-3328)", SettingKind::Edit, 1, "%i{n1x3328l4}"},
};

constexpr int LabelWidth = 210;
constexpr int FieldWidth = 110;
constexpr int SystemNoLimit = 65535;

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "PortSecurityGlobalSettingsForm",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    .Width = 540,
    .Height = 128,
    .Scaled = false,
    .LabelWidth = LabelWidth,
    .ControlWidth = FieldWidth,
    .ChangedOnly = true,
};

} // namespace
} // namespace port_security_global_settings_form

TPortSecurityGlobalSettingsForm::TPortSecurityGlobalSettingsForm(TComponent* owner)
    : TScalarSettingsForm(owner, port_security_global_settings_form::Window), cbxTrapLogState(Combo(0)),
      EdSystemMaxLearnAddress(Edit(1)),
      Nolimit(this, EdSystemMaxLearnAddress, port_security_global_settings_form::SystemNoLimit,
              EdSystemMaxLearnAddress->Left() + port_security_global_settings_form::FieldWidth + 8,
              EdSystemMaxLearnAddress->Top() + 3, 90),
      CBoxNolimit(Nolimit.Box) {
    SetName("PortSecurityGlobalSettingsForm");
}

void TPortSecurityGlobalSettingsForm::WriteSettings() {
    if (cbxTrapLogState->ItemIndex() < 0) {
        ShowMessage("You should choose Trap Log State.");
        cbxTrapLogState->SetFocus();
        // The settings are shown again as the switch holds them.
        GetButtonClick(nullptr);
        return;
    }
    TScalarSettingsForm::WriteSettings();
}

void TPortSecurityGlobalSettingsForm::ReadDone(bool succeeded) {
    if (succeeded)
        Nolimit.Release();
}
