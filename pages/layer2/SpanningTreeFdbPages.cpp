#include "pages/layer2/SpanningTreeFdbPages.h"

#include <exception>

#include "catalogue/Catalogue.h"
#include "gui/MainServices.h"

namespace spanning_tree_fdb_pages {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef STPConfigurationIdentificationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.2.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.2", "Revision Level", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef STPPortMSTPTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.2.5.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.2", "Instance ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.3", "Designated Bridge", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.4", "Internal Path Cost", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.5", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.6", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.5.1.6")},
    {"1.3.6.1.4.1.64223.12.15.2.5.1.7", "Role", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.5.1.7")},
    {nullptr},
};

const MxSNMPVarDef SpanningTreePortTableColumns[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.3", "Status        ", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.17.2.15.1.3")},
    {"1.3.6.1.2.1.17.2.15.1.4", "State  ", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Ieee8021DInformationSettingsColumns[] = {
    {"1.3.6.1.2.1.17.1.2", "Number of Ports", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.2", "Aging Time (10-1000000)", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat Ieee8021DInformationSettingsFormats[] = {{2, "%i{n10x1000000l7}"}};

const MxSNMPVarDef Ieee8021DTransparentBridgeForwdingTableColumns[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.3.1.3", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.17.4.3.1.3")},
    {nullptr},
};

const MxSNMPVarDef LinkAggregationBasicInformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.1", "Max. Supported Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.2", "Current Number Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.4", "Algorithm", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.9.4")},
    {nullptr},
};

const MxSNMPVarDef LinkAggregationPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.5.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.5.1.2", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.9.5.1.2")},
    {nullptr},
};

const MxSNMPVarDef StaticFDBTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.70.1.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.70.1.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.70.1.1.1.3", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.70.1.1.1.4", "Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.70.1.1.1.4")},
    {"1.3.6.1.4.1.64223.12.70.1.1.1.5", "Port Number", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.70.1.1.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef FDBSecurityTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.3", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.4", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.1.2.11.4.1.4")},
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.5", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.1.2.11.4.1.5")},
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.6", "Security Module", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.1.2.11.4.1.6")},
    {nullptr},
};

const MxSNMPVarDef ClearFDBSettingsClearAllFDBColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.OtherStart},
    {nullptr},
};

const MxSNMPVarDef ClearFDBSettingsClearByPortColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.11.2.1.2", "Action", SYN_INTEGER, ACC_READWRITE, &Conventions.OtherStart},
    {nullptr},
};

const MxSNMPVarDef ClearFDBSettingsClearByVLANIDColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.11.3.1.2", "Action", SYN_INTEGER, ACC_READWRITE, &Conventions.OtherStart},
    {nullptr},
};

const PanelEntry ClearFDBSettingsTabs[] = {
    {.caption = "Clear All FDB", .kind = PanelKind::ScalarGroup, .columns = ClearFDBSettingsClearAllFDBColumns},
    {.caption = "Clear By Port",
     .kind = PanelKind::Table,
     .columns = ClearFDBSettingsClearByPortColumns,
     .mode = MVT_UMV,
     .keys = 1},
    {.caption = "Clear By VLAN ID",
     .kind = PanelKind::Table,
     .columns = ClearFDBSettingsClearByVLANIDColumns,
     .mode = MVT_UMV,
     .keys = 1},
};

