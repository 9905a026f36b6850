#include "pages/qos/QosWindows.h"

#include "pages/qos/CoSBrandwidthctrlForm.h"
#include "pages/qos/GARPForm.h"
#include "pages/qos/PBridgeConfigForm.h"
#include "pages/qos/PortCapabilities8021dForm.h"

namespace qos_windows {
namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "CoSBandwidthControlSettings1Click",
     .title = "Queue Bandwidth Control Settings",
     .window = KeptWindow<TCoSBrandwidthctrlForm, CoSBrandwidthctrlForm>()},
    {.handler = "BasicConfigure2Click",
     .title = "802.1p Basic Information",
     .window = KeptWindow<TPBridgeConfigForm, PBridgeConfigForm>()},
    {.handler = "GVRP1Click", .title = "802.1p GARP Timer Table", .window = KeptWindow<TGARPForm, GARPForm>()},
    {.handler = "PortCapbility1Click",
     .title = "802.1p Port Capability Table",
     .window = KeptWindow<TPortCapabilities8021dForm, PortCapabilities8021dForm>()},
};

} // namespace
} // namespace qos_windows

PageGroup QosWindows() { return {.dedicatedPages = qos_windows::DedicatedPages}; }
