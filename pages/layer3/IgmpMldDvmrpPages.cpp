#include "pages/layer3/IgmpMldDvmrpPages.h"

#include "catalogue/Catalogue.h"
#include "gui/EditsPanel.h"

namespace igmp_mld_dvmrp_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef IGMPv3InterfaceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.18.1.4.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.2", "Querier Type", SYN_INTEGER, ACC_NOTACCESS | ACC_IMPLIED,
     &Lists.InetAddressType},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.3", "Querier", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.4", "Query Interval (s)", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.5", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.18.1.4.1.5")},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.6", "Version", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.7", "Query Max. Response Time (0.1s)", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.9", "Querier Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.14", "Robustness", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.15", "Last Member Query Interval (0.1s)", SYN_GUAGE, ACC_READWRITE},
    {nullptr},
};

const RowTag IGMPv3InterfaceTableTags[] = {{4, TagWriteActive}};

const MxSNMPVarDef IGMPv3CacheTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.18.1.6.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.InetAddressType},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.2", "Cache Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.3", "Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.4", "Last Reporter", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.6", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.7", "State", SYN_INTEGER, ACC_READONLY, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.8", "Version 1 Host Timer", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.9", "Version 2 Host Timer", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.10", "Source Filter Mode", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.18.1.6.1.10")},
    {nullptr},
};

