#include "pages/layer2/MulticastSnoopingPages.h"

#include "catalogue/Catalogue.h"
#include "pages/layer2/MulticastWindows.h"

namespace multicast_snooping_pages {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef IGMPProxyGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.80.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IGMPProxyDownstreamInterfaceTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.3.1.2.1.1", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.1.5", "Clear Statistic Counter", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.73.1.5")},
    {"1.3.6.1.4.1.64223.12.64.1.1", "Multicast VLAN Global State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.64.1.3", "Multicast VLAN Forward Unmatched State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingVLANStatisticCounterTableColumns[] = {
    {"", "VLAN  ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.5", "Group Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.10", "RX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.15", "RX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.20", "RX v3 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.25", "Total RX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.30", "Drop RX Query By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.35", "Drop RX Query By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.40", "RX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.45", "RX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.50", "RX v3 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.55", "RX v2 Leave", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.60", "Total RX Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.65", "Drop RX Report By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.70", "Drop RX Report By Max Group Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.75", "Drop RX Report By Group Filter", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.80", "Drop RX Report By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.85", "TX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.90", "TX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.95", "TX v3 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.100", "Total TX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.105", "TX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.110", "TX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.115", "TX v3 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.120", "TX v2 Leave", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.3.1.125", "Total TX Report", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingPortStatisticCounterTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.5", "Group Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.10", "RX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.15", "RX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.20", "RX v3 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.25", "Total RX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.30", "Drop RX Query By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.35", "Drop RX Query By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.40", "RX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.45", "RX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.50", "RX v3 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.55", "RX v2 Leave", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.60", "Total RX Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.65", "Drop RX Report By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.70", "Drop RX Report By Max Group Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.75", "Drop RX Report By Group Filter", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.80", "Drop RX Report By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.85", "TX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.90", "TX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.95", "TX v3 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.100", "Total TX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.105", "TX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.110", "TX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.115", "TX v3 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.120", "TX v2 Leave", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.1.4.1.125", "Total TX Report", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingFilterLayer3ControlPacketsTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.37.4.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.37.4.1.1.2", "RIP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.37.4.1.1.3", "OSPF State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.37.4.1.1.4", "VRRP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.37.4.1.1.5", "PIM State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.37.4.1.1.6", "DVMRP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.37.4.1.1.7", "IGMP Query State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingHostTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.2.1.5.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.5.1.2", "Group     ", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.5.1.3", "Port   ", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.1.5.1.4", "IP        ", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingControlTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.5", "Query Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.10", "Max Response Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.15", "Robustness Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.20", "Last Member Query Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.25", "Querier State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.30", "Querier Role", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.73.3.1.1.1.30")},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.35", "Querier IP", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.40", "Expiry Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.45", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.50", "Fast Leave State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.60", "Version", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.73.3.1.1.1.60")},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.80", "Proxy Reporting State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.81", "Proxy Reporting Source IP", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingDynamicRouterAddressTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.5.1.1", "Dynamic Router IP Address", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingVLANRateLimitTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.6.1.5", "Rate Limit", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat IGMPSnoopingVLANRateLimitTableFormats[] = {{1, "%i{n0x1000l4}"}};

const MxSNMPVarDef IGMPSnoopingPortRateLimitTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.1.7.1.5", "Rate Limit", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat IGMPSnoopingPortRateLimitTableFormats[] = {{1, "%i{n0x1000l4}"}};

