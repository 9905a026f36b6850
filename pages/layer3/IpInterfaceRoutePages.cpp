#include "pages/layer3/IpInterfaceRoutePages.h"

#include "catalogue/Catalogue.h"

namespace ip_interface_route_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef Layer3DeviceGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.1.1.1", "RIP State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.1.1.2", "OSPF State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.1.1.3", "DVMRP State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.1.1.5", "VRRP State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.1.1.6", "VRRP Ping State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef AllInterfaceStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.7", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.2.1.7")},
    {nullptr},
};

const MxSNMPVarDef IPv6ControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.2", "Max. Reassembly Size", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.3", "Retrans Timer", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.5", "RA State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.6", "RA Min Router Advertisement Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.7", "RA Max Router Advertisement Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.8", "RA Life Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.9", "RA Reachable Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.10", "RA Retrans Time", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.11", "RA Hop Limit", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.12", "RA Managed Flag", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1.13", "RA Other Configuration Flag", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IPv6AddressControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.2", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.3", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.4", "Preferred Life Time", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.5", "Valid Life Time", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.6", "On Link Flag", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.7", "Autonomous Flag", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPFDBInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.2.1.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.2.1.1.2", "IP Subnet Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.2.1.1.3", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.2.1.1.4", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.2.2.1.1.4")},
    {nullptr},
};

