#include "pages/layer3/PimPages.h"

#include "catalogue/Catalogue.h"

namespace pim_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef PIMGlobalStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.1.1", "Global State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.52.1.1")},
    {nullptr},
};

const MxSNMPVarDef PIMMulticastRouteSettingsMulticastRouteTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.7.1.1", "Group", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.2", "Source", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.3", "Source Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.4", "Upstream Assert Timer", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.5", "Assert Metric", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.6", "Assert Metric Pref", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.7", "Assert RPTBit", SYN_INTEGER, ACC_READONLY, &Lists.TruthValue},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.8", "Flags", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.7.1.9", "Type", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PIMMulticastRouteSettingsRPSetTableColumns[] = {
    {"1.3.6.1.3.61.1.1.6.1.6", "Component", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.3.61.1.1.6.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.61.1.1.6.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.61.1.1.6.1.3", "Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.61.1.1.6.1.4", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.3.61.1.1.6.1.5", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PIMMulticastRouteSettingsCandidateRPTableColumns[] = {
    {"1.3.6.1.3.61.1.1.11.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.61.1.1.11.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.3.61.1.1.11.1.3", "Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.3.61.1.1.11.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const PanelEntry PIMMulticastRouteSettingsTabs[] = {
    {.caption = "Multicast Route Table",
     .kind = PanelKind::Table,
     .columns = PIMMulticastRouteSettingsMulticastRouteTableColumns,
     .mode = MVT_FMV,
     .keys = 3},
    {.caption = "RP Set Table",
     .kind = PanelKind::Table,
     .columns = PIMMulticastRouteSettingsRPSetTableColumns,
     .mode = MVT_FMV,
     .keys = 4},
    {.caption = "Candidate RP Table",
     .kind = PanelKind::Table,
     .columns = PIMMulticastRouteSettingsCandidateRPTableColumns,
     .mode = MVT_FMV,
     .keys = 2},
};

const MxSNMPVarDef PIMCBSRInformationManagementColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.1.1", "Boot Strap Period", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.3.1.2", "Hash Mask Length", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PIMCBSRTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.1.3.1.1", "Interface", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.1.3.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.1.3.1.3", "Subnet Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.1.3.1.4", "Priority", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PIMCandidateRPManagementColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.2.1", "Hold Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.3.2.2", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.3.2.3", " Wildcard Prefix-Cnt", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PIMCandidateRPTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.2.4.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.2.4.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.2.4.1.3", "Interface Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.3.2.4.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef PIMSPTSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.4.3", "Last Hop SPT Switch over", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.52.3.4.3")},
    {nullptr},
};

const MxSNMPVarDef PIMRegisterChecksumIncludingDataInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.5.1.1", "RP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.5.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef PIMInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.2.3.1.1", "Interface", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.2", "Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.3", "Net Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.4", "Designated Router", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.5", "Hello Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.6", "Join Prune Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.7", "DR Priority", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.8", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.52.2.3.1.8")},
    {"1.3.6.1.4.1.64223.12.52.2.3.1.9", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PIMRPBootStrapRouterInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.8.1", "Router Address", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PIMStaticRPTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.6.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.6.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.6.1.3", "Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.6.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef PIMNeighborTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.3.1.1", "Neighbor Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.3.1.2", "Interface Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.52.3.3.1.3", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PIMSMRPSetTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.3.8.2.1.1", "Component", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.8.2.1.2", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.8.2.1.3", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.8.2.1.4", "Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.3.8.2.1.5", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.52.3.8.2.1.5")},
    {nullptr},
};