const MxSNMPVarDef IGMPSnoopingMulticastVLANGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.64.3.2.1.1", "Group Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.2.1.2", "Group ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.64.3.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IGMPSnoopingMulticastVLANGroupProflieAddressTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.64.3.2.1.1", "Profile Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.3.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Conventions.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.64.3.3.1.2", "Address Start", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.3.1.3", "Address End", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.3.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MLDProxyGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.80.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef MLDProxyDownstreamInterfaceTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.3.2.2.1.1", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.1.2", "Global State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.1.6", "Clear Statistic Counter", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.73.1.6")},
    {"1.3.6.1.4.1.64223.12.64.1.2", "Multicast VLAN Global State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.64.1.4", "Multicast VLAN Forward Unmatched State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingVLANStatisticCounterTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.5", "Group Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.10", "RX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.15", "RX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.20", "Total RX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.25", "Drop RX Query By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.30", "Drop RX Query By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.35", "RX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.40", "RX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.45", "RX v1 Done", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.50", "Total RX Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.55", "Drop RX Report By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.60", "Drop RX Report By Max Group Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.65", "Drop RX Report By Group Filter", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.70", "Drop RX Report By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.75", "TX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.80", "TX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.85", "Total TX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.90", "TX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.95", "TX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.100", "TX v1 Done", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.3.1.105", "Total TX Report", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingPortStatisticCounterTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.5", "Group Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.10", "RX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.15", "RX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.20", "Total RX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.25", "Drop RX Query By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.30", "Drop RX Query By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.35", "RX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.40", "RX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.45", "RX v1 Done", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.50", "Total RX Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.55", "Drop RX Report By Rate Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.60", "Drop RX Report By Max Group Limit", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.65", "Drop RX Report By Group Filter", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.70", "Drop RX Report By Multicast VLAN", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.75", "TX v1 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.80", "TX v2 Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.85", "Total TX Query", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.90", "TX v1 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.95", "TX v2 Report", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.100", "TX v1 Done", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.2.2.4.1.105", "Total TX Report", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingHostTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.73.2.2.5.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.5.1.2", "Group     ", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.5.1.3", "Port   ", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.2.2.5.1.4", "IP        ", SYN_IPV6ADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingControlTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.5", "Query Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.10", "Max Response Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.15", "Robustness Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.20", "Last Listener Query Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.25", "Querier State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.30", "Querier Role", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.73.3.2.1.1.30")},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.35", "Querier IP", SYN_IPV6ADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.40", "Querier Expiry Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.45", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.50", "Fast Done State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.60", "Version", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.73.3.2.1.1.60")},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.80", "Proxy Reporting State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.81", "Proxy Reporting Source IP", SYN_IPV6ADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingDynamicRouterAddressTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.5.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingVLANRateLimitTableColumns[] = {
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.6.1.5", "Rate Limit", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat MLDSnoopingVLANRateLimitTableFormats[] = {{1, "%i{n0x1000l4}"}};

const MxSNMPVarDef MLDSnoopingPortRateLimitTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.73.3.2.7.1.5", "Rate Limit", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat MLDSnoopingPortRateLimitTableFormats[] = {{1, "%i{n0x1000l4}"}};

