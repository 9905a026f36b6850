#include "pages/layer3/Layer3Windows.h"

#include "pages/layer3/IpCtrlForm.h"
#include "pages/layer3/IpStaticRouteForm.h"

namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "IPControlTable1Click", .title = "IP Control Table", .window = LocalWindow<TIpCtrlForm>()},
    {.handler = "IPStaticRoutingtable1Click",
     .title = "IP Static Routing Table",
     .window = LocalWindow<TIpStaticRouteForm>()},
};

} // namespace

PageGroup Layer3Windows() { return {.dedicatedPages = DedicatedPages}; }
