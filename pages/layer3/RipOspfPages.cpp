#include "pages/layer3/RipOspfPages.h"

#include "catalogue/Catalogue.h"
#include "gui/EditsPanel.h"

namespace rip_ospf_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef RIPTimeSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.17.1", "Update Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.17.2", "Timeout Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.17.3", "Garbage Collection Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef RIP2SettingsGlobalInformationColumns[] = {
    {"1.3.6.1.2.1.23.1.1", "Route Changes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.23.1.2", "Queries", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RIP2SettingsRoutingInformationColumns[] = {
    {"1.3.6.1.2.1.23.2.1.1", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.23.2.1.2", "Received Bad Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.23.2.1.3", "Received Bad Routes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.23.2.1.4", "Sent Updates", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.23.2.1.5", "Row Status", SYN_INTEGER, ACC_READONLY, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef RIP2SettingsRoutingConfigurationColumns[] = {
    {"1.3.6.1.2.1.23.3.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.23.3.1.2", "Domain", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.23.3.1.3")},
    {"1.3.6.1.2.1.23.3.1.4", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.23.3.1.5")},
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.23.3.1.6")},
    {"1.3.6.1.2.1.23.3.1.7", "IF Configuration Default Metric", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.23.3.1.8", "IF Configuration Status", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.2.1.23.3.1.8")},
    {"1.3.6.1.2.1.23.3.1.9", "Interface Source Address", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const RowTag RIP2SettingsRoutingConfigurationTags[] = {{7, TagWriteActive}};

const MxSNMPVarDef RIP2SettingsPeerTableColumns[] = {
    {"1.3.6.1.2.1.23.4.1.1", "Source IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.23.4.1.2", "Peer Domain Received Packets", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.23.4.1.3", "System Up Time of Last Update", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.23.4.1.4", "Version Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.23.4.1.5", "Received Bad Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.23.4.1.6", "Received Bad Routes", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const PanelEntry RIP2SettingsTabs[] = {
    {.caption = "Global Information", .kind = PanelKind::ScalarGroup, .columns = RIP2SettingsGlobalInformationColumns},
    {.caption = "Routing Information",
     .kind = PanelKind::Table,
     .columns = RIP2SettingsRoutingInformationColumns,
     .mode = MVT_FMV,
     .keys = 1},
    {.caption = "Routing Configuration",
     .kind = PanelKind::Table,
     .columns = RIP2SettingsRoutingConfigurationColumns,
     .mode = MVT_UMV,
     .keys = 1,
     .tags = RIP2SettingsRoutingConfigurationTags},
    {.caption = "Peer Table",
     .kind = PanelKind::Table,
     .columns = RIP2SettingsPeerTableColumns,
     .mode = MVT_FMV,
     .keys = 2},
};

const MxSNMPVarDef RIPngSettingsGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.83.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.83.2", "Method", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.4.1.64223.12.83.2")},
    {"1.3.6.1.4.1.64223.12.83.3", "Update Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.83.4", "Expire Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.83.5", "Garbage Collection Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef RIPngSettingsInterfaceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.83.6.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.83.6.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.83.6.1.3", "Metric", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const PanelEntry RIPngSettingsTabs[] = {
    {.caption = "Global Settings", .kind = PanelKind::ScalarGroup, .columns = RIPngSettingsGlobalSettingsColumns},
    {.caption = "Interface Table",
     .kind = PanelKind::Table,
     .columns = RIPngSettingsInterfaceTableColumns,
     .mode = MVT_UMV,
     .keys = 1},
};

const MxSNMPVarDef OSPFGlobalSettingsColumns[] = {
    {"1.3.6.1.2.1.14.1.1", "Router ID", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.2.1.14.1.2", "Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.2.1.14.1.3", "Version Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.4", "Area Border Router State", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.2.1.14.1.5", "Autonomous System Border Router State", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.2.1.14.1.6", "Extern LSA Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.7", "Extern LSA Checksum Sum", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.8", "ToS Support", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.2.1.14.1.9", "Originate New LSA", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.10", "RX New LSA", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.11", "Extern LSDB Limit", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.12", "Multicast Extensions", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.13", "Exit Overflow Interval", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.1.14", "Demand Extensions", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef OSPFAreaSettingsAreaTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.1", "ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.2", "Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.10.1.2")},
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.3", "Summary State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.10.1.3")},
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.4", "Metric", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.5", "Translate State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.10.1.5")},
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef OSPFAreaSettingsStubAreaTableColumns[] = {
    {"1.3.6.1.2.1.14.3.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.3.1.2", "ToS", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.3.1.3", "Metric", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.14.3.1.4", "State", SYN_INTEGER, ACC_READONLY, &Lists.RowStatus},
    {"1.3.6.1.2.1.14.3.1.5", "Type", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.14.3.1.5")},
    {nullptr},
};

const MxSNMPVarDef OSPFAreaSettingsAreaAggregateTableColumns[] = {
    {"1.3.6.1.2.1.14.14.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.14.1.2", "LSDB Type", SYN_INTEGER, ACC_NOTACCESS, OptionListOf("1.3.6.1.2.1.14.14.1.2")},
    {"1.3.6.1.2.1.14.14.1.3", "Net", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.14.1.4", "Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.14.14.1.5", "State", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.2.1.14.14.1.6", "Effect", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.2.1.14.14.1.6")},
    {nullptr},
};

const PanelEntry OSPFAreaSettingsTabs[] = {
    {.caption = "Area Table",
     .kind = PanelKind::Table,
     .columns = OSPFAreaSettingsAreaTableColumns,
     .mode = MVT_UMV,
     .keys = 1,
     .add = CreateAndGo(5),
     .remove = Destroy(5)},
    {.caption = "Stub Area Table",
     .kind = PanelKind::Table,
     .columns = OSPFAreaSettingsStubAreaTableColumns,
     .mode = MVT_UMV,
     .keys = 2},
    {.caption = "Area Aggregate Table",
     .kind = PanelKind::Table,
     .columns = OSPFAreaSettingsAreaAggregateTableColumns,
     .mode = MVT_UMV,
     .keys = 4,
     .add = CreateAndGo(4),
     .remove = Destroy(4)},
};

const MxSNMPVarDef OSPFLinkStateDatabaseInformationMessageColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.2", "Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.13.1.1.2")},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.3", "Link State ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.4", "Router ID", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.5", "Metric", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.6", "Sequence No", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.7", "Age", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.8", "Checksum", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef OSPFLinkStateDatabaseInformationExtendedMessageColumns[] = {
    {"1.3.6.1.2.1.14.12.1.1", "LSDB Type", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.12.1.2", "Link State ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.12.1.3", "Router ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.12.1.4", "Sequence Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.12.1.5", "Age", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.12.1.6", "Checksum", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.12.1.7", "Advertisement", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const PanelEntry OSPFLinkStateDatabaseInformationTabs[] = {
    {.caption = "Message",
     .kind = PanelKind::Table,
     .columns = OSPFLinkStateDatabaseInformationMessageColumns,
     .mode = MVT_FMV,
     .keys = 4},
    {.caption = "Extended Message",
     .kind = PanelKind::Table,
     .columns = OSPFLinkStateDatabaseInformationExtendedMessageColumns,
     .mode = MVT_FMV,
     .keys = 3},
};

const MxSNMPVarDef OSPFNeighborInformationTableNeighborTableColumns[] = {
    {"1.3.6.1.2.1.14.10.1.1", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.2", "Address Less Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.3", "Neighbor Router ID", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.4", "Options", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.5", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.6", "Relationship State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.14.10.1.6")},
    {"1.3.6.1.2.1.14.10.1.7", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.8", "Retransmission Queue Length", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.14.10.1.9", "Status", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.14.10.1.9")},
    {"1.3.6.1.2.1.14.10.1.10", "Permanence", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.14.10.1.10")},
    {"1.3.6.1.2.1.14.10.1.11", "Hello Suppressed", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef OSPFNeighborInformationTableVirtualNeighborTableColumns[] = {
    {"1.3.6.1.2.1.14.11.1.1", "Transit Area ID", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.14.11.1.2", "Neighbor Router ID", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.14.11.1.3", "Vitural Neighbor IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.14.11.1.4", "Options", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.14.11.1.5", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.14.11.1.5")},
    {"1.3.6.1.2.1.14.11.1.6", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.14.11.1.7", "Retranmission Queue Length", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.14.11.1.8", "Hello Suppressed", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.14.11.1.8")},
    {nullptr},
};

const PanelEntry OSPFNeighborInformationTableTabs[] = {
    {.caption = "Neighbor Table",
     .kind = PanelKind::Table,
     .columns = OSPFNeighborInformationTableNeighborTableColumns,
     .mode = MVT_FMV,
     .keys = 2},
    {.caption = "Virtual Neighbor Table",
     .kind = PanelKind::Table,
     .columns = OSPFNeighborInformationTableVirtualNeighborTableColumns,
     .mode = MVT_FMV,
     .keys = 2},
};

const MxSNMPVarDef OSPFInterfaceTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.2", "Address Less IF", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.3", "Area ID", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.4", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.8.1.4")},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.5", "Administration State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.6", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.7", "Transit Delay", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.8", "Retransmit Interval", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.9", "Hello Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.10", "Dead Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.11", "Poll Interval", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.12", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.8.1.12")},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.13", "Designated Router", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.14", "Backup Designated Router", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.15", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.16", "Multicast Forwarding", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.8.1.16")},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.17", "Demand", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.18", "Authentication Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.19", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.20", "Authentication Key ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.21", "Passive Mode", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.23", "Metric", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat OSPFInterfaceTableFormats[] = {
    {5, "%i{n0x255l3}"},
    {8, "%i{n1x65535l5}"},
    {9, "%i{n1x65535l5}"},
    {10, "%i{n1x65535l5}"},
};

const MxSNMPVarDef OSPFVirtualInterfaceTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.2", "Neighbor", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.3", "Transit Delay", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.4", "Retransmit Interval", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.5", "Hello Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.6", "Retransmit Dead Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.7", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.7.1.7")},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.8", "Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.9", "Authentication Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.10", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.11", "Authentication Key ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.12", "Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

// The two key rows are checked as addresses, not as plain texts of 16
// characters, with which "1.2.3.999" would create the area 1.2.3.231.
const ColumnFormat OSPFVirtualInterfaceTableFormats[] = {
    {0, "%s{I}"},         {1, "%s{I}"},          {2, "%i{n0x3600l4}"},
    {3, "%i{n0x3600l4}"}, {4, "%i{n1x65535l5}"}, {5, "%i{n0x2147483647l10}"},
    {9, "%s{l256}"},      {10, "%i{n0x255l3}"},
};

const MxSNMPVarDef OSPFHostTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.6.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.6.1.2", "ToS", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.6.1.3", "Metric", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.6.1.4", "Area ID", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.6.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef OSPFInterfaceMetricTableColumns[] = {
    {"1.3.6.1.2.1.14.8.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.8.1.2", "Address Less Interface", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.8.1.3", "Type of Service", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.14.8.1.4", "Metric Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.14.8.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef OSPFECMPInformationColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.15.1", "IP Destination", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.15.2", "IP Source", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.15.3", "CRC Low", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.15.4", "CRC High", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.15.5", "TCP or UDP Port", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.15.6", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "RIPTimeSettings1Click",
     .title = "RIP Time Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = RIPTimeSettingsColumns}},
    {.handler = "RIP2RFC17241Click",
     .title = "RIP2 Settings",
     .tabs = RIP2SettingsTabs,
     .height = To(Fixed(600)),
     .width = To(Fixed(600)),
     .sizesBeforeTabs = true},
    {.handler = "RIPng1Click", .title = "RIPng Settings", .tabs = RIPngSettingsTabs, .height = To(Fixed(250))},
    {.handler = "OSPFGeneral1Click",
     .title = "OSPF Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = OSPFGlobalSettingsColumns},
     .timeout = 600},
    {.handler = "OSPFGeneral2Click",
     .title = "OSPF Area Settings",
     .tabs = OSPFAreaSettingsTabs,
     .height = To(Fixed(450))},
    {.handler = "LsdbInformation1Click",
     .title = "OSPF Link State Database Information",
     .tabs = OSPFLinkStateDatabaseInformationTabs,
     .height = To(Fixed(400)),
     .width = To(Fixed(600))},
    {.handler = "NeighborInformation1Click",
     .title = "OSPF Neighbor Information Table",
     .tabs = OSPFNeighborInformationTableTabs},
    {.handler = "InterfaceTable1Click",
     .title = "OSPF Interface Table",
     .separator = ":",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .formats = OSPFInterfaceTableFormats},
     .height = Minus(Scaled(50))},
    {.handler = "VirtualInterfaceTable1Click",
     .title = "OSPF Virtual Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFVirtualInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(11),
               .remove = Destroy(11),
               .formats = OSPFVirtualInterfaceTableFormats}},
    {.handler = "HostTable1Click",
     .title = "OSPF Host Table",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFHostTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4)}},
    {.handler = "MetricTable1Click",
     .title = "OSPF Interface Metric Table",
     .panel = {.kind = PanelKind::Table,
               .columns = OSPFInterfaceMetricTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(4),
               .remove = Destroy(4)}},
    {.handler = "OSPFECMPManagement1Click",
     .title = "OSPF ECMP Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = OSPFECMPInformationColumns}},
};

const MenuEntry OSPFMenu[] = {
    {3, "OSPFGeneral1", "Global Settings", Shown, "OSPFGeneral1Click"},
    {3, "OSPFGeneral2", "Area Settings", Shown, "OSPFGeneral2Click"},
    {3, "LsdbInformation1", "Link State Database Information", Shown, "LsdbInformation1Click"},
    {3, "NeighborInformation1", "Neighbor Information", Shown, "NeighborInformation1Click"},
    {3, "InterfaceTable1", "Interface Table", Shown, "InterfaceTable1Click"},
    {3, "VirtualInterfaceTable1", "Virtual Interface Table", Shown, "VirtualInterfaceTable1Click"},
    {3, "HostTable1", "Host Table", Shown, "HostTable1Click"},
    {3, "MetricTable1", "Interface Metric Table", Hidden, "MetricTable1Click"},
};

const MenuBranch Menu[] = {{"OSPF1", OSPFMenu}};

} // namespace
} // namespace rip_ospf_pages

PageGroup RipOspfPages() {
    using namespace rip_ospf_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
