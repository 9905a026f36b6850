#include "pages/system/DdmPages.h"

#include "catalogue/Catalogue.h"

namespace ddm_pages {
namespace {

const catalogue::ConventionLists& Shared = catalogue::Enums().Conventions;

// The two switches are scalars of the agent: read and written as a group,
// so that Set reaches them.
const MxSNMPVarDef InformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.72.1.1", "Trap State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.72.1.2", "Log State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef StatusTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.72.2.1.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.72.2.1.1.1.2", "Temperature", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.72.2.1.1.1.3", "Voltage", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.72.2.1.1.1.4", "Bias Current", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.72.2.1.1.1.5", "TX Power", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.72.2.1.1.1.6", "RX Power", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

// The Edit dialog shows the thresholds as the agent holds them, so that
// what its Set writes is the value meant.
const MxSNMPVarDef ThresholdTableColumns[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.72.3.1.1.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.72.3.1.1.1.1")},
    {"1.3.6.1.4.1.64223.12.72.3.1.1.1.2", "High Alarm", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.72.3.1.1.1.3", "Low Alarm", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.72.3.1.1.1.4", "High Warning", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.72.3.1.1.1.5", "Low Warning", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PortManagementTableColumns[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.72.3.2.2.1.1", "DDM State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.72.3.2.2.1.2", "Port Shutdown", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.72.3.2.2.1.2")},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "ControlTable6Click",
     .title = "DDM Information Settings",
     .panel = {.columns = InformationSettingsColumns}},
    {.handler = "StatusTable1Click",
     .title = "DDM Status Table",
     .panel = {.kind = PanelKind::Table, .columns = StatusTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "ThresholdManagementTable1Click",
     .title = "DDM Threshold Management Table",
     .panel = {.kind = PanelKind::Table, .columns = ThresholdTableColumns, .mode = MVT_UMV, .keys = 2},
     .height = To(Scaled(450))},
    {.handler = "PortManagementTable3Click",
     .title = "DDM Port Management Table",
     .panel = {.kind = PanelKind::Table, .columns = PortManagementTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
};

} // namespace
} // namespace ddm_pages

PageGroup DdmPages() { return {.genericPages = ddm_pages::GenericPages}; }