const MxSNMPVarDef PIMSSMGlobalStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.4.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PIMSSMRangeTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.4.2.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.4.2.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.52.4.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef PIMSSMManagementInformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.52.4.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.52.4.2", "Group Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.4.3", "Group Mask", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "GlobalState2Click",
     .title = "PIM Global State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMGlobalStateSettingsColumns}},
    {.handler = "RendezvousPointsInformation1Click",
     .title = "PIM Multicast Route Settings",
     .tabs = PIMMulticastRouteSettingsTabs,
     .height = To(Fixed(400)),
     .width = To(Fixed(600))},
    {.handler = "PIMCBSRInformation1Click",
     .title = "PIM C_BSR Information Management",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMCBSRInformationManagementColumns}},
    {.handler = "PIMCBSRTable1Click",
     .title = "PIM C_BSR Table",
     .panel = {.kind = PanelKind::Table, .columns = PIMCBSRTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "PIMCandidateRPManagement1Click",
     .title = "PIM Candidate RP Management",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMCandidateRPManagementColumns}},
    {.handler = "PIMCandidateRPTable1Click",
     .title = "PIM Candidate RP Table",
     .separator = ":",
     .panel = {.kind = PanelKind::Table,
               .columns = PIMCandidateRPTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "PIMSPTManagement1Click",
     .title = "PIM SPT Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMSPTSettingsColumns}},
    {.handler = "PIMRegisterChecksumIncludingDataTable1Click",
     .title = "PIM Register Checksum Including Data Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PIMRegisterChecksumIncludingDataInformationTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "PIMInformationTable1Click",
     .title = "PIM Information Table",
     .panel = {.kind = PanelKind::Table, .columns = PIMInformationTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "RPBootStrapRouter1Click",
     .title = "PIM RP Boot Strap Router Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMRPBootStrapRouterInformationColumns}},
    {.handler = "PIMStaticRPTable1Click",
     .title = "PIM Static RP Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PIMStaticRPTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "NeighborTable1Click",
     .title = "PIM Neighbor Table",
     .panel = {.kind = PanelKind::Table, .columns = PIMNeighborTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "IPMulticastRouteGroupTable1Click",
     .title = "PIM IP Multicast Route Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PIMMulticastRouteSettingsMulticastRouteTableColumns,
               .mode = MVT_UMV,
               .keys = 3}},
    {.handler = "RPSetTable1Click",
     .title = "PIM SM RP Set Table",
     .panel = {.kind = PanelKind::Table, .columns = PIMSMRPSetTableColumns, .mode = MVT_UMV, .keys = 4}},
    {.handler = "GlobalState3Click",
     .title = "PIM SSM Global State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMSSMGlobalStateSettingsColumns}},
    {.handler = "SSMRangeTable1Click",
     .title = "PIM SSM Range Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PIMSSMRangeTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "ManagementInformationSettings1Click",
     .title = "PIM SSM Management Information Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PIMSSMManagementInformationSettingsColumns}},
};

const ViewerEntry Viewers[] = {{"PIMInformation1Click", "/TLayer3_PIM"}};

const MenuEntry PIMMenu[] = {
    {3, "GlobalState2", "Global State Settings", Shown, "GlobalState2Click"},
    {3, "PIM2", "PIM", Shown, nullptr},
    {4, "PIMInformation1", "Information Table", Shown, "PIMInformation1Click"},
    {4, "RendezvousPointsInformation1", "Multicast Route Settings", Shown, "RendezvousPointsInformation1Click"},
    {3, "PIMSM1", "PIM SM", Shown, nullptr},
    {4, "PIMCBSRInformation1", "PIM C_BSR Information", Shown, "PIMCBSRInformation1Click"},
    {4, "PIMCBSRTable1", "PIM C_BSR Table", Shown, "PIMCBSRTable1Click"},
    {4, "PIMCandidateRPManagement1", "PIM Candidate RP Management", Shown, "PIMCandidateRPManagement1Click"},
    {4, "PIMCandidateRPTable1", "PIM Candidate RP Table", Shown, "PIMCandidateRPTable1Click"},
    {4, "PIMSPTManagement1", "PIM SPT Settings", Shown, "PIMSPTManagement1Click"},
    {4, "PIMRegisterChecksumIncludingDataTable1", "PIM Register Checksum Including Data Table", Shown,
     "PIMRegisterChecksumIncludingDataTable1Click"},
    {4, "PIMInformationManagement1", "PIM Information Settings", Shown, "PIMInformationManagement1Click"},
    {4, "PIMInformationTable1", "PIM Information Table", Shown, "PIMInformationTable1Click"},
    {4, "RPBootStrapRouter1", "RP Boot Strap Router Information", Shown, "RPBootStrapRouter1Click"},
    {4, "PIMStaticRPTable1", "PIM Static RP Table", Shown, "PIMStaticRPTable1Click"},
    {4, "NeighborTable1", "Neighbor Table", Hidden, "NeighborTable1Click"},
    {4, "IPMulticastRouteGroupTable1", "IP Multicast Route Group Table", Hidden, "IPMulticastRouteGroupTable1Click"},
    {4, "RPSetTable1", "RP Set Table", Hidden, "RPSetTable1Click"},
    {3, "PIMSSM1", "PIM SSM", Shown, nullptr},
    {4, "GlobalState3", "Global State", Hidden, "GlobalState3Click"},
    {4, "SSMRangeTable1", "Range Table", Hidden, "SSMRangeTable1Click"},
    {4, "ManagementInformationSettings1", "Management Information Settings", Shown,
     "ManagementInformationSettings1Click"},
};

const MenuBranch Menu[] = {{"PIM1", PIMMenu}};

} // namespace
} // namespace pim_pages

PageGroup PimPages() {
    using namespace pim_pages;
    return {.genericPages = GenericPages, .viewers = Viewers, .menu = Menu};
}
