#include "pages/layer2/Layer2Windows.h"

#include "pages/layer2/AggregatorPortTableForm.h"
#include "pages/layer2/MSTPPortStateForm.h"
#include "pages/layer2/MSTPVLANUnitForm.h"
#include "pages/layer2/MulticastFilterInformationForm.h"
#include "pages/layer2/MulticastForwardingInformationForm.h"
#include "pages/layer2/NLBMulticastFDBForm.h"
#include "pages/layer2/PortTrunkForm.h"
#include "pages/layer2/PrivateVLANForm.h"
#include "pages/layer2/ProtocolVLANGroupForm.h"
#include "pages/layer2/STP_Info.h"
#include "pages/layer2/SecondaryVlanForm.h"
#include "pages/layer2/SpanningTreeAlgorithmForm.h"
#include "pages/layer2/TpGroupDestinationForwardedForm.h"
#include "pages/layer2/UnicastFilterInformationForm.h"
#include "pages/layer2/VLanCurrentTableForm.h"
#include "pages/layer2/VLanPortInfomationForm.h"
#include "pages/layer2/VlanStaticForm.h"
#include "pages/layer2/VoiceVLANGlobalForm.h"

namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "PortsInfo1Click",
     .title = "802.1Q Bridge Port Information Table",
     .window = KeptWindow<TVLanPortInfomationForm, VLanPortInfomationForm>()},
    {.handler = "StaticForm1Click",
     .title = "802.1Q Static VLAN Table",
     .window = KeptWindow<TVlanStaticForm, VlanStaticForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "CurrentForm1Click",
     .title = "802.1Q Current VLAN Table",
     .window = KeptWindow<TVLanCurrentTableForm, VLanCurrentTableForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "UnicastInformation1Click",
     .title = "802.1Q Unicast Filter Information Table",
     .window = KeptWindow<TUnicastFilterInformationForm, UnicastFilterInformationForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "MulticastInformation1Click",
     .title = "802.1Q Multicast Filter Information Table",
     .window = KeptWindow<TMulticastFilterInformationForm, MulticastFilterInformationForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "MulticastForwardingInformation1Click",
     .title = "Multicast Forwarding Information",
     .window = KeptWindow<TMulticastForwardingInformationForm, MulticastForwardingInformationForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "TpGroupDestinationForwarded1Click",
     .title = "Tp Group Destination Forwarded",
     .window = KeptWindow<TTpGroupDestinationForwardedForm, TpGroupDestinationForwardedForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "mniPrivateVLANSettings1Click",
     .title = "Private VLAN Configuration Table",
     .window = KeptWindow<TPrivateVLANForm, PrivateVLANForm>()},
    {.handler = "mniSecondaryVlanSettings1Click",
     .title = "Private VLAN Secondary VLAN Configuration Table",
     .window = KeptWindow<TSecondaryVlanForm, SecondaryVlanForm>()},
    {.handler = "ProtocolVLANGroup1Click",
     .title = "Protocol VLAN Group Table",
     .window = KeptWindow<TProtocolVLANGroupForm, ProtocolVLANGroupForm>()},
    {.handler = "GlobalSettings3Click",
     .title = "Voice VLAN Global Settings",
     .window = KeptWindow<TVoiceVLANGlobalForm, VoiceVLANGlobalForm>()},
    {.handler = "SpanningTreeAlgorithm1Click",
     .title = "STP Global Settings",
     .window = KeptWindow<TSpanningTreeAlgorithmForm, SpanningTreeAlgorithmForm>()},
    {.handler = "Information2Click", .title = "STP Information Settings", .window = KeptWindow<TSTP_Info, STP_Info>()},
    {.handler = "PortStateInformation1Click",
     .title = "STP Port State Table",
     .window = KeptWindow<TMSTPPortStateForm, MSTPPortStateForm>()},
    {.handler = "InstanceInformation1Click",
     .title = "STP Instance Control Table",
     .window = KeptWindow<TMSTPVLANUnitForm, MSTPVLANUnitForm>()},
    {.handler = "PortTrunk2Click",
     .title = "Link Aggregation Trunk Port Table",
     .window = LocalWindow<TPortTrunkForm>()},
    {.handler = "AggreatorPortTable1Click",
     .title = "802.3ad Aggregator Port Table",
     .window = KeptWindow<TAggregatorPortTableForm, AggregatorPortTableForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "NLB1Click",
     .title = "NLB Multicast FDB Table",
     .window = KeptWindow<TNLBMulticastFDBForm, NLBMulticastFDBForm>(),
     .owner = WindowOwner::MainWindow},
};

} // namespace

PageGroup Layer2Windows() { return {.dedicatedPages = DedicatedPages}; }