const MxSNMPVarDef Ieee8023adAggregatorTableColumns[] = {
    {"1.2.840.802.10006.300.43.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.2.840.802.10006.300.43.1.1.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.3", "Actor System Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.4", "Actor System ID", SYN_MACADDRESS, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.5", "Aggregate Or Individual", SYN_INTEGER, ACC_READONLY,
     &Conventions.TruthValue},
    {"1.2.840.802.10006.300.43.1.1.1.1.6", "Actor Admin value Key", SYN_INTEGER, ACC_READWRITE},
    {"1.2.840.802.10006.300.43.1.1.1.1.7", "Actor Operational Value Key", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.8", "Partner System ID", SYN_MACADDRESS, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.9", "Partner System Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.10", "Partner Operational Value Key", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.1.1.1.11", "Collector Max Delay", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Ieee8023adAggregatorPortListTableColumns[] = {
    {"1.2.840.802.10006.300.43.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.2.840.802.10006.300.43.1.1.2.1.1", "Ports                ", SYN_BITSTR, ACC_READONLY},
    {nullptr},
};

// The spanning tree port table's command reads the switch's spanning-tree
// version again first; a read that fails is reported on the main window's
// status bar and the page opens all the same.
void ReadStpVersionAgain(MainServices& main) {
    try {
        main.ReadStpVersion();
    } catch (const std::exception& error) {
        main.ShowMainStatus(error.what());
    }
}

const GenericPageEntry GenericPages[] = {
    {.handler = "ConfigurationIdentification1Click",
     .title = "STP Configuration Identification Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = STPConfigurationIdentificationSettingsColumns},
     .height = Plus(Scaled(20))},
    {.handler = "PortMSTPInformation1Click",
     .title = "STP Port MSTP Table",
     .panel = {.kind = PanelKind::Table, .columns = STPPortMSTPTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "PortTableClick",
     .title = "Spanning Tree Port Table",
     .panel = {.kind = PanelKind::Table, .columns = SpanningTreePortTableColumns, .mode = MVT_FMV, .keys = 1},
     .beforePage = ReadStpVersionAgain},
    {.handler = "Information1Click",
     .title = "802.1D Information Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = Ieee8021DInformationSettingsColumns,
               .formats = Ieee8021DInformationSettingsFormats}},
    {.handler = "ForwardingTable1Click",
     .title = "802.1D Transparent Bridge Forwding Table",
     .panel = {.kind = PanelKind::Table,
               .columns = Ieee8021DTransparentBridgeForwdingTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .stop = StopButton::ShownWithoutArranging},
     .height = To(Scaled(450))},
    {.handler = "TrunkBasicInformation1Click",
     .title = "Link Aggregation Basic Information Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = LinkAggregationBasicInformationSettingsColumns}},
    {.handler = "LACPPortTable1Click",
     .title = "Link Aggregation Port Table",
     .panel = {.kind = PanelKind::Table, .columns = LinkAggregationPortTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "StaticFDB1Click",
     .title = "Static FDB Table",
     .panel = {.kind = PanelKind::Table,
               .columns = StaticFDBTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(5),
               .remove = Destroy(5)}},
    {.handler = "FDBSecurity1Click",
     .title = "FDB Security Table",
     .panel = {.kind = PanelKind::Table, .columns = FDBSecurityTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "ClearFDBSettings1Click",
     .title = "Clear FDB Settings",
     .tabs = ClearFDBSettingsTabs,
     .height = To(Fixed(300)),
     .width = To(Fixed(500))},
    {.handler = "AgentFDBClearAllState1Click",
     .title = "Clear All FDB",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = ClearFDBSettingsClearAllFDBColumns}},
    {.handler = "ClearFDBbyPort1Click",
     .title = "Clear FDB By Port",
     .panel = {.kind = PanelKind::Table, .columns = ClearFDBSettingsClearByPortColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "ClearFDBByVLAN1Click",
     .title = "Clear FDB By VLAN ID",
     .panel = {.kind = PanelKind::Table, .columns = ClearFDBSettingsClearByVLANIDColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "AggregatorTable1Click",
     .title = "802.3ad Aggregator Table",
     .panel = {.kind = PanelKind::Table, .columns = Ieee8023adAggregatorTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "AggregatorPortList1Click",
     .title = "802.3ad Aggregator Port List Table",
     .panel = {.kind = PanelKind::Table,
               .columns = Ieee8023adAggregatorPortListTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
};

const MenuEntry SpanningTreeSTPItems[] = {
    {3, "SpanningTreeAlgorithm1", "Global Settings", Shown, "SpanningTreeAlgorithm1Click"},
    {3, "Information2", "Informationl Settings", Shown, "Information2Click"},
    {3, "ConfigurationIdentification1", "Configuration Identification Settings", Shown,
     "ConfigurationIdentification1Click"},
    {3, "InstanceInformation1", "Instance Control Table", Shown, "InstanceInformation1Click"},
    {3, "PortStateInformation1", "Port State Table", Shown, "PortStateInformation1Click"},
    {3, "PortMSTPInformation1", "Port MSTP Table", Shown, "PortMSTPInformation1Click"},
    {3, "PortTable", "STP Port Table", Hidden, "PortTableClick"},
    {3, "N8021D1", "802.1D", Shown, nullptr},
    {4, "Information1", "Information Settings", Shown, "Information1Click"},
    {4, "PortTable1", "Port Table", Hidden, "PortTable1Click"},
    {4, "ForwardingTable1", "Transparent Bridge Forwding Table", Shown, "ForwardingTable1Click"},
    {4, "StaticTable1", "Static Table", Hidden, "StaticTable1Click"},
    {4, "PortCounters1", "Transparent Bridge Port Information Table", Shown, "PortCounters1Click"},
};

const MenuEntry LinkAggregationItems[] = {
    {3, "TrunkBasicInformation1", "Basic Information Settings", Shown, "TrunkBasicInformation1Click"},
    {3, "PortTrunk2", "Trunk Port Table", Shown, "PortTrunk2Click"},
    {3, "LACPPortTable1", "Port Table", Shown, "LACPPortTable1Click"},
};

const MenuEntry FDBItems[] = {
    {3, "StaticFDB1", "Static FDB Table", Shown, "StaticFDB1Click"},
    {3, "FDBSecurity1", "Security Table", Shown, "FDBSecurity1Click"},
    {3, "ClearFDBSettings1", "Clear FDB Settings", Shown, "ClearFDBSettings1Click"},
    {3, "ClearFDB1", "Clear FDB", Shown, nullptr},
    {4, "AgentFDBClearAllState1", "Clear All FDB", Shown, "AgentFDBClearAllState1Click"},
    {4, "ClearFDBbyPort1", "Clear FDB By Port", Shown, "ClearFDBbyPort1Click"},
    {4, "ClearFDBByVLAN1", "Clear FDB By VLAN ID", Shown, "ClearFDBByVLAN1Click"},
};

const MenuEntry Ieee8023adItems[] = {
    {3, "AggregatorTable1", "Aggregator Table", Shown, "AggregatorTable1Click"},
    {3, "AggregatorPortList1", "Ports List Table", Shown, "AggregatorPortList1Click"},
    {3, "AggreatorPortTable1", "Ports Table", Shown, "AggreatorPortTable1Click"},
};

const MenuBranch Menu[] = {
    {"SpanningTree1", SpanningTreeSTPItems},
    {"LinkAggregation1", LinkAggregationItems},
    {"FDB1", FDBItems},
    {"N8023ad1", Ieee8023adItems},
};

} // namespace
} // namespace spanning_tree_fdb_pages

PageGroup SpanningTreeFdbPages() {
    using namespace spanning_tree_fdb_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
