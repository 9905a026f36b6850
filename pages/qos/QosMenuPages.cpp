#include "pages/qos/QosMenuPages.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"

namespace qos_menu_pages {
namespace {

const catalogue::ConventionLists& Shared = catalogue::Enums().Conventions;

const MxSNMPVarDef QoSHOLPreventionSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.4.6", "State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef QoSBandwidthControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.1.1.2", "RX Rate", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.61.3.1.1.3", "TX Rate", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.61.3.1.1.4", "Radius RX Rate", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.61.3.1.1.5", "Radius TX Rate", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef N8021pDefaultUserPrioritiesPortTableColumns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Port Number Traffic Classes", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RegeneratedUserPrioritiesTableColumns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef N8021pUserPrioritiesToTrafficClassTableColumns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Mapped Traffic Class", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PortOutboundAccessPrioritiesColumns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Port Outbound Access Priority", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef HighCapacityPortTableColumns[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC Port In Frames", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Port Out Frames", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC Port In Discards", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef HighCapacityPortOverflowTableColumns[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef QoS8021pDefaultPriorityTableColumns[] = {
    {" ", "Base Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.3.1.1", "Priority", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef QoS8021pUserPriorityTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.10.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.10.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.10.1.3", "Class ID", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef QoSDSCPTrustPortControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.7.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.7.1.1.2", "Control State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef QoSDSCPMapGlobalControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.8.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.8.1.1.2", "DSCP Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.8.1.1.3", "802.1p Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.61.3.8.1.1.4", "New DSCP", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef QoSScheduleProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.10.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.10.1.2", "Queue ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.10.1.3", "Mechanism", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.61.3.10.1.3")},
    {"1.3.6.1.4.1.64223.12.61.3.10.1.4", "Weight", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef QoSSchedulingTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.2.1.2", "Class ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.2.1.3", "Weight", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.61.3.2.1.4", "Mechanism", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.61.3.2.1.4")},
    {"1.3.6.1.4.1.64223.12.61.3.2.1.5", "Mechanism Effective ", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.61.3.2.1.5")},
    {nullptr},
};

const MxSNMPVarDef QoSGroupTableColumns[] = {
    {" ", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.11.1.1", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef SREDGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.51.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef SREDDropCounterTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.51.2.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.2.1.1.2", "Low Drop Counter", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.51.2.1.1.3", "High Drop Counter", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SREDControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.51.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.2", "Class Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.3", "Threshold Low", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.4", "Threshold High", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.5", "DropRate Low", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.6", "DropRate High", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.51.3.1.1.7", "DropGreen State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef N8021pMapSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.51.3.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.2.1.2", "Priority Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.2.1.3", "Color", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.51.3.2.1.3")},
    {nullptr},
};

const MxSNMPVarDef DSCPTrustedPortControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.51.3.3.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.3.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef SREDDSCPMapControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.51.3.4.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.2", "DSCP Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.3", "802.1p Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.4", "New DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.5", "Color", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.51.3.4.1.5")},
    {nullptr},
};

const ColumnFormat QoSBandwidthControlTableFormats[] = {
    {1, "%i{Z}", IsZeroOr64To10240000Edit},
    {2, "%i{Z}", IsZeroOr64To10240000Edit},
};

const ColumnFormat QoSSchedulingTableFormats[] = {
    {2, "%i{n0x127l3}"},
};

const ColumnFormat SREDControlTableFormats[] = {
    {2, "%i{n0x100l3}"},
    {3, "%i{n0x100l3}"},
    {4, "%i{n1x8}"},
    {5, "%i{n1x8}"},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "QOSControl1Click",
     .title = "QoS HOL Prevention Settings",
     .panel = {.columns = QoSHOLPreventionSettingsColumns},
     .height = Plus(Scaled(20))},
    {.handler = "BandwidthControlTable1Click",
     .title = "QoS Bandwidth Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QoSBandwidthControlTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .formats = QoSBandwidthControlTableFormats}},
    {.handler = "DefaultUserPrioritiesofEachPort1Click",
     .title = "802.1p Default User Priorities Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = N8021pDefaultUserPrioritiesPortTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .stop = StopButton::ShownWithoutArranging},
     .height = To(Scaled(450))},
    {.handler = "RegeneratedUserPriorities1Click",
     .title = "Regenerated User Priorities Table",
     .panel = {.kind = PanelKind::Table, .columns = RegeneratedUserPrioritiesTableColumns, .mode = MVT_FMV, .keys = 2},
     .height = To(Scaled(450))},
    {.handler = "UserPrioritiesToTrafficClass1Click",
     .title = "802.1p User Priorities To Traffic Class Table",
     .panel = {.kind = PanelKind::Table,
               .columns = N8021pUserPrioritiesToTrafficClassTableColumns,
               .mode = MVT_FMV,
               .keys = 2,
               .stop = StopButton::ShownWithoutArranging},
     .height = To(Scaled(450))},
    {.handler = "PortOutboundAccessPriorities1Click",
     .title = "Port Outbound Access Priorities",
     .panel = {.kind = PanelKind::Table, .columns = PortOutboundAccessPrioritiesColumns, .mode = MVT_FMV, .keys = 2},
     .height = To(Scaled(450))},
    {.handler = "PortTable2Click",
     .title = "High Capacity Port Table",
     .panel = {.kind = PanelKind::Table, .columns = HighCapacityPortTableColumns, .mode = MVT_FMV}},
    {.handler = "PortOverFlow1Click",
     .title = "High Capacity Port Overflow Table",
     .panel = {.kind = PanelKind::Table, .columns = HighCapacityPortOverflowTableColumns, .mode = MVT_FMV}},
    {.handler = "N8021pDefaultPriorityTable1Click",
     .title = "QoS 802.1p Default Priority Table",
     .panel = {.kind = PanelKind::Table, .columns = QoS8021pDefaultPriorityTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "N8021pUserPriorityTable1Click",
     .title = "QoS 802.1p User Priority Table",
     .panel = {.kind = PanelKind::Table, .columns = QoS8021pUserPriorityTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "DSCPTrustPortControlTable2Click",
     .title = "QoS DSCP Trust Port Control Table",
     .panel = {.kind = PanelKind::Table, .columns = QoSDSCPTrustPortControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "DSCPMapGlobalControlTable1Click",
     .title = "QoS DSCP Map Global Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QoSDSCPMapGlobalControlTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .stop = StopButton::ShownWithoutArranging}},
    {.handler = "ScheduleProfileTable1Click",
     .title = "QoS Schedule Profile Table",
     .panel = {.kind = PanelKind::Table, .columns = QoSScheduleProfileTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "SchedulingTable1Click",
     .title = "QoS Scheduling Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QoSSchedulingTableColumns,
               .mode = MVT_FMV,
               .keys = 2,
               .formats = QoSSchedulingTableFormats}},
    {.handler = "ScheduleGroupTable1Click",
     .title = "QoS Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QoSGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .stop = StopButton::ShownWithoutArranging}},
    {.handler = "SREDState2Click", .title = "SRED Global Settings", .panel = {.columns = SREDGlobalSettingsColumns}},
    {.handler = "SREDDropCounterTable2Click",
     .title = "SRED Drop Counter Table",
     .panel = {.kind = PanelKind::Table, .columns = SREDDropCounterTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "SREDControlTable2Click",
     .title = "SRED Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SREDControlTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .formats = SREDControlTableFormats},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "N8021pMapColorControlTable1Click",
     .title = "802.1p Map Settings",
     .panel = {.kind = PanelKind::Table, .columns = N8021pMapSettingsColumns, .mode = MVT_UMV, .keys = 2},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "SREDColorMapControlTable1Click",
     .title = "DSCP Trusted Port Control Table",
     .panel = {.kind = PanelKind::Table, .columns = DSCPTrustedPortControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "DSCPMapControlTable2Click",
     .title = "SRED DSCP Map Control Table",
     .panel = {.kind = PanelKind::Table, .columns = SREDDSCPMapControlTableColumns, .mode = MVT_UMV, .keys = 2},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
};

const MenuEntry BandwidthControl1Items[] = {
    {3, "BandwidthControlTable1", "Configuration Table", Shown, "BandwidthControlTable1Click"},
    {3, "CoSBandwidthControlSettings1", "Queue Bandwidth Control Table", Shown, "CoSBandwidthControlSettings1Click"},
};

const MenuEntry N8021p1Items[] = {
    {3, "BasicConfigure2", "Basic Information", Shown, "BasicConfigure2Click"},
    {3, "PriorityInformation1", "Priority Information", Shown, nullptr},
    {4, "DefaultUserPrioritiesofEachPort1", "802.1p Default User Priorities Port Table", Shown,
     "DefaultUserPrioritiesofEachPort1Click"},
    {4, "RegeneratedUserPriorities1", "Regenerated User Priorities Table", Shown, "RegeneratedUserPriorities1Click"},
    {4, "UserPrioritiesToTrafficClass1", "User Priorities To Traffic Class Table", Shown,
     "UserPrioritiesToTrafficClass1Click"},
    {4, "PortOutboundAccessPriorities1", "Port Outbound Access Priorities", Hidden,
     "PortOutboundAccessPriorities1Click"},
    {3, "GVRP1", "GARP Timer Table", Shown, "GVRP1Click"},
    {3, "PortCapbility1", "Port Capability", Shown, "PortCapbility1Click"},
    {3, "HighCapacity1", "High Capacity", Hidden, nullptr},
    {4, "PortTable2", "Port Table", Hidden, "PortTable2Click"},
    {4, "PortOverFlow1", "Port Overflow", Hidden, "PortOverFlow1Click"},
    {3, "N8021pDefaultPriorityTable1", "802.1p Default Priority Table", Shown, "N8021pDefaultPriorityTable1Click"},
    {3, "N8021pUserPriorityTable1", "802.1p User Priority Table", Hidden, "N8021pUserPriorityTable1Click"},
    {3, "ColorMapGlobalControlTable1", "Color Map Global Control Table", Hidden, nullptr},
};

const MenuEntry DSCP1Items[] = {
    {3, "DSCPTrustPortControlTable2", "Trust Port Control Table", Shown, "DSCPTrustPortControlTable2Click"},
    {3, "DSCPMapGlobalControlTable1", "Map Global Control Table", Shown, "DSCPMapGlobalControlTable1Click"},
};

const MenuEntry ScheduleSettings1Items[] = {
    {3, "ScheduleProfileTable1", "Profile Table", Hidden, "ScheduleProfileTable1Click"},
    {3, "SchedulingTable1", "Scheduling Table", Shown, "SchedulingTable1Click"},
    {3, "ScheduleGroupTable1", "Group Table", Hidden, "ScheduleGroupTable1Click"},
};

const MenuEntry SRED2Items[] = {
    {3, "SREDState2", "Global Settings", Shown, "SREDState2Click"},
    {3, "SREDDropCounterTable2", "Drop Counter Table", Shown, "SREDDropCounterTable2Click"},
    {3, "SREDControlTable2", "Control Table", Shown, "SREDControlTable2Click"},
    {3, "N3", "-", Shown, nullptr},
    {3, "N8021pMapColorControlTable1", "802.1p Map Settings", Shown, "N8021pMapColorControlTable1Click"},
    {3, "SREDColorMapControlTable1", "Trusted Port Control Table", Shown, "SREDColorMapControlTable1Click"},
    {3, "DSCPMapControlTable2", "DSCP Map Control Table", Shown, "DSCPMapControlTable2Click"},
};

const MenuBranch Menu[] = {
    {"BandwidthControl1", BandwidthControl1Items}, {"N8021p1", N8021p1Items}, {"DSCP1", DSCP1Items},
    {"ScheduleSettings1", ScheduleSettings1Items}, {"SRED2", SRED2Items},
};

} // namespace
} // namespace qos_menu_pages

PageGroup QosMenuPages() {
    using namespace qos_menu_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
