#include "pages/layer3/DHCPOption82Form.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace dhcp_option82_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.2.1", "State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.42.3.2.2", "Check State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.42.3.2.3", "Policy", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.42.3.2.3")},
    {"1.3.6.1.4.1.64223.12.42.3.2.4", "Remote ID Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.42.3.2.4")},
    {"1.3.6.1.4.1.64223.12.42.3.2.5", "Remote ID Content", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

enum Row { State, CheckState, Policy, RemoteIdType, RemoteIdContent };

const SettingRow Rows[] = {
    {"State", SettingKind::Combo, State, nullptr, true},
    {"Check State", SettingKind::Combo, CheckState, nullptr, true},
    {"Policy", SettingKind::Combo, Policy, nullptr, true},
    {"Remote ID Type", SettingKind::Combo, RemoteIdType, nullptr, true},
    {"Remote ID Content", SettingKind::Edit, RemoteIdContent, "%s{l32}", true},
};

const DhcpRelayOptionDescriptor Window{
    .Settings =
        {
            .Columns = Columns,
            .Rows = Rows,
            .Caption = "DHCP Relay Option 82 State Settings",
            .SetCaption = "Set",
            .ClearButton = false,
            .ReadAfterSet = true,
            .Timeout = 0,
            .Width = 460,
            .Height = 237,
            .Scaled = false,
            .LabelWidth = 140,
            .ControlWidth = 190,
        },
    .ControllingRow = RemoteIdType,
    // "default"
    .UnusedItem = 0,
    .DependentRow = RemoteIdContent,
};

} // namespace
} // namespace dhcp_option82_form

TDHCPOption82Form::TDHCPOption82Form(TComponent* owner)
    : TDHCPRelayOptionForm(owner, dhcp_option82_form::Window), ComboBoxState(Combo(dhcp_option82_form::State)),
      ComboBoxCheckState(Combo(dhcp_option82_form::CheckState)), ComboBoxPolicy(Combo(dhcp_option82_form::Policy)),
      ComboBoxRemoteID(Combo(dhcp_option82_form::RemoteIdType)),
      EditContent(Edit(dhcp_option82_form::RemoteIdContent)) {
    SetName("DHCPOption82Form");
}
