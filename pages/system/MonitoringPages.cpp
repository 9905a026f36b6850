#include "pages/system/MonitoringPages.h"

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

} // namespace

PageGroup MonitoringPages() { return {.genericPages = GenericPages}; }
