#include "pages/security/BindingPortSecurityPages.h"

#include "catalogue/Catalogue.h"

namespace binding_port_security_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef IMPBGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.1.1", "Trap Log State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.23.1.1")},
    {"1.3.6.1.4.1.64223.12.23.1.4", "DHCP Snooping State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.23.1.5", "Clear All DHCP Snooping Entries", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.23.1.7", "IPv6 DHCP Snooping State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.23.1.8", "ND Snooping State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.23.1.9", "Clear All IPv6 DHCP Snooping Entries State", SYN_INTEGER, ACC_READWRITE,
     &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.23.1.10", "Clear All ND Snooping Entries State", SYN_INTEGER, ACC_READWRITE,
     &Lists.OtherStart},
    {nullptr},
};

const MxSNMPVarDef IMPBPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.3.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.3", "Zero IP State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.4", "Forward DHCP Packet", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.5", "DHCP Snoop Max Entry", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.6", "DHCP Snoop Entry Clear Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.8", "Stop Learning Threshold", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.9", "Recover Learning", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.10", "Learning Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.3.2.1.10")},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.12", "IPv6 DHCP Snoop Max Entry", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.13", "ND Snoop Max Entry", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.14", "IPv6 DHCP Snoop Entry Clear Action", SYN_INTEGER, ACC_READWRITE,
     &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.15", "ND Snoop Entry Clear Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.16", "ARP Inspection", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.23.3.2.1.16")},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.17", "IP Inspection", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.23.3.2.1.18", "IP Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.23.3.2.1.18")},
    {nullptr},
};

const MxSNMPVarDef IMPBDHCPSnoopingTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.4.3.1.1", "IP Index", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.3.1.2", "Snooping MAC", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.3.1.3", "Lease Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.3.1.4", "Snooping Ports", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.3.1.5", "Snooping State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.3.1.5")},
    {nullptr},
};

const MxSNMPVarDef IMPBIPv6DHCPSnoopingTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.4.5.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.5.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.5.1.3", "Lease Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.5.1.4", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.5.1.5", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.5.1.5")},
    {nullptr},
};

const MxSNMPVarDef IMPBIPv6NDSnoopingTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.23.4.6.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.6.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.6.1.3", "Lease Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.6.1.4", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.6.1.5", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.23.4.6.1.5")},
    {nullptr},
};

const MxSNMPVarDef PortSecurityPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.2", "Max. Learn Address", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.3", "Lock Address Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.63.3.1.1.1.3")},
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.4", "Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.5", "Clear Control", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {nullptr},
};

const ColumnFormat PortSecurityPortTableFormats[] = {{1, "%i{n0x3328l4}"}};

const MxSNMPVarDef PortSecurityVLANOnPortClearControlColumns[] = {
    {"1.3.6.1.4.1.64223.12.63.3.3.2.1", "Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.63.3.3.2.2", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.63.3.3.2.3", "Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {nullptr},
};

const MxSNMPVarDef PortSecurityManagementTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.63.3.4.1.1", "MAC", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.63.3.4.1.2", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.63.3.4.1.3", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.63.3.4.1.4", "Delete Control", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {nullptr},
};

const MxSNMPVarDef DHCPServerScreeningSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.37.1.3", "Illegal Server Log Suppress Duration", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.37.1.3")},
    {"1.3.6.1.4.1.64223.12.37.1.4", "Trap Log State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPServerScreeningPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.37.1.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.37.1.2.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "BindingControl1Click",
     .title = "IMPB Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = IMPBGlobalSettingsColumns}},
    {.handler = "PortInformation3Click",
     .title = "IMPB Port Table",
     .panel = {.kind = PanelKind::Table, .columns = IMPBPortTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "DHCPSnoopStatu1Click",
     .title = "IMPB DHCP Snooping Table",
     .panel = {.kind = PanelKind::Table, .columns = IMPBDHCPSnoopingTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "IPv6DHCPSnoopingTable1Click",
     .title = "IMPB IPv6 DHCP Snooping Table",
     .panel = {.kind = PanelKind::Table, .columns = IMPBIPv6DHCPSnoopingTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "NDSnoopingTable1Click",
     .title = "IMPB IPv6 ND Snooping Table",
     .panel = {.kind = PanelKind::Table, .columns = IMPBIPv6NDSnoopingTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "PortTable10Click",
     .title = "Port Security Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PortSecurityPortTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = PortSecurityPortTableFormats}},
    {.handler = "VLANOnPortClearControl1Click",
     .title = "Port Security VLAN On Port Clear Control",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PortSecurityVLANOnPortClearControlColumns}},
    {.handler = "PortSecurityTable1Click",
     .title = "Port Security Management Table",
     .panel = {.kind = PanelKind::Table, .columns = PortSecurityManagementTableColumns, .mode = MVT_UMV, .keys = 2},
     .height = To(Scaled(450))},
    {.handler = "ScreeningSettings1Click",
     .title = "DHCP Server Screening Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = DHCPServerScreeningSettingsColumns,
               .controlWidth = Wide(Fixed(200))}},
    {.handler = "PortTable9Click",
     .title = "DHCP Server Screening Port Table",
     .panel = {.kind = PanelKind::Table, .columns = DHCPServerScreeningPortTableColumns, .mode = MVT_UMV, .keys = 1}},
};

const MenuEntry IPMACPortBindingIMPBMenu[] = {
    {3, "BindingControl1", "Global Settings", Shown, "BindingControl1Click"},
    {3, "PortInformation3", "Port Table", Shown, "PortInformation3Click"},
    {3, "BindingTable1", "Binding Table", Shown, "BindingTable1Click"},
    {3, "BindingBlockedTable1", "Blocked Table", Shown, "BindingBlockedTable1Click"},
    {3, "IPV6Table2", "IPv6 Binding Table", Shown, "IPV6Table2Click"},
    {3, "DHCPSnoopStatu1", "DHCP Snooping Table", Shown, "DHCPSnoopStatu1Click"},
    {3, "IPv6DHCPSnoopingTable1", "IPv6 DHCP Snooping Table", Shown, "IPv6DHCPSnoopingTable1Click"},
    {3, "NDSnoopingTable1", "ND Snooping Table", Shown, "NDSnoopingTable1Click"},
};

const MenuEntry PortSecurityMenu[] = {
    {3, "GlobalSettings9", "Global Settings", Shown, "GlobalSettings9Click"},
    {3, "PortTable10", "Port Table", Shown, "PortTable10Click"},
    {3, "VLANTable6", "VLAN Table", Shown, "VLANTable6Click"},
    {3, "VLANOnPort1", "VLAN On Port", Shown, "VLANOnPort1Click"},
    {3, "VLANOnPortClearControl1", "VLAN On Port Clear Control", Shown, "VLANOnPortClearControl1Click"},
    {3, "PortSecurityTable1", "Management Table", Shown, "PortSecurityTable1Click"},
};

const MenuEntry DHCPServerScreeningMenu[] = {
    {3, "ScreeningSettings1", "Screening Settings", Shown, "ScreeningSettings1Click"},
    {3, "PortTable9", "Port Table", Shown, "PortTable9Click"},
    {3, "PermitTable1", "DHCP Offer Permit Table", Shown, "PermitTable1Click"},
};

const MenuBranch Menu[] = {
    {"IPMACBind1", IPMACPortBindingIMPBMenu},
    {"PortSecurity1", PortSecurityMenu},
    {"DHCPServerScreening1", DHCPServerScreeningMenu},
};

} // namespace
} // namespace binding_port_security_pages

PageGroup BindingPortSecurityPages() {
    using namespace binding_port_security_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
