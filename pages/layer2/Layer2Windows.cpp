#include "pages/layer2/Layer2Windows.h"

#include "pages/layer2/AggregatorPortTableForm.h"
#include "pages/layer2/LLDPDot1ConfigForm.h"
#include "pages/layer2/LLDPDot3LinkAggForm.h"
#include "pages/layer2/LLDPLocSysDataForm.h"
#include "pages/layer2/LLDPPortConfigForm.h"
#include "pages/layer2/LLDPRemoteForm.h"
#include "pages/layer2/LLDP_Management_Address.h"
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
#include "pages/layer2/TpBridgePortInfoTable.h"
#include "pages/layer2/TpGroupDestinationForwardedForm.h"
#include "pages/layer2/UnicastFilterInformationForm.h"
#include "pages/layer2/VLanCurrentTableForm.h"
#include "pages/layer2/VLanPortInfomationForm.h"
#include "pages/layer2/VlanStaticForm.h"
#include "pages/layer2/VoiceVLANGlobalForm.h"

namespace layer2_windows {
namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "PortCounters1Click",
     .title = "802.1D Transparent Bridge Port Information Table",
     .window = KeptWindow<TTpBridgePortInfo_Table, TpBridgePortInfo_Table>()},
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
    {.handler = "PortConfig1Click",
     .title = "LLDP Port Configuration Table",
     .window = KeptWindow<TLLDPPortConfigForm, LLDPPortConfigForm, &LldpPortConfiguration>()},
    {.handler = "PortConfigTable1Click",
     .title = "LLDP-Dot3 Port Configuration Table",
     .window = KeptWindow<TLLDPPortConfigForm, LLDPDot3PortConfigForm, &LldpDot3PortConfiguration>()},
    {.handler = "SystemData1Click",
     .title = "LLDP Local System Data Information",
     .window = KeptWindow<TLLDPLocSysDataForm, LLDPLocSysDataForm>()},
    {.handler = "RemoteTable1Click",
     .title = "LLDP Remote Table",
     .window = KeptWindow<TLLDPRemoteForm, LLDPRemoteForm>()},
    {.handler = "LinkAggregationTable1Click",
     .title = "LLDP-Dot3 Local Link Aggregation Table",
     .window = KeptWindow<TLLDPDot3LinkAggForm, LLDPDot3LinkAggForm>()},
    {.handler = "VLANName1Click",
     .title = "LLDP-Dot1 Configuration VLAN Name Table",
     .window = KeptWindow<TLLDPDot1ConfigForm, LLDPConfigVLANNameForm, &LldpDot1VlanNameTx>()},
    {.handler = "ProtocolVLAN2Click",
     .title = "LLDP-Dot1 Configuration Protocol VLAN  Table",
     .window = KeptWindow<TLLDPDot1ConfigForm, LLDPConfigProtocolVLANForm, &LldpDot1ProtocolVlanTx>()},
    {.handler = "Protocol1Click",
     .title = "LLDP-Dot1 Configuration Protocol Table",
     .window = KeptWindow<TLLDPDot1ConfigForm, LLDPConfigProtocolForm, &LldpDot1ProtocolTx>()},
    {.handler = "AddressConfig1Click",
     .title = "LLDP Address Configuration Table",
     .window = KeptWindow<TLLDP_Management_Address, LLDP_Management_Address>()},
};

} // namespace
} // namespace layer2_windows

PageGroup Layer2Windows() { return {.dedicatedPages = layer2_windows::DedicatedPages}; }
