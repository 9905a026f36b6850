#include "pages/layer2/MulticastWindows.h"

#include "pages/layer2/SnoopingDataDrivenGroupForm.h"
#include "pages/layer2/SnoopingForwardingForm.h"
#include "pages/layer2/SnoopingGroupForm.h"
#include "pages/layer2/SnoopingMulticastVlanForm.h"
#include "pages/layer2/SnoopingRouterPortsForm.h"
#include "pages/layer2/SnoopingStaticGroupForm.h"

namespace {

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
};

} // namespace

std::span<const DedicatedPageEntry> MulticastWindows() { return DedicatedPages; }
