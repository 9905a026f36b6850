#include "pages/layer2/MulticastFilterPages.h"

#include "catalogue/Catalogue.h"

namespace multicast_filter_pages {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef MulticastFilterProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.53.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterProfileAddressTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.2.1.1", "Profile Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.2.1.2", "Start Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.2.1.3", "End Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.53.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterPortGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.3.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.3.1.2", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.3.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterPortAccessTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.4.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.4.1.2", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.4.1.2")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterPortMaxGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.5.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.5.1.2", "Max. Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.53.5.1.3", "Current Count", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.53.5.1.4", "Action", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.5.1.4")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterVLANGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.6.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.6.1.2", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.6.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterVLANAccessTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.7.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.7.1.2", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.7.1.2")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterVLANMaxGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.8.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.8.1.2", "Max. Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.53.8.1.3", "Current Count", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.53.8.1.4", "Action", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.8.1.4")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6ProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.20.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.20.1.2", "Description", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.53.20.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6ProfileAddressTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.21.1.1", "Profile Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.21.1.2", "Start Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.21.1.3", "End Address", SYN_IPV6ADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.53.21.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6PortGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.22.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.22.1.2", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.22.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6PortAccessTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.23.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.23.1.2", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.23.1.2")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6PortMaxGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.24.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.24.1.2", "Max. Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.53.24.1.3", "Current Count", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.53.24.1.4", "Max. Group Action", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.24.1.4")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6VLANGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.25.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.25.1.2", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.25.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6VLANAccessTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.26.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.26.1.2", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.26.1.2")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterIPv6VLANMaxGroupTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.53.27.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.53.27.1.2", "Max. Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.53.27.1.3", "Current Count", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.53.27.1.4", "Max. Group Action", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.53.27.1.4")},
    {nullptr},
};

const MxSNMPVarDef MulticastFilterVLANModeTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.17.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.17.1.1.2", "VLAN Mode       ", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.17.1.1.2")},
    {nullptr},
};

const MxSNMPVarDef IPMulticastVLANReplicationGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.71.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.71.3.1", "TTL Status", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.71.3.1")},
    {"1.3.6.1.4.1.64223.12.71.3.2", "Source MAC Status", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.71.3.2")},
    {nullptr},
};

