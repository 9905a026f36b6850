#include "pages/monitoring/MonitoringPages.h"

namespace {

const MxSNMPVarDef PortUtilizationColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.8.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.1.8.1.2", "TX", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.8.1.3", "RX", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.8.1.4", "Utilization", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "PortUtilization1Click",
     .title = "Port Utilization Table",
     .panel = {.kind = PanelKind::Table, .columns = PortUtilizationColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
};

const MenuEntry Utilization[] = {
    {3, "PortUtilization1", "Port Utilization Table", Shown, "PortUtilization1Click"},
};

// The two items that follow the stacking mode.
const MenuEntry DeviceManagement[] = {
    {3, "Unitinformation1", "Unit Information", Shown, "Unitinformation1Click"},
    {3, "UnitTable1", "Unit Table", Shown, "UnitTable1Click"},
};

const MenuBranch Menu[] = {
    {"Utilization1", Utilization},
    {"DeviceManagement1", DeviceManagement},
};

} // namespace

PageGroup MonitoringPages() { return {.genericPages = GenericPages, .menu = Menu}; }