const MxSNMPVarDef IGMPv3SourceListTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.18.1.10.1.1", "Address Type", SYN_INTEGER, ACC_READONLY, &Lists.InetAddressType},
    {"1.3.6.1.4.1.64223.12.18.1.10.1.2", "Interface Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.10.1.3", "Address", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.10.1.4", "Host Address", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.10.1.5", "Expire", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IGMPv3CheckSubscriberSourceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.18.1.11.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.18.1.11.1.2", "Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.11.1.3", "Net Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.18.1.11.1.4", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IGMPv3StaticGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.18.1.12.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.18.1.12.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.18.1.12.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MLDRouterInterfaceTableColumns[] = {
    {"1.3.6.1.2.1.185.1.2.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.2.1.2", "Querier Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.IpVersion},
    {"1.3.6.1.2.1.185.1.2.1.3", "Querier", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.4", "Query Interval", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.185.1.2.1.5", "State", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.185.1.2.1.5")},
    {"1.3.6.1.2.1.185.1.2.1.6", "Version", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.185.1.2.1.7", "Query Max Response Time", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.185.1.2.1.8", "Querier Up Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.9", "Querier Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.10", "Wrong Version Queries", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.11", "Joins", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.13", "Groups", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.14", "Robustness", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.185.1.2.1.15", "Last Member Query Interval", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.185.1.2.1.16", "Last Member Query Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.17", "Startup Query Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.2.1.18", "Startup Query Interval", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const RowTag MLDRouterInterfaceTableTags[] = {{4, TagWriteActive}};

const MxSNMPVarDef MLDRouterCacheTableColumns[] = {
    {"1.3.6.1.2.1.185.1.4.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.IpVersion},
    {"1.3.6.1.2.1.185.1.4.1.2", "Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.4.1.3", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.4.1.4", "Last Reporter", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.4.1.5", "Up Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.4.1.6", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.4.1.7", "Exclude Mode Expiry Timer", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.4.1.8", "Version1 Host Timer", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.4.1.9", "Version2 Host Timer", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.185.1.4.1.10", "Source Filter Mode", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.2.1.185.1.4.1.10")},
    {nullptr},
};

const MxSNMPVarDef MLDInverseRouterCacheTableColumns[] = {
    {"1.3.6.1.2.1.185.1.6.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.6.1.2", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.IpVersion},
    {"1.3.6.1.2.1.185.1.6.1.3", "Address", SYN_INETADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MLDRouterSourceListTableColumns[] = {
    {"1.3.6.1.2.1.185.1.8.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Lists.IpVersion},
    {"1.3.6.1.2.1.185.1.8.1.2", "Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.8.1.3", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.8.1.4", "Host Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.185.1.8.1.5", "Expire", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DVMRPInterfaceTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.2", "Local Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.3", "Metric", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.4", "Probe", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.5", "Neighbor Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.7", "Receive Bad Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.12.1.8", "Receive Bad Routes", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const RowTag DVMRPInterfaceTableTags[] = {{5, TagWriteActive}};

const MxSNMPVarDef DVMRPInformationTableGeneralInformationColumns[] = {
    {"1.3.6.1.3.62.1.1.1", "Version String", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.2", "Generation ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.9", "Number Routes", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.10", "Reachable Routes", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DVMRPInformationTableDVMRPNeighborTableColumns[] = {
    {"1.3.6.1.3.62.1.1.4.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.4.1.2", "Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.4.1.3", "Up Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.4", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.6", "Generation ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.7", "Major Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.8", "Minor Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.10", "Rceive Routes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.11", "Receive Bad Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.4.1.12", "Receive Bad Routes", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DVMRPInformationTableRouteTableColumns[] = {
    {"1.3.6.1.3.62.1.1.5.1.1", "Source", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.5.1.2", "Source Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.5.1.3", "Upstream Neighbor", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.5.1.4", "Interface Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.5.1.5", "Metric", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.5.1.6", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.3.62.1.1.5.1.7", "Up Time", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DVMRPInformationTableNextHopTableColumns[] = {
    {"1.3.6.1.3.62.1.1.6.1.1", "Source", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.6.1.2", "Source Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.6.1.3", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.3.62.1.1.6.1.4", "Type", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.3.62.1.1.6.1.4")},
    {nullptr},
};

const PanelEntry DVMRPInformationTableTabs[] = {
    {.caption = "General Information",
     .kind = PanelKind::ScalarGroup,
     .columns = DVMRPInformationTableGeneralInformationColumns},
    {.caption = "DVMRP Neighbor Table",
     .kind = PanelKind::Table,
     .columns = DVMRPInformationTableDVMRPNeighborTableColumns,
     .mode = MVT_FMV,
     .keys = 2,
     .doubleClickCleared = true},
    {.caption = "Route Table",
     .kind = PanelKind::Table,
     .columns = DVMRPInformationTableRouteTableColumns,
     .mode = MVT_FMV,
     .keys = 2,
     .doubleClickCleared = true},
    {.caption = "Next Hop Table",
     .kind = PanelKind::Table,
     .columns = DVMRPInformationTableNextHopTableColumns,
     .mode = MVT_FMV,
     .keys = 3,
     .doubleClickCleared = true},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "InterfaceTable2Click",
     .title = "IGMPv3 Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPv3InterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .tags = IGMPv3InterfaceTableTags,
               .addDeleteHidden = true}},
    {.handler = "CacheTable1Click",
     .title = "IGMPv3 Cache Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPv3CacheTableColumns,
               .mode = MVT_FMV,
               .keys = 3,
               .doubleClickCleared = true}},
    {.handler = "SourceListTable1Click",
     .title = "IGMPv3 Source List Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPv3SourceListTableColumns,
               .mode = MVT_FMV,
               .keys = 4,
               .doubleClickCleared = true}},
    {.handler = "CheckSubscriberSource1Click",
     .title = "IGMPv3 Check Subscriber Source Table",
     .panel =
         {.kind = PanelKind::Table, .columns = IGMPv3CheckSubscriberSourceTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "IGMPStaticGroupTable1Click",
     .title = "IGMPv3 Static Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IGMPv3StaticGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "RouterInterfaceTable1Click",
     .title = "MLD Router Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDRouterInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .tags = MLDRouterInterfaceTableTags,
               .addDeleteHidden = true}},
    {.handler = "RouterCacheTable1Click",
     .title = "MLD Router Cache Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDRouterCacheTableColumns,
               .mode = MVT_FMV,
               .keys = 3,
               .doubleClickCleared = true}},
    {.handler = "InverseRouterCacheTable1Click",
     .title = "MLD Inverse Router Cache Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDInverseRouterCacheTableColumns,
               .mode = MVT_FMV,
               .keys = 3,
               .doubleClickCleared = true}},
    {.handler = "RouterSourceListTable1Click",
     .title = "MLD Router Source List Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MLDRouterSourceListTableColumns,
               .mode = MVT_FMV,
               .keys = 4,
               .doubleClickCleared = true}},
    {.handler = "DVMRPInterfaceTable1Click",
     .title = "DVMRP Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DVMRPInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(5),
               .remove = Destroy(5),
               .tags = DVMRPInterfaceTableTags,
               .addDeleteHidden = true}},
    {.handler = "DVMRP1Click",
     .title = "DVMRP Information Table",
     .tabs = DVMRPInformationTableTabs,
     .height = To(Fixed(400)),
     .width = To(Fixed(650))},
};

const MenuEntry IGMPv3Menu[] = {
    {3, "InterfaceTable2", "Interface Table", Shown, "InterfaceTable2Click"},
    {3, "CacheTable1", "Cache Table", Shown, "CacheTable1Click"},
    {3, "SourceListTable1", "Source List Table", Shown, "SourceListTable1Click"},
    {3, "CheckSubscriberSource1", "Check Subscriber Source Table", Shown, "CheckSubscriberSource1Click"},
    {3, "IGMPStaticGroupTable1", "Static Group Table", Shown, "IGMPStaticGroupTable1Click"},
};

const MenuEntry MLDMenu[] = {
    {3, "RouterInterfaceTable1", "Router Interface Table", Shown, "RouterInterfaceTable1Click"},
    {3, "RouterCacheTable1", "Router Cache Table", Shown, "RouterCacheTable1Click"},
    {3, "InverseRouterCacheTable1", "Inverse Router Cache Table", Shown, "InverseRouterCacheTable1Click"},
    {3, "RouterSourceListTable1", "Router Source List Table", Shown, "RouterSourceListTable1Click"},
};

const MenuBranch Menu[] = {{"IGMPv31", IGMPv3Menu}, {"MLD1", MLDMenu}};

} // namespace
} // namespace igmp_mld_dvmrp_pages

PageGroup IgmpMldDvmrpPages() {
    using namespace igmp_mld_dvmrp_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