const MxSNMPVarDef IPMulticastVLANReplicationInformationTableColumns[] = {
    {"", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.2.1.1.1", "Group Address Type", SYN_INTEGER, ACC_NOTACCESS,
     &Conventions.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.71.2.1.1.2", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.2.1.1.3", "Source Address Type", SYN_INTEGER, ACC_NOTACCESS,
     &Conventions.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.71.2.1.1.4", "Source Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.2.1.1.5", "Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.71.2.1.1.5")},
    {nullptr},
};

const MxSNMPVarDef IPMulticastVLANReplicationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.71.3.3.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.3.3.1.2", "Source VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.71.3.3.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPMulticastVLANReplicationSourceTableColumns[] = {
    {"", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.3.4.1.1", "Group Address Type", SYN_INTEGER, ACC_NOTACCESS,
     &Conventions.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.71.3.4.1.2", "Group Address Start", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.3.4.1.3", "Group Address End", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.3.4.1.4", "Source Address Type", SYN_INTEGER, ACC_READWRITE,
     &Conventions.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.71.3.4.1.5", "Source Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.71.3.4.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef IPMulticastVLANReplicationDestinationTableColumns[] = {
    {"", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.3.5.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.71.3.5.1.2", "Port", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.71.3.5.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "MulticastFilterProfileTable1Click",
     .title = "Multicast Filter Profile Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "MulticastFilterProfileAddressTable1Click",
     .title = "Multicast Filter Profile Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterProfileAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "PortGroupTable1Click",
     .title = "Multicast Filter Port Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterPortGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "PortAccessTable1Click",
     .title = "Multicast Filter Port Access Table",
     .panel = {.kind = PanelKind::Table, .columns = MulticastFilterPortAccessTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "MulticastFilterPortMaxGroupTable1Click",
     .title = "Multicast Filter Port Max Group Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MulticastFilterPortMaxGroupTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "VLANGroupTable1Click",
     .title = "Multicast Filter VLAN Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterVLANGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "VLANAccessTable1Click",
     .title = "Multicast Filter VLAN Access Table",
     .panel = {.kind = PanelKind::Table, .columns = MulticastFilterVLANAccessTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "VLANMaxGroupTable1Click",
     .title = "Multicast Filter VLAN Max Group Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MulticastFilterVLANMaxGroupTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "IPv6ProfileInformationTable1Click",
     .title = "Multicast Filter IPv6 Profile Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterIPv6ProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2)}},
    {.handler = "IPv6ProfileControlTable1Click",
     .title = "Multicast Filter IPv6 Profile Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterIPv6ProfileAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true}},
    {.handler = "IPv6PortGroupTable1Click",
     .title = "Multicast Filter IPv6 Port Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterIPv6PortGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "IPv6PortAccessTable1Click",
     .title = "Multicast Filter IPv6 Port Access Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MulticastFilterIPv6PortAccessTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "IPv61Click",
     .title = "Multicast Filter IPv6 Port Max Group Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MulticastFilterIPv6PortMaxGroupTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "IPv6VLANGroupTable1Click",
     .title = "Multicast Filter IPv6 VLAN Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterIPv6VLANGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "IPv6VLANAccessTable1Click",
     .title = "Multicast Filter IPv6 VLAN Access Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MulticastFilterIPv6VLANAccessTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "IPv6VLANMaxGroupTable1Click",
     .title = "Multicast Filter IPv6 VLAN Max Group Table",
     .panel =
         {.kind = PanelKind::Table, .columns = MulticastFilterIPv6VLANMaxGroupTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "MulticastFilter1Click",
     .title = "Multicast Filter VLAN Mode Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MulticastFilterVLANModeTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .controlWidth = Wide(Fixed(180))},
     .height = To(Scaled(450))},
    {.handler = "GlobalSettings7Click",
     .title = "IP Multicast VLAN Replication Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = IPMulticastVLANReplicationGlobalSettingsColumns}},
    {.handler = "InformationTable1Click",
     .title = "IP Multicast VLAN Replication Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPMulticastVLANReplicationInformationTableColumns,
               .mode = MVT_UMV,
               .keys = 5}},
    {.handler = "ReplicationTable1Click",
     .title = "IP Multicast VLAN Replication Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPMulticastVLANReplicationTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2)}},
    {.handler = "SourceTable1Click",
     .title = "IP Multicast VLAN Replication Source Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPMulticastVLANReplicationSourceTableColumns,
               .mode = MVT_UMV,
               .keys = 6,
               // The source address and its type are columns of the row, not parts of its
               // index: an Add could only make up an instance that names no row, so rows
               // are listed and deleted here but not added.
               .remove = Destroy(6),
               .editHidden = true}},
    {.handler = "DestinationTable1Click",
     .title = "IP Multicast VLAN Replication Destination Table",
     .panel = {.kind = PanelKind::Table,
               .columns = IPMulticastVLANReplicationDestinationTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
};

const MenuEntry MulticastFilterItems[] = {
    {3, "IPv41", "IPv4", Shown, nullptr},
    {4, "MulticastFilterProfileTable1", "Profile Table", Shown, "MulticastFilterProfileTable1Click"},
    {4, "MulticastFilterProfileAddressTable1", "Profile Address Table", Shown,
     "MulticastFilterProfileAddressTable1Click"},
    {4, "PortGroupTable1", "Port Group Table", Shown, "PortGroupTable1Click"},
    {4, "PortAccessTable1", "Port Access Table", Shown, "PortAccessTable1Click"},
    {4, "MulticastFilterPortMaxGroupTable1", "Port Max. Group Table", Shown, "MulticastFilterPortMaxGroupTable1Click"},
    {4, "VLANGroupTable1", "VLAN Group Table", Shown, "VLANGroupTable1Click"},
    {4, "VLANAccessTable1", "VLAN Access Table", Shown, "VLANAccessTable1Click"},
    {4, "VLANMaxGroupTable1", "VLAN Max. Group Table", Shown, "VLANMaxGroupTable1Click"},
    {4, "LimitedMulticastFilterPortTable1", "Limited Multicast Filter Port Table", Hidden, nullptr},
    {3, "IPv62", "IPv6", Shown, nullptr},
    {4, "IPv6ProfileInformationTable1", "Profile Table", Shown, "IPv6ProfileInformationTable1Click"},
    {4, "IPv6ProfileControlTable1", "Profile Address Table", Shown, "IPv6ProfileControlTable1Click"},
    {4, "IPv6PortGroupTable1", "Port Group Table", Shown, "IPv6PortGroupTable1Click"},
    {4, "IPv6PortAccessTable1", "Port Access Table", Shown, "IPv6PortAccessTable1Click"},
    {4, "IPv61", "Port Max. Group Table", Shown, "IPv61Click"},
    {4, "IPv6VLANGroupTable1", "VLAN Group Table", Shown, "IPv6VLANGroupTable1Click"},
    {4, "IPv6VLANAccessTable1", "VLAN Access Table", Shown, "IPv6VLANAccessTable1Click"},
    {4, "IPv6VLANMaxGroupTable1", "VLAN Max. Group Table", Shown, "IPv6VLANMaxGroupTable1Click"},
    {3, "MulticastFilter1", "VLAN Mode Table", Shown, "MulticastFilter1Click"},
};

const MenuEntry IPMulticastVLANReplicationItems[] = {
    {3, "GlobalSettings7", "Global Settings", Hidden, "GlobalSettings7Click"},
    {3, "InformationTable1", "Information Table", Shown, "InformationTable1Click"},
    {3, "ReplicationTable1", "Replication Table", Shown, "ReplicationTable1Click"},
    {3, "SourceTable1", "Source Table", Shown, "SourceTable1Click"},
    {3, "DestinationTable1", "Destination Table", Shown, "DestinationTable1Click"},
};

const MenuBranch Menu[] = {
    {"MulticastFilter2", MulticastFilterItems},
    {"IPMulticastVLANReplication1", IPMulticastVLANReplicationItems},
};

} // namespace
} // namespace multicast_filter_pages

PageGroup MulticastFilterPages() {
    using namespace multicast_filter_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
