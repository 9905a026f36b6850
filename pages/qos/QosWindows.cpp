#include "pages/qos/QosWindows.h"

#include "pages/qos/CoSBrandwidthctrlForm.h"

namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "CoSBandwidthControlSettings1Click",
     .title = "Queue Bandwidth Control Settings",
     .window = KeptWindow<TCoSBrandwidthctrlForm, CoSBrandwidthctrlForm>()},
};

} // namespace

PageGroup QosWindows() { return {.dedicatedPages = DedicatedPages}; }
