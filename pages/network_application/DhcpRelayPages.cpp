#include "pages/network_application/DhcpRelayPages.h"

#include "catalogue/Catalogue.h"

namespace dhcp_relay_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef DHCPRelayGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.42.1.2", "Hop Count", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.42.1.3", "Time Threshold", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DHCPRelayControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.1.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.3.1.1.2", "Control Server", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.3.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPRelayOption60StateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.3.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.42.3.3.2", "Default Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.42.3.3.2")},
    {nullptr},
};

const MxSNMPVarDef DHCPRelayOption60DefaultTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.3.3.1.1", "Relay IP", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.3.3.3.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPRelayOption60TableColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.3.4.1.1", "String", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.3.3.4.1.2", "Relay IP", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.3.3.4.1.3", "Match Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.42.3.3.4.1.3")},
    {"1.3.6.1.4.1.64223.12.42.3.3.4.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPRelayOption61TableColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.1", "Client Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.42.3.4.4.1.1")},
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.2", "Client ID", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.3", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.42.3.4.4.1.3")},
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.4", "Relay IP", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPLocalRelayGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.4.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPLocalRelayVLANTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.42.4.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.42.4.2.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPv6RelaySettingsHopCountColumns[] = {
    {"1.3.6.1.4.1.64223.12.84.1.1", "Hop Count", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.84.1.2", "Global State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPv6RelaySettingsControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.84.1.3.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.84.1.3.1.2", "Control State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPv6RelaySettingsInformationTableColumns[] = {
    {"", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.84.1.4.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.84.1.4.1.1")},
    {"1.3.6.1.4.1.64223.12.84.1.4.1.2", "Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.84.1.4.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const PanelEntry DHCPv6RelaySettingsTabs[] = {
    {.caption = "Hop Count", .kind = PanelKind::ScalarGroup, .columns = DHCPv6RelaySettingsHopCountColumns},
    {.caption = "Control Table",
     .kind = PanelKind::Table,
     .columns = DHCPv6RelaySettingsControlTableColumns,
     .mode = MVT_UMV,
     .keys = 1},
    {.caption = "Information Table",
     .kind = PanelKind::Table,
     .columns = DHCPv6RelaySettingsInformationTableColumns,
     .mode = MVT_UMV,
     .keys = 3,
     .add = CreateAndGo(3),
     .remove = Destroy(3),
     .editHidden = true,
     .stop = StopButton::Shown,
     .doubleClickCleared = true},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "ControlOption1Click",
     .title = "DHCP Relay Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DHCPRelayGlobalSettingsColumns}},
    {.handler = "ControlTable3Click",
     .title = "DHCP Relay Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPRelayControlTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "Option60State1Click",
     .title = "DHCP Relay Option 60 State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DHCPRelayOption60StateSettingsColumns}},
    {.handler = "Option60DefaultTable1Click",
     .title = "DHCP Relay Option 60 Default Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPRelayOption60DefaultTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true}},
    {.handler = "Option60Table1Click",
     .title = "DHCP Relay Option 60 Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPRelayOption60TableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true}},
    {.handler = "Option61Table1Click",
     .title = "DHCP Relay Option 61 Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPRelayOption61TableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .editHidden = true}},
    {.handler = "GlobalSettings2Click",
     .title = "DHCP Local Relay Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DHCPLocalRelayGlobalSettingsColumns}},
    {.handler = "VLANTable3Click",
     .title = "DHCP Local Relay VLAN Table",
     .panel = {.kind = PanelKind::Table, .columns = DHCPLocalRelayVLANTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "DHCPv6Relay1Click",
     .title = "DHCPv6 Relay Settings",
     .tabs = DHCPv6RelaySettingsTabs,
     .width = To(Fixed(650))},
};

const MenuEntry DHCPRelayManagementMenu[] = {
    {3, "ControlOption1", "Global Settings", Shown, "ControlOption1Click"},
    {3, "Management2", "Management", Shown, nullptr},
    {4, "ControlTable3", "Control Table", Shown, "ControlTable3Click"},
    {4, "Option60State1", "Option 60 State Settings", Shown, "Option60State1Click"},
    {4, "Option60DefaultTable1", "Option 60 Default Table", Shown, "Option60DefaultTable1Click"},
    {4, "Option60Table1", "Option 60 Table", Shown, "Option60Table1Click"},
    {4, "Option611", "Option 61 State Settings", Shown, "Option611Click"},
    {4, "Option61Table1", "Option 61 Table", Shown, "Option61Table1Click"},
    {4, "Option821", "Option 82 State Settings", Shown, "Option821Click"},
    {3, "LocalRelay1", "Local Relay", Shown, nullptr},
    {4, "GlobalSettings2", "Global Settings", Shown, "GlobalSettings2Click"},
    {4, "VLANTable3", "VLAN Table", Shown, "VLANTable3Click"},
    {3, "DHCPv6Relay1", "DHCPv6 Relay Settings", Shown, "DHCPv6Relay1Click"},
};

const MenuBranch Menu[] = {{"DHCPRelayManagement1", DHCPRelayManagementMenu}};

} // namespace
} // namespace dhcp_relay_pages

PageGroup DhcpRelayPages() {
    using namespace dhcp_relay_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
