#include "pages/management/TTCPWEBForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace tcp_web_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.14.1", "Telnet State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.14.2", "Telnet Tcp Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.17.1", "Web State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.17.2", "Web Tcp Port", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Telnet State", SettingKind::Combo, 0, nullptr, true},
    {"Telnet Port", SettingKind::Edit, 1, "%i", true},
    {"Web State", SettingKind::Combo, 2, nullptr, true},
    {"Web Port", SettingKind::Edit, 3, "%i", true},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "TCP/WEB Port Table",
    .SetCaption = "Set Checked",
    .ClearButton = true,
    .ReadAfterSet = true,
    .Timeout = 0,
    .Width = 418,
    .Height = 198,
    .Scaled = true,
    .LabelWidth = 110,
    .ControlWidth = 150,
    .ChangedOnly = true,
};

} // namespace
} // namespace tcp_web_form

TTCPWEBForm::TTCPWEBForm(TComponent* owner)
    : TScalarSettingsForm(owner, tcp_web_form::Window), TCPcbx(Combo(0)), TCPPortEdit(Edit(1)), WEBcbx(Combo(2)),
      WebPortEdit(Edit(3)) {
    SetName("TCPWEBForm");
    FollowChoice(TCPcbx, BindMethod(this, &TTCPWEBForm::TCPcbxChange));
    FollowChoice(WEBcbx, BindMethod(this, &TTCPWEBForm::WEBcbxChange));
}

void TTCPWEBForm::FollowState(TComboBox* state, TEdit* port, TCheckBox* tick) {
    if (state->Text() == "disabled") {
        DisableCtrls({port, tick});
    } else if (state->Text() == "enabled") {
        EnableCtrls({port, tick});
    }
}

void TTCPWEBForm::TCPcbxChange(TObject*) { FollowState(TCPcbx, TCPPortEdit, Tick(1)); }

void TTCPWEBForm::WEBcbxChange(TObject*) { FollowState(WEBcbx, WebPortEdit, Tick(3)); }

void TTCPWEBForm::ReadDone(bool succeeded) {
    if (!succeeded)
        return;
    FollowStateRead(TCPcbx, TCPPortEdit, Tick(1));
    FollowStateRead(WEBcbx, WebPortEdit, Tick(3));
}

void TTCPWEBForm::FollowStateRead(TComboBox* state, TEdit* port, TCheckBox* tick) {
    // A port greyed by a pick of "disabled" would stay greyed under a state
    // read back as "enabled", and could not be changed; a server the switch
    // holds disabled took a port typed and ticked as if it ran. The port the
    // switch holds stays shown.
    if (state->Text() == "disabled") {
        port->SetEnabled(false);
        DisableCtrls({tick});
    } else {
        // A state the list does not name leaves the port open, as when the
        // window opened: greyed by an earlier pick, it could not be changed.
        EnableCtrls({port, tick});
    }
}
