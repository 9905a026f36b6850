#include "pages/layer2/MulticastWindows.h"

#include "gui/MainServices.h"
#include "pages/layer2/McastProxyGroupForm.h"
#include "pages/layer2/ProxyUpstreamInterfaceForm.h"
#include "pages/layer2/SnoopingDataDrivenGroupForm.h"
#include "pages/layer2/SnoopingForwardingForm.h"
#include "pages/layer2/SnoopingGroupForm.h"
#include "pages/layer2/SnoopingMulticastVlanForm.h"
#include "pages/layer2/SnoopingRouterPortsForm.h"
#include "pages/layer2/SnoopingStaticGroupForm.h"

namespace multicast_windows {
namespace {

// The proxy group window of the IGMP (1) or the MLD (2) proxy: the command
// tells the main window which before the window is made.
template <int Kind> constexpr WindowMaker ProxyGroupWindow() {
    return {[](TComponent* owner, MainServices& main) -> TForm* {
                main.SetMcastProxyGroupKind(Kind);
                return McastProxyGroupForm = new TMcastProxyGroupForm(owner, main);
            },
            [] { McastProxyGroupForm = nullptr; }};
}

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "IGMPMulticastVLANTable1Click",
     .title = "IGMP Snooping Multicast VLAN Table",
     .window = KeptWindow<TSnoopingMulticastVlanForm, IGMPMulticastVlanForm, &IGMPMulticastVlans>()},
    {.handler = "MulticastVLANTable1Click",
     .title = "MLD Snooping Multicast VLAN Table",
     .window = KeptWindow<TSnoopingMulticastVlanForm, mldMulticastVlanForm, &MLDMulticastVlans>()},
    {.handler = "StaticGroupTable1Click",
     .title = "IGMP Snooping Static Group Table",
     .window = KeptWindow<TSnoopingStaticGroupForm, IGMPSnoopingStaticGroupForm, &IGMPStaticGroups>()},
    {.handler = "StaticGroupTable2Click",
     .title = "MLD Snooping Static Group Table",
     .window = KeptWindow<TSnoopingStaticGroupForm, MLDSnoopingStaticGroupForm, &MLDStaticGroups>()},
    {.handler = "RouterPorts2Click",
     .title = "IGMP Snooping Router Ports Table",
     .window = KeptWindow<TSnoopingRouterPortsForm, IGMPRouterPortsForm, &IGMPRouterPorts>()},
    {.handler = "RouterPorts3Click",
     .title = "MLD Snooping Router Ports Table",
     .window = KeptWindow<TSnoopingRouterPortsForm, MLDRouterProtsForm, &MLDRouterPorts>()},
    {.handler = "GroupTable1Click",
     .title = "IGMP Snooping Group Table",
     .window = KeptWindow<TSnoopingGroupForm, IGMPSnoopingGroupForm, &IGMPSnoopingGroups>()},
    {.handler = "GroupTable2Click",
     .title = "MLD Snooping Group Table",
     .window = KeptWindow<TSnoopingGroupForm, MLDSnoopingGroupForm, &MLDSnoopingGroups>()},
    {.handler = "ForwardingTable2Click",
     .title = "IGMP Snooping Forwarding Table",
     .window = KeptWindow<TSnoopingForwardingForm, IGMPSnoopingForwardingForm, &IGMPSnoopingForwarding>()},
    {.handler = "ForwardingTable3Click",
     .title = "MLD Snooping Forwarding Table",
     .window = KeptWindow<TSnoopingForwardingForm, MLDSnoopingForwardingTableForm, &MLDSnoopingForwarding>()},
    {.handler = "DataDrivenlearningGroupTable1Click",
     .title = "IGMP Snooping Data Driven Learning Group Table",
     .window =
         KeptWindow<TSnoopingDataDrivenGroupForm, IGMPSnoopingDataDrivenLearingGroupForm, &IGMPDataDrivenGroups>()},
    {.handler = "DataDrivenLearningGroupTable2Click",
     .title = "MLD Snooping Data Driven Learning Group Table",
     .window = KeptWindow<TSnoopingDataDrivenGroupForm, MLDSnoopingDataDrivenLearingGroupForm, &MLDDataDrivenGroups>()},
    {.handler = "UpstreamInterfaceTable1Click",
     .title = "IGMP Proxy Upstream Interface Table",
     .window = KeptWindow<TProxyUpstreamInterfaceForm, IGMPSnoopingProxyUpstreamInterfaceForm,
                          &IGMPProxyUpstreamInterfaces>()},
    {.handler = "UpstreamInterfaceTable2Click",
     .title = "MLD Proxy Upstream Interface Table",
     .window =
         KeptWindow<TProxyUpstreamInterfaceForm, MLDSnoopingProxyUpstreamInterfaceForm, &MLDProxyUpstreamInterfaces>()},
    {.handler = "GroupTable3Click", .title = "IGMP Proxy Group Table", .window = ProxyGroupWindow<1>()},
    {.handler = "GroupTable4Click", .title = "MLD Proxy Group Table", .window = ProxyGroupWindow<2>()},
};

} // namespace
} // namespace multicast_windows

std::span<const DedicatedPageEntry> MulticastWindows() { return multicast_windows::DedicatedPages; }
