#include "pages/network_application/DhcpServerPages.h"

#include "catalogue/Catalogue.h"

namespace dhcp_server_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef DHCPServerGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.38.1.2", "Ping Packet Number", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.1.3", "Ping Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.6.1", "Class State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const ColumnFormat DHCPServerGlobalSettingsFormats[] = {{1, "%i{n0x10l2}"}, {2, "%i{n10x2000l4}"}};

const MxSNMPVarDef DHCPServerExcludedAddressTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.1.1.1", "Begin", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.1.1.2", "End", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef DHCPServerPoolTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.2", "Network Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.3", "Network Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.4", "Domain Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.5", "NetBIOS Node Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.38.3.2.1.1.5")},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.6", "Lease State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.38.3.2.1.1.6")},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.7", "Lease Day", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.8", "Lease Hour", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.9", "Lease Minute", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.10", "Boot File", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.11", "Next Server", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.12", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPServerDNSServerAddressTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.2.2.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.2.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.2.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPServerNetBIOSNameServerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.2.3.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.3.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.3.1.3", "Server", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.3.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPServerDefaultRouterTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.2.4.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.4.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.2.4.1.3", "Default Router", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.2.4.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPServerManualBindingTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.3.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.3.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.3.1.3", "Hardware Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.38.3.3.1.4", "Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.38.3.3.1.4")},
    {"1.3.6.1.4.1.64223.12.38.3.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef DHCPServerDynamicBindingTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.4.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.4.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.4.1.3", "Hardware Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.38.3.4.1.4", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.38.3.4.1.4")},
    {"1.3.6.1.4.1.64223.12.38.3.4.1.5", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.38.3.4.1.5")},
    {"1.3.6.1.4.1.64223.12.38.3.4.1.6", "Life Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.38.3.4.1.7", "Clear State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const MxSNMPVarDef DHCPSeverConflictIPTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.38.3.5.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.38.3.5.1.2", "Detection Method", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.38.3.5.1.2")},
    {"1.3.6.1.4.1.64223.12.38.3.5.1.3", "Detection Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.38.3.5.1.4", "Clear State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.90.1.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerExcludedAddressTableColumns[] = {
    {"", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.4.1.1", "Begin Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.4.1.2", "End Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.4.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerPoolTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.2", "Begin Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.3", "End Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.4", "Address Prefix Length", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.5", "Domain Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.6", "Preferred Lifetime", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.7", "Valid Lifetime", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.1.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.90.1.1.2.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.1.2.1.2", "Control State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerDNSServerAddressTableColumns[] = {
    {"", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.2.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.2.2.1.2", "Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.2.2.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerManualBindingTableColumns[] = {
    {"", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.3.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.3.1.2", "DUID", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.90.1.3.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef DHCPv6ServerBindingTableColumns[] = {
    {"", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.5.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.90.1.5.1.2", "DUID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.90.1.5.1.3", "Preferred Lifetime", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.90.1.5.1.4", "Valid Lifetime", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.90.1.5.1.5", "Clear State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "DHCPServerGlobalSettings1Click",
     .title = "DHCP Server Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = DHCPServerGlobalSettingsColumns,
               .formats = DHCPServerGlobalSettingsFormats}},
    {.handler = "ExcludedAddressTable1Click",
     .title = "DHCP Server Excluded Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPServerExcludedAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "PoolTable1Click",
     .title = "DHCP Server Pool Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPServerPoolTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(11),
               .remove = Destroy(11)}},
    {.handler = "DNSServerAddressTable1Click",
     .title = "DHCP Server DNS Server Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPServerDNSServerAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
    {.handler = "NetBIOSNameServerTable1Click",
     .title = "DHCP Server NetBIOS Name Server Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPServerNetBIOSNameServerTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
    {.handler = "DefaultRouterTable1Click",
     .title = "DHCP Server Default Router Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPServerDefaultRouterTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
    {.handler = "ManualBindingTable1Click",
     .title = "DHCP Server Manual Binding Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPServerManualBindingTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "DynamicBindingTable1Click",
     .title = "DHCP Server Dynamic Binding Table",
     .panel = {.kind = PanelKind::Table, .columns = DHCPServerDynamicBindingTableColumns, .mode = MVT_UMV, .keys = 2},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "ConflictIPTable2Click",
     .title = "DHCP Sever Conflict IP Table",
     .panel = {.kind = PanelKind::Table, .columns = DHCPSeverConflictIPTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "GlobalSettings13Click",
     .title = "DHCPv6 Server Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DHCPv6ServerGlobalSettingsColumns}},
    {.handler = "ExcludedAddressTable2Click",
     .title = "DHCPv6 Server Excluded Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPv6ServerExcludedAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "PoolTable2Click",
     .title = "DHCPv6 Server Pool Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPv6ServerPoolTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(7),
               .remove = Destroy(7)}},
    {.handler = "ControlTable8Click",
     .title = "DHCPv6 Server Control Table",
     .panel = {.kind = PanelKind::Table, .columns = DHCPv6ServerControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "DNSServerAddressTable2Click",
     .title = "DHCPv6 Server DNS Server Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPv6ServerDNSServerAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
    {.handler = "ManualBindingTable2Click",
     .title = "DHCPv6 Server Manual Binding Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DHCPv6ServerManualBindingTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "BindingTable2Click",
     .title = "DHCPv6 Server Binding Table",
     .panel = {.kind = PanelKind::Table, .columns = DHCPv6ServerBindingTableColumns, .mode = MVT_UMV, .keys = 2},
     .height = To(Scaled(450))},
};

const MenuEntry DHCPManagementMenu[] = {
    {3, "DHCPServer2", "DHCP Server", Shown, nullptr},
    {4, "DHCPServerGlobalSettings1", "Global Settings", Shown, "DHCPServerGlobalSettings1Click"},
    {4, "ExcludedAddressTable1", "Excluded Address Table", Shown, "ExcludedAddressTable1Click"},
    {4, "PoolTable1", "Pool Table", Shown, "PoolTable1Click"},
    {4, "DNSServerAddressTable1", "DNS Server Address Table", Shown, "DNSServerAddressTable1Click"},
    {4, "NetBIOSNameServerTable1", "NetBIOS Name Server Table", Shown, "NetBIOSNameServerTable1Click"},
    {4, "DefaultRouterTable1", "Default Router Table", Shown, "DefaultRouterTable1Click"},
    {4, "ManualBindingTable1", "Manual Binding Table", Shown, "ManualBindingTable1Click"},
    {4, "DynamicBindingTable1", "Dynamic Binding Table", Shown, "DynamicBindingTable1Click"},
    {4, "ConflictIPTable2", "Conflict IP Table", Shown, "ConflictIPTable2Click"},
    {3, "DHCPv6Sever1", "DHCPv6 Sever", Shown, nullptr},
    {4, "GlobalSettings13", "Global Settings", Shown, "GlobalSettings13Click"},
    {4, "ExcludedAddressTable2", "Excluded Address Table", Shown, "ExcludedAddressTable2Click"},
    {4, "PoolTable2", "Pool Table", Shown, "PoolTable2Click"},
    {4, "ControlTable8", "Control Table", Shown, "ControlTable8Click"},
    {4, "DNSServerAddressTable2", "DNS Server Address Table", Shown, "DNSServerAddressTable2Click"},
    {4, "ManualBindingTable2", "Manual Binding Table", Shown, "ManualBindingTable2Click"},
    {4, "BindingTable2", "Binding Table", Shown, "BindingTable2Click"},
};

const MenuBranch Menu[] = {{"DHCPServer1", DHCPManagementMenu}};

} // namespace
} // namespace dhcp_server_pages

PageGroup DhcpServerPages() {
    using namespace dhcp_server_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
