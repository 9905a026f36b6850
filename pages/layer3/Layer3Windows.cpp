#include "pages/layer3/Layer3Windows.h"

#include "pages/layer3/ARPIPV6ControlForm.h"
#include "pages/layer3/DHCPOption82Form.h"
#include "pages/layer3/DHCPRelayOption61Form.h"
#include "pages/layer3/DNSCtrlForm.h"
#include "pages/layer3/IpCtrlForm.h"
#include "pages/layer3/IpStaticRouteForm.h"
#include "pages/layer3/Ipv6StaticRouteForm.h"
#include "pages/layer3/PIMmgmtInform.h"
#include "pages/layer3/PolicyRouteForm.h"
#include "pages/layer3/RouteRedistributForm.h"

namespace layer3_windows {
namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "IPControlTable1Click", .title = "IP Control Table", .window = LocalWindow<TIpCtrlForm>()},
    {.handler = "IPStaticRoutingtable1Click",
     .title = "IP Static Routing Table",
     .window = LocalWindow<TIpStaticRouteForm>()},
    {.handler = "IPv6StaticRoute1Click",
     .title = "IPv6 Static Route Table",
     .window = LocalWindow<TIpv6StaticRouteForm>()},
    {.handler = "RouteRedistributionTable1Click",
     .title = "Route Redistribute Table",
     .window = KeptWindow<TRouteRedistributForm, RouteRedistributForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "PolicyRoute1Click",
     .title = "Policy Route Table",
     .window = KeptWindow<TPolicyRouteForm, PolicyRouteForm>()},
    {.handler = "PIMInformationManagement1Click",
     .title = "PIM Information Settings",
     .window = KeptWindow<TPIMmgmtInform, PIMmgmtInform>()},
    {.handler = "DNSControlTable1Click", .title = "DNS Relay Static Table", .window = LocalWindow<TDNSCtrlForm>()},
    // The Management menu's way to the same neighbour cache.
    {.handler = "IPv6NeighborCache1Click",
     .title = "IPv6 Neighbor Cache Information Table",
     .window = LocalWindow<TARPIPV6ControlForm>()},
    // The Network Application menu's DHCP relay options.
    {.handler = "Option821Click",
     .title = "DHCP Relay Option 82 State Settings",
     .window = LocalWindow<TDHCPOption82Form>()},
    {.handler = "Option611Click",
     .title = "DHCP Relay Option 61 State Settings",
     .window = LocalWindow<TDHCPRelayOption61Form>()},
};

} // namespace
} // namespace layer3_windows

PageGroup Layer3Windows() { return {.dedicatedPages = layer3_windows::DedicatedPages}; }