const MxSNMPVarDef LoopbackControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.2", "Interface Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.4", "IP Subnet Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.5", "Administrate State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPStaticTunnelTableColumns[] = {
    {"", "Destination", SYN_IPADDRESS, ACC_NOTACCESS},
    {"", "Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.7.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.7.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPMulticastStaticRouteTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.6.1.1.1", "Route Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.6.1.1.2", "Route Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.6.1.1.3", "RPF Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.6.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPTunnelInterfaceTableColumns[] = {
    {"", "IF Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.131.1.1.1.1.1", "Local Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.10.131.1.1.1.1.2", "Remote Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.10.131.1.1.1.1.3", "Encaps Method", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.2.1.10.131.1.1.1.1.3")},
    {"1.3.6.1.2.1.10.131.1.1.1.1.8", "Address Type", SYN_INTEGER, ACC_READWRITE, &Lists.IpVersion},
    {"1.3.6.1.2.1.10.131.1.1.1.1.9", "Local Inet Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.2.1.10.131.1.1.1.1.10", "Remote Inet Address", SYN_INETADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef IPTunnelInterfaceConfigureColumns[] = {
    {"1.3.6.1.2.1.10.131.1.1.3.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.IpVersion},
    {"1.3.6.1.2.1.10.131.1.1.3.1.2", "Local Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.131.1.1.3.1.3", "Remote Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.131.1.1.3.1.4", "Encaps Method", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.2.1.10.131.1.1.3.1.4")},
    {"1.3.6.1.2.1.10.131.1.1.3.1.5", "ID", SYN_INTEGER, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.2.1.10.131.1.1.3.1.6", "IF Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.10.131.1.1.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPv6StaticRouteTunnelTableColumns[] = {
    {"", "Destination", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.3.2.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.3.2.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef RoutePreferenceSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.9.1", "RIP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.3", "Static", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.4", "Local", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.2", "OSPF Intra", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.5", "OSPF Inter", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.6", "OSPF ExtT1", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.7", "OSPF ExtT2", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.8", "Default", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.9", "EBGP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.9.10", "IBGP", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef CIDRRouteInformationColumns[] = {
    {"1.3.6.1.2.1.4.24.6", "Route Number", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.4.24.8", "Route Discards", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef CIDRRouteTableColumns[] = {
    {"1.3.6.1.2.1.4.24.7.1.1", "Destination Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.InetAddressType},
    {"1.3.6.1.2.1.4.24.7.1.2", "Destination Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.4.24.7.1.3", "Prefix Length", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.4.24.7.1.4", "Policy", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.4.24.7.1.5", "Next Hop Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.InetAddressType},
    {"1.3.6.1.2.1.4.24.7.1.6", "Next Hop", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.4.24.7.1.7", "Interface Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.24.7.1.8", "Route Type", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.4.24.7.1.8")},
    {"1.3.6.1.2.1.4.24.7.1.9", "Protocol", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.4.24.7.1.9")},
    {"1.3.6.1.2.1.4.24.7.1.12", "Metric 1", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.24.7.1.17", "State", SYN_INTEGER, ACC_READONLY, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MD5InformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.4.1.1", "Key ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.4.1.2", "Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.4.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const ColumnFormat MD5InformationTableFormats[] = {{0, "%i{n1x255l3}"}, {1, "%s{l16}"}};

const GenericPageEntry GenericPages[] = {
    {.handler = "DeviceCtrl1Click",
     .title = "Layer 3 Device Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = Layer3DeviceGlobalSettingsColumns}},
    {.handler = "AllInterfaceState1Click",
     .title = "All Interface State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = AllInterfaceStateSettingsColumns}},
    {.handler = "IPv6ControlTable1Click",
     .title = "IPv6 Control Table",
     .panel = {.kind = PanelKind::Table, .columns = IPv6ControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "IPv6AddressControl1Click",
     .title = "IPv6 Address Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPv6AddressControlTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(7),
               .remove = Destroy(7)},
     .height = To(Scaled(450))},
    {.handler = "IPForwardingTable1Click",
     .title = "IP FDB Information Table",
     .panel = {.kind = PanelKind::Table, .columns = IPFDBInformationTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "LoopBackControlTable1Click",
     .title = "Loopback Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = LoopbackControlTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(5),
               .remove = Destroy(5)}},
    {.handler = "IPStaticTunnelTable1Click",
     .title = "IP Static Tunnel Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPStaticTunnelTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "IPMulticastStaticRoute1Click",
     .title = "IP Multicast Static Route Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPMulticastStaticRouteTableColumns,
               .mode = MVT_FMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true}},
    {.handler = "InterfaceTable3Click",
     .title = "IP Tunnel Interface Table",
     .panel = {.kind = PanelKind::Table, .columns = IPTunnelInterfaceTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "InterfaceConfigureTable1Click",
     .title = "IP Tunnel Interface Configure",
     .panel = {.kind = PanelKind::Table,
               .columns = IPTunnelInterfaceConfigureColumns,
               .mode = MVT_UMV,
               .keys = 5,
               .add = CreateAndGo(6),
               .remove = Destroy(6),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "IPv6TunnelTable1Click",
     .title = "IPv6 Static Route Tunnel Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPv6StaticRouteTunnelTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "RoutePreferenceTable1Click",
     .title = "Route Preference Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = RoutePreferenceSettingsColumns},
     .timeout = 1000},
    {.handler = "RouteInformation1Click",
     .title = "CIDR Route Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = CIDRRouteInformationColumns}},
    {.handler = "RouteTable2Click",
     .title = "CIDR Route Table",
     .panel = {.kind = PanelKind::Table,
               .columns = CIDRRouteTableColumns,
               .mode = MVT_FMV,
               .keys = 6,
               .stop = StopButton::Shown,
               .doubleClickCleared = true}},
    {.handler = "MD5InformationTable1Click",
     .title = "MD5 Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MD5InformationTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .formats = MD5InformationTableFormats}},
};

const MenuEntry IPManagementMenu[] = {
    {3, "IPControlTable1", "IP Control Table", Shown, "IPControlTable1Click"},
    {3, "IPStaticRoutingtable1", "IP Static Routing Table", Shown, "IPStaticRoutingtable1Click"},
    {3, "AllInterfaceState1", "All Interface State Settings", Shown, "AllInterfaceState1Click"},
    {3, "IPv6ControlTable1", "IPv6 Control Table", Shown, "IPv6ControlTable1Click"},
    {3, "IPv6AddressControl1", "IPv6 Address Control Table", Shown, "IPv6AddressControl1Click"},
    {3, "IPForwardingTable1", "IP FDB Information Table", Shown, "IPForwardingTable1Click"},
    {3, "LoopBackControlTable1", "Loopback Control Table", Shown, "LoopBackControlTable1Click"},
    {3, "IPStaticTunnelTable1", "IP Static Tunnel Table", Shown, "IPStaticTunnelTable1Click"},
    {3, "IPMulticastStaticRoute1", "IP Multicast Static Route Table", Shown, "IPMulticastStaticRoute1Click"},
    {3, "IPTunnel1", "IP Tunnel", Shown, nullptr},
    {4, "InterfaceTable3", "Interface Table", Shown, "InterfaceTable3Click"},
    {4, "InterfaceConfigureTable1", "Interface Configure Table", Shown, "InterfaceConfigureTable1Click"},
    {4, "IPv6TunnelTable1", "IPv6 Static Route Tunnel Table", Shown, "IPv6TunnelTable1Click"},
};

const MenuEntry CIDRMenu[] = {
    {3, "RouteInformation1", "Route Information", Shown, "RouteInformation1Click"},
    {3, "RouteTable2", "Route Table", Shown, "RouteTable2Click"},
};

const MenuBranch Menu[] = {{"IPManagement1", IPManagementMenu}, {"CIDR1", CIDRMenu}};

} // namespace
} // namespace ip_interface_route_pages

PageGroup IpInterfaceRoutePages() {
    using namespace ip_interface_route_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
