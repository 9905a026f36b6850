#include "pages/layer3/Ospfv3Pages.h"

#include "catalogue/Catalogue.h"

namespace ospfv3_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef OSPFv3GlobalSettingsColumns[] = {
    {"1.3.6.1.2.1.191.1.1.1", "Router ID", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.1.2", "Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.2.1.191.1.1.3", "Version Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.1.4", "Area Border Router State", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.2.1.191.1.1.5", "AS Border Router State", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.2.1.191.1.1.8", "Originate New LSAS", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.1.9", "RX New LSAS", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.1.10", "External LSA Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.1.22", "Stub Router Support", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef OSPFv3AreaTableColumns[] = {
    {"1.3.6.1.2.1.191.1.2.1.1", "Area ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.2.1.2", "Import AS Extern", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.2.1.191.1.2.1.2")},
    {"1.3.6.1.2.1.191.1.2.1.3", "SPF Runs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.2.1.4", "Border Router Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.2.1.5", "AS Border Router Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.2.1.6", "Scope LSA Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.2.1.7", "Scope LSA Checksum", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.2.1.8", "Summary", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.191.1.2.1.8")},
    {"1.3.6.1.2.1.191.1.2.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.2.1.191.1.2.1.10", "Stub Metric", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef OSPFv3ASLSDBTableColumns[] = {
    {"1.3.6.1.2.1.191.1.3.1.1", "Type", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.3.1.2", "Router ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.3.1.3", "LS ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.3.1.4", "Sequence", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.3.1.5", "Age", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.3.1.6", "Checksum", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.3.1.8", "Type Known", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef OSPFv3AreaLSDBTableColumns[] = {
    {"1.3.6.1.2.1.191.1.4.1.1", "Area ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.4.1.2", "Type", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.4.1.3", "Router ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.4.1.4", "LS ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.4.1.5", "Sequence", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.4.1.6", "Age", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.4.1.7", "Checksum", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.4.1.9", "Type Known", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef OSPFv3LinkLSDBTableColumns[] = {
    {"1.3.6.1.2.1.191.1.5.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.5.1.3", "Type", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.5.1.4", "Router ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.5.1.5", "LS ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.5.1.6", "Sequence", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.5.1.7", "Age", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.5.1.8", "Checksum", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef OSPFv3InterfaceTableColumns[] = {
    {"1.3.6.1.2.1.191.1.7.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.7.1.2", "Instance ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.7.1.3", "Area ID", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.7.1.4", "Type", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.191.1.7.1.4")},
    {"1.3.6.1.2.1.191.1.7.1.5", "Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.2.1.191.1.7.1.6", "Router Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.7.1.7", "Transit Delay", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.7.1.8", "Retransmission Interval", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.7.1.9", "Hello Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.7.1.10", "Router Dead Interval", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.7.1.12", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.191.1.7.1.12")},
    {"1.3.6.1.2.1.191.1.7.1.13", "Designated Router", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.7.1.14", "Backup Designated Router", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.7.1.15", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.7.1.16", "Row Status", SYN_INTEGER, ACC_READONLY, &Lists.RowStatus},
    {"1.3.6.1.2.1.191.1.7.1.18", "Metric Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.7.1.19", "Link Scope LSA Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.7.1.20", "Link LSA Checksum", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef OSPFv3VirtualInterfaceTableColumns[] = {
    {"1.3.6.1.2.1.191.1.8.1.1", "Area ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.8.1.2", "Neighbor", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.8.1.3", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.8.1.4", "Instance  ID", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.8.1.5", "Transit Delay", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.8.1.6", "Retransmission Interval", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.8.1.7", "Hello Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.8.1.8", "Rtr Dead Interval", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.191.1.8.1.9", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.191.1.8.1.9")},
    {"1.3.6.1.2.1.191.1.8.1.10", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.8.1.11", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef OSPFv3NeighborTableColumns[] = {
    {"1.3.6.1.2.1.191.1.9.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.9.1.2", "Instance ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.9.1.3", "Router ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.9.1.6", "Options", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.9.1.7", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.9.1.8", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.191.1.9.1.8")},
    {"1.3.6.1.2.1.191.1.9.1.9", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.9.1.10", "Retransmission Queue Length", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.9.1.12", "Interface ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef OSPFv3VirtualNeighborTableColumns[] = {
    {"1.3.6.1.2.1.191.1.11.1.1", "Area", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.11.1.2", "Router ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.11.1.3", "Interface Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.11.1.7", "Options", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.11.1.8", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.191.1.11.1.8")},
    {"1.3.6.1.2.1.191.1.11.1.9", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.11.1.10", "Retransmission Queue Length", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.11.1.12", "Interface ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef OSPFv3AreaAggregateTableColumns[] = {
    {"1.3.6.1.2.1.191.1.12.1.1", "Area ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.12.1.2", "Area LSDB Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.2.1.191.1.12.1.2")},
    {"1.3.6.1.2.1.191.1.12.1.3", "Prefix Type", SYN_INTEGER, ACC_NOTACCESS, OptionListOf("1.3.6.1.2.1.191.1.12.1.3")},
    {"1.3.6.1.2.1.191.1.12.1.4", "Prefix", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.12.1.5", "Prefix Length", SYN_GUAGE, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.2.1.191.1.12.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.2.1.191.1.12.1.7", "Effect", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.191.1.12.1.7")},
    {nullptr},
};

const MxSNMPVarDef OSPFv3VirtualLinkLSDBTableColumns[] = {
    {"1.3.6.1.2.1.191.1.13.1.1", "Interface Area ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.13.1.2", "Interface Neighbor", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.13.1.3", "Type", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.13.1.4", "Router ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.13.1.5", "LSID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.191.1.13.1.6", "Sequence", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.13.1.7", "Age", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.13.1.8", "Checksum", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.13.1.9", "Advertisement", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.191.1.13.1.10", "Type Known", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "GlobalSettings11Click",
     .title = "OSPFv3 Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = OSPFv3GlobalSettingsColumns}},
    {.handler = "AreaTable1Click",
     .title = "OSPFv3 Area Table",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFv3AreaTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(8),
               .remove = Destroy(8)}},
    {.handler = "ASLSDBTable2Click",
     .title = "OSPFv3 AS-LSDB Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3ASLSDBTableColumns, .mode = MVT_FMV, .keys = 3},
     .height = To(Scaled(450))},
    {.handler = "AreaLSDBTable1Click",
     .title = "OSPFv3 Area LSDB Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3AreaLSDBTableColumns, .mode = MVT_FMV, .keys = 4},
     .height = To(Scaled(450))},
    {.handler = "LinkLSDBTable2Click",
     .title = "OSPFv3 Link LSDB Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3LinkLSDBTableColumns, .mode = MVT_FMV, .keys = 4},
     .height = To(Scaled(450))},
    {.handler = "InterfaceTable4Click",
     .title = "OSPFv3 Interface Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3InterfaceTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "VirtualInterfaceTable2Click",
     .title = "OSPFv3 Virtual Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFv3VirtualInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(10),
               .remove = Destroy(10)}},
    {.handler = "NeighborTable2Click",
     .title = "OSPFv3 Neighbor Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3NeighborTableColumns, .mode = MVT_FMV, .keys = 3},
     .height = To(Scaled(450))},
    {.handler = "VirtualNeighborTable1Click",
     .title = "OSPFv3 Virtual Neighbor Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3VirtualNeighborTableColumns, .mode = MVT_FMV, .keys = 2},
     .height = To(Scaled(450))},
    {.handler = "AreaAggregateTable1Click",
     .title = "OSPFv3 Area Aggregate Table",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFv3AreaAggregateTableColumns,
               .mode = MVT_UMV,
               .keys = 5,
               .add = CreateAndGo(5),
               .remove = Destroy(5)}},
    {.handler = "VirtualLinkLSDBTable2Click",
     .title = "OSPFv3 Virtual Link LSDB Table",
     .panel = {.kind = PanelKind::Table, .columns = OSPFv3VirtualLinkLSDBTableColumns, .mode = MVT_FMV, .keys = 5},
     .height = To(Scaled(450))},
};

const MenuEntry OSPFv3Menu[] = {
    {3, "GlobalSettings11", "Global Settings", Shown, "GlobalSettings11Click"},
    {3, "AreaTable1", "Area Table", Shown, "AreaTable1Click"},
    {3, "ASLSDBTable2", "AS-LSDB Table", Shown, "ASLSDBTable2Click"},
    {3, "AreaLSDBTable1", "Area LSDB Table", Shown, "AreaLSDBTable1Click"},
    {3, "LinkLSDBTable2", "Link LSDB Table", Shown, "LinkLSDBTable2Click"},
    {3, "InterfaceTable4", "Interface Table", Shown, "InterfaceTable4Click"},
    {3, "VirtualInterfaceTable2", "Virtual Interface Table", Shown, "VirtualInterfaceTable2Click"},
    {3, "NeighborTable2", "Neighbor Table", Shown, "NeighborTable2Click"},
    {3, "VirtualNeighborTable1", "Virtual Neighbor Table", Shown, "VirtualNeighborTable1Click"},
    {3, "AreaAggregateTable1", "Area Aggregate Table", Shown, "AreaAggregateTable1Click"},
    {3, "VirtualLinkLSDBTable2", "Virtual Link LSDB Table", Hidden, "VirtualLinkLSDBTable2Click"},
};

const MenuBranch Menu[] = {{"OSPFv31", OSPFv3Menu}};

} // namespace
} // namespace ospfv3_pages

PageGroup Ospfv3Pages() {
    using namespace ospfv3_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
