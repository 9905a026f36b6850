#include "pages/layer3/DHCPRelayOption61Form.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "framework/MxSNMPVarDef.h"

namespace dhcp_relay_option61_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.4.1", "State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.42.3.4.2", "Default Mode", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.42.3.4.2")},
    {"1.3.6.1.4.1.64223.12.42.3.4.3", "Default Relay IP", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

enum Row { State, DefaultMode, DefaultRelayIp };

const SettingRow Rows[] = {
    {"State", SettingKind::Combo, State, nullptr, true},
    {"Default Mode", SettingKind::Combo, DefaultMode, nullptr, true},
    {"Default Relay IP", SettingKind::Edit, DefaultRelayIp, "%s{Z}", true, true, IsValidIPAddressEdit},
};

const DhcpRelayOptionDescriptor Window{
    .Settings =
        {
            .Columns = Columns,
            .Rows = Rows,
            .Caption = "DHCP Relay Option 61 State Settings",
            .SetCaption = "Set",
            .ClearButton = false,
            .ReadAfterSet = true,
            .Timeout = 0,
            .Width = 460,
            .Height = 165,
            .Scaled = false,
            .LabelWidth = 140,
            .ControlWidth = 190,
        },
    .ControllingRow = DefaultMode,
    // "drop"
    .UnusedItem = 1,
    .DependentRow = DefaultRelayIp,
};

} // namespace
} // namespace dhcp_relay_option61_form

TDHCPRelayOption61Form::TDHCPRelayOption61Form(TComponent* owner)
    : TDHCPRelayOptionForm(owner, dhcp_relay_option61_form::Window),
      ComboBoxState(Combo(dhcp_relay_option61_form::State)),
      ComboBoxDefaultMode(Combo(dhcp_relay_option61_form::DefaultMode)),
      EditRelayIP(Edit(dhcp_relay_option61_form::DefaultRelayIp)) {
    SetName("DHCPRelayOption61Form");
}
