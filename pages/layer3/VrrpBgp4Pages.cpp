#include "pages/layer3/VrrpBgp4Pages.h"

#include "catalogue/Catalogue.h"

namespace vrrp_bgp4_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef VRRPGlobalSettingsColumns[] = {
    {"1.3.6.1.2.1.68.1.1", "VRRP Node Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.68.1.2", "Notification Control", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef VRRPOperationTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.2", "Virtual ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.3", "Virtual MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.4", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.14.1.1.4")},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.5", "Administration State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.14.1.1.5")},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.6", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.7", "Master IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.8", "Critical IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.9", "Check Critical IP State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.14.1.1.9")},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.10", "Authentication Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.14.1.1.10")},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.11", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.12", "Advertisement Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.13", "Preempt Mode", SYN_INTEGER, ACC_READWRITE, &Lists.TruthValue},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.14", "Virtual Router Up Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.15", "Virtual IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.16", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef VRRPVirtualRouteAddressTableColumns[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.68.1.3.1.1", "Operation VRID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.68.1.4.1.1", "Associated IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.68.1.4.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef VRRPErrorStatisticsInformationColumns[] = {
    {"1.3.6.1.2.1.68.2.1", "Checksum Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.2", "Version Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.3", "VRID Errors", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef VRRPVirtualRouterStatisticsTableColumns[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.68.2.4.1.1", "Become Master Time", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.2", "Advertisement Received", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.3", "Advertisement Interval Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.4", "Authentication Failures", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.5", "IP TTL Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Packets Received", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Packets Sent", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Packets Received", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.10", "Invalid Authentication Type", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.11", "Authentication Type Mismatch", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef BGP4GlobalInformationColumns[] = {
    {"1.3.6.1.2.1.15.1", "Version", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.15.2", "Local Autonomous System Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.4", "Identifier", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef BGP4PeerTableColumns[] = {
    {"1.3.6.1.2.1.15.3.1.7", "Remote Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.15.3.1.1", "Identifier", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.2", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.15.3.1.2")},
    {"1.3.6.1.2.1.15.3.1.3", "Admin State", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.15.3.1.3")},
    {"1.3.6.1.2.1.15.3.1.4", "Negotiated Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.5", "Local Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.6", "Local Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.8", "Remote Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.9", "Remote Autonomous System Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.10", "In Updates", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.11", "Out Updates", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.12", "In Total Messages", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.13", "Out Total Messages", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.14", "Last Error", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.15", "FSM Established Transitions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.16", "FSM Established Time", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.17", "Connect Retry Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.15.3.1.18", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.19", "Keep Alive", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.3.1.20", "Hold Time Configured", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.15.3.1.21", "Keep Alive Configured", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.15.3.1.22", "Min AS Origination Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.15.3.1.23", "Min Route Advertisement Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.15.3.1.24", "In Update Elapsed Time", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef BGP4PathAttributeTableColumns[] = {
    {"1.3.6.1.2.1.15.6.1.3", "IP Address Prefix", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.15.6.1.2", "IP Address Prefix Length", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.15.6.1.1", "Peer", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.15.6.1.4", "Origin", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.15.6.1.4")},
    {"1.3.6.1.2.1.15.6.1.5", "AS Path Segment", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.6", "Next Hop", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.7", "Multiple Exit Discriminate", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.8", "Local Preference", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.9", "Atomic Aggregate", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.15.6.1.9")},
    {"1.3.6.1.2.1.15.6.1.10", "Aggregator AS", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.11", "Aggregator Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.12", "Calculate Local Preference", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.15.6.1.13", "Best Route", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.15.6.1.13")},
    {"1.3.6.1.2.1.15.6.1.14", "Unknown Path", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "GlobalSettings12Click",
     .title = "VRRP Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = VRRPGlobalSettingsColumns}},
    {.handler = "Operation1Click",
     .title = "VRRP Operation Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VRRPOperationTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(15),
               .remove = Destroy(15)}},
    {.handler = "VirtualRouteAddress1Click",
     .title = "VRRP Virtual Route Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VRRPVirtualRouteAddressTableColumns,
               .mode = MVT_FMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .addDeleteHidden = true,
               .doubleClickCleared = true}},
    {.handler = "ErrorStatistics1Click",
     .title = "VRRP Error Statistics Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = VRRPErrorStatisticsInformationColumns}},
    {.handler = "VirtualRouteStatistics1Click",
     .title = "VRRP Virtual Router Statistics Table",
     .panel =
         {.kind = PanelKind::Table, .columns = VRRPVirtualRouterStatisticsTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "GlobalInformation1Click",
     .title = "BGP4 Global Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = BGP4GlobalInformationColumns}},
    {.handler = "PeerTable2Click",
     .title = "BGP4 Peer Table",
     .panel = {.kind = PanelKind::Table, .columns = BGP4PeerTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "PathAttributeTable1Click",
     .title = "BGP4 Path Attribute Table",
     .panel = {.kind = PanelKind::Table, .columns = BGP4PathAttributeTableColumns, .mode = MVT_FMV, .keys = 3},
     .height = To(Scaled(450))},
};

const MenuEntry VRRPMenu[] = {
    {3, "GlobalSettings12", "Global Settings", Shown, "GlobalSettings12Click"},
    {3, "Operation1", "Operation Table", Shown, "Operation1Click"},
    {3, "VirtualRouteAddress1", "Virtual Route Address Table", Shown, "VirtualRouteAddress1Click"},
    {3, "ErrorStatistics1", "Error Statistics Information", Shown, "ErrorStatistics1Click"},
    {3, "VirtualRouteStatistics1", "Virtual Route Statistics Table", Shown, "VirtualRouteStatistics1Click"},
};

const MenuEntry BGP4Menu[] = {
    {3, "GlobalInformation1", "Global Information", Shown, "GlobalInformation1Click"},
    {3, "PeerTable2", "Peer Table", Shown, "PeerTable2Click"},
    {3, "PathAttributeTable1", "Path Attribute Table", Shown, "PathAttributeTable1Click"},
};

const MenuBranch Menu[] = {{"VRRP1", VRRPMenu}, {"BGP41", BGP4Menu}};

} // namespace
} // namespace vrrp_bgp4_pages

PageGroup VrrpBgp4Pages() {
    using namespace vrrp_bgp4_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