const MxSNMPVarDef MLDSnoopingMulticastVLANGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.64.3.5.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.5.1.2", "ID       ", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.64.3.5.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MLDSnoopingMulticastVLANGroupProfileAddressTableColumns[] = {
    {"", "Profile Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.6.1.1", "Profile Address Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.64.3.6.1.1")},
    {"1.3.6.1.4.1.64223.12.64.3.6.1.2", "Address Start", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.6.1.3", "Address End", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.6.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "GlobalSettings5Click",
     .title = "IGMP Proxy Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = IGMPProxyGlobalSettingsColumns}},
    {.handler = "DownstreamInterfaceTable1Click",
     .title = "IGMP Proxy Downstream Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPProxyDownstreamInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true}},
    {.handler = "IGMPGeneral1Click",
     .title = "IGMP Snooping Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = IGMPSnoopingGlobalSettingsColumns}},
    {.handler = "VLANStatisticCounterTable1Click",
     .title = "IGMP Snooping VLAN Statistic Counter Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingVLANStatisticCounterTableColumns,
               .mode = MVT_FMV,
               .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "VLANStatisticCounterTable2Click",
     .title = "IGMP Snooping Port Statistic Counter Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingPortStatisticCounterTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "FilterCPU1Click",
     .title = "IGMP Snooping Filter Layer 3 Control Packets Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingFilterLayer3ControlPacketsTableColumns,
               .mode = MVT_UMV,
               .keys = 1}},
    {.handler = "HostTable2Click",
     .title = "IGMP Snooping Host Table",
     .panel = {.kind = PanelKind::Table, .columns = IGMPSnoopingHostTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "ControlTable4Click",
     .title = "IGMP Snooping Control Table",
     .panel = {.kind = PanelKind::Table, .columns = IGMPSnoopingControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "DynamicRouterAddressTable1Click",
     .title = "IGMP Snooping Dynamic Router Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingDynamicRouterAddressTableColumns,
               .mode = MVT_FMV,
               .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "VLANRateLimitTable1Click",
     .title = "IGMP Snooping VLAN Rate Limit Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingVLANRateLimitTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = IGMPSnoopingVLANRateLimitTableFormats},
     .height = To(Scaled(450))},
    {.handler = "PortRateLimitTable1Click",
     .title = "IGMP Snooping Port Rate Limit Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingPortRateLimitTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = IGMPSnoopingPortRateLimitTableFormats},
     .height = To(Scaled(450))},
    {.handler = "IGMPMulticastVLANGroup1Click",
     .title = "IGMP Snooping Multicast VLAN Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingMulticastVLANGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "MulticastVLANGroupAddressTable1Click",
     .title = "IGMP Snooping Multicast VLAN Group Proflie Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPSnoopingMulticastVLANGroupProflieAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 4,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "GlobalSettings6Click",
     .title = "MLD Proxy Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = MLDProxyGlobalSettingsColumns}},
    {.handler = "DownstreamInterfaceTable2Click",
     .title = "MLD Proxy Downstream Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDProxyDownstreamInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true}},
    {.handler = "IGMPSnoopingManagement2Click",
     .title = "MLD Snooping Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = MLDSnoopingGlobalSettingsColumns}},
    {.handler = "VLANStatisticCounterTable3Click",
     .title = "MLD Snooping VLAN Statistic Counter Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MLDSnoopingVLANStatisticCounterTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "PortStatisticCounterTable1Click",
     .title = "MLD Snooping Port Statistic Counter Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDSnoopingPortStatisticCounterTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "HostTable3Click",
     .title = "MLD Snooping Host Table",
     .panel = {.kind = PanelKind::Table, .columns = MLDSnoopingHostTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "ControlTable5Click",
     .title = "MLD Snooping Control Table",
     .panel = {.kind = PanelKind::Table, .columns = MLDSnoopingControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "DynamicRouterAddressTable2Click",
     .title = "MLD Snooping Dynamic Router Address Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MLDSnoopingDynamicRouterAddressTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "VLANRateLimitTable2Click",
     .title = "MLD Snooping VLAN Rate Limit Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDSnoopingVLANRateLimitTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = MLDSnoopingVLANRateLimitTableFormats},
     .height = To(Scaled(450))},
    {.handler = "PortRateLimitTable2Click",
     .title = "MLD Snooping Port Rate Limit Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDSnoopingPortRateLimitTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = MLDSnoopingPortRateLimitTableFormats},
     .height = To(Scaled(450))},
    {.handler = "MulticastVLANGroupTable1Click",
     .title = "MLD Snooping Multicast VLAN Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDSnoopingMulticastVLANGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "MulticastVLANGroupAddressTable2Click",
     .title = "MLD Snooping Multicast VLAN Group Profile Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDSnoopingMulticastVLANGroupProfileAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 4,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .editHidden = true}},
};

const MenuEntry IGMPProxyItems[] = {
    {3, "GlobalSettings5", "Global Settings", Shown, "GlobalSettings5Click"},
    {3, "GroupTable3", "Group Table", Shown, "GroupTable3Click"},
    {3, "UpstreamInterfaceTable1", "Upstream Interface Table", Shown, "UpstreamInterfaceTable1Click"},
    {3, "DownstreamInterfaceTable1", "Downstream Interface Table", Shown, "DownstreamInterfaceTable1Click"},
};

const MenuEntry IGMPSnoopingItems[] = {
    {3, "IGMPSnoopingControlTable1", "IGMP Snooping Control Table", Hidden, nullptr},
    {3, "IGMPSnoopingQueryInformation1", "IGMP Snooping Query Information", Hidden, nullptr},
    {3, "IGMPSnoopingInformation1", "IGMP Snooping Information ", Hidden, nullptr},
    {3, "IGMPSnoopingRouterPorts1", "IGMP Snooping Router Ports", Hidden, nullptr},
    {3, "N60", "-", Hidden, nullptr},
    {3, "IGMPGeneral1", "Global Settings", Shown, "IGMPGeneral1Click"},
    {3, "ForwardingTable2", "Forwarding Table", Shown, "ForwardingTable2Click"},
    {3, "GroupTable1", "Group Table", Shown, "GroupTable1Click"},
    {3, "VLANStatisticCounterTable1", "VLAN Statistic Counter Table", Shown, "VLANStatisticCounterTable1Click"},
    {3, "VLANStatisticCounterTable2", "Port Statistic Counter Table", Shown, "VLANStatisticCounterTable2Click"},
    {3, "FilterCPU1", "Filter CPU Layer 3 Control Packets", Shown, "FilterCPU1Click"},
    {3, "HostTable2", "Host Table", Shown, "HostTable2Click"},
    {3, "ControlTable4", "Control Table", Shown, "ControlTable4Click"},
    {3, "StaticGroupTable1", "Static Group Table", Shown, "StaticGroupTable1Click"},
    {3, "DataDrivenlearningGroupTable1", "Data Driven Learning Group Table", Hidden,
     "DataDrivenlearningGroupTable1Click"},
    {3, "RouterPorts2", "Router Ports Table", Shown, "RouterPorts2Click"},
    {3, "DynamicRouterAddressTable1", "Dynamic Router Address Table", Shown, "DynamicRouterAddressTable1Click"},
    {3, "VLANRateLimitTable1", "VLAN Rate Limit Table", Shown, "VLANRateLimitTable1Click"},
    {3, "PortRateLimitTable1", "Port Rate Limit Table", Shown, "PortRateLimitTable1Click"},
    {3, "IGMPMulticastVLANTable1", "Multicast VLAN Table", Shown, "IGMPMulticastVLANTable1Click"},
    {3, "IGMPMulticastVLANGroup1", "Multicast VLAN Group Table", Shown, "IGMPMulticastVLANGroup1Click"},
    {3, "MulticastVLANGroupAddressTable1", "Multicast VLAN Group Profile Address Table", Shown,
     "MulticastVLANGroupAddressTable1Click"},
};

const MenuEntry MLDProxyItems[] = {
    {3, "GlobalSettings6", "Global Settings", Shown, "GlobalSettings6Click"},
    {3, "GroupTable4", "Group Table", Shown, "GroupTable4Click"},
    {3, "UpstreamInterfaceTable2", "Upstream Interface Table", Shown, "UpstreamInterfaceTable2Click"},
    {3, "DownstreamInterfaceTable2", "Downstream Interface Table", Shown, "DownstreamInterfaceTable2Click"},
};

const MenuEntry MLDSnoopingItems[] = {
    {3, "IGMPSnoopingManagement2", "Global Settings", Shown, "IGMPSnoopingManagement2Click"},
    {3, "ForwardingTable3", "Forwarding Table", Shown, "ForwardingTable3Click"},
    {3, "GroupTable2", "Group Table", Shown, "GroupTable2Click"},
    {3, "VLANStatisticCounterTable3", "VLAN Statistic Counter Table", Shown, "VLANStatisticCounterTable3Click"},
    {3, "PortStatisticCounterTable1", "Port Statistic Counter Table", Shown, "PortStatisticCounterTable1Click"},
    {3, "HostTable3", "Host Table", Shown, "HostTable3Click"},
    {3, "ControlTable5", "Control Table", Shown, "ControlTable5Click"},
    {3, "StaticGroupTable2", "Static Group Table", Shown, "StaticGroupTable2Click"},
    {3, "DataDrivenLearningGroupTable2", "Data Driven Learning Group Table", Hidden,
     "DataDrivenLearningGroupTable2Click"},
    {3, "RouterPorts3", "Router Ports Table", Shown, "RouterPorts3Click"},
    {3, "DynamicRouterAddressTable2", "Dynamic Router Address Table", Shown, "DynamicRouterAddressTable2Click"},
    {3, "VLANRateLimitTable2", "VLAN Rate Limit Table", Shown, "VLANRateLimitTable2Click"},
    {3, "PortRateLimitTable2", "Port Rate Limit Table", Shown, "PortRateLimitTable2Click"},
    {3, "MulticastVLANTable1", "Multicast VLAN Table", Shown, "MulticastVLANTable1Click"},
    {3, "MulticastVLANGroupTable1", "Multicast VLAN Group Table", Shown, "MulticastVLANGroupTable1Click"},
    {3, "MulticastVLANGroupAddressTable2", "Multicast VLAN Group Profile  Address Table", Shown,
     "MulticastVLANGroupAddressTable2Click"},
};

const MenuBranch Menu[] = {
    {"IGMPProxy1", IGMPProxyItems},
    {"IGMPSnooping1", IGMPSnoopingItems},
    {"MLDProxy1", MLDProxyItems},
    {"MLDSnooping1", MLDSnoopingItems},
};

} // namespace
} // namespace multicast_snooping_pages

PageGroup MulticastSnoopingPages() {
    using namespace multicast_snooping_pages;

    return {.genericPages = GenericPages, .dedicatedPages = MulticastWindows(), .menu = Menu};
}
