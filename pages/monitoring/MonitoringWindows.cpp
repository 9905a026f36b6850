#include "pages/monitoring/MonitoringWindows.h"

#include "pages/monitoring/TEquipmentBasicInfoForm.h"
#include "pages/monitoring/TMirrorGroupForm.h"
#include "pages/monitoring/TProbeBasicInformationForm.h"
#include "pages/monitoring/TRSPANForm.h"

namespace monitoring_windows {
namespace {

const DedicatedPageEntry Windows[] = {
    {.handler = "PortMirrorTable1Click", .title = "Mirror Group Table", .window = LocalWindow<TMirrorGroupForm>()},
    {.handler = "RSPANTable1Click", .title = "RSPAN Information Table", .window = LocalWindow<TRSPANForm>()},
    {.handler = "Test1Click",
     .title = "Equipment Basic Information",
     .window = LocalWindow<TEquipmentBasicInfoForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "ProbeBasicInformation1Click",
     .title = "Probe Basic Information Settings",
     .window = LocalWindow<TProbeBasicInformationForm>()},
};

} // namespace
} // namespace monitoring_windows

PageGroup MonitoringWindows() { return {.dedicatedPages = monitoring_windows::Windows}; }
