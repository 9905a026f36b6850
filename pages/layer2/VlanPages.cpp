#include "pages/layer2/VlanPages.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"

namespace vlan_pages {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef Ieee8021QBridgeBasicInformationSettingsColumns[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max. VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max. Supported VLANs", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Number of VLANs", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef Ieee8021QUnicastForwardingTableColumns[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.3.6.1.2.1.17.7.1.2.2.1.3")},
    {nullptr},
};

const MxSNMPVarDef Ieee8021QFilteringDatabaseTableColumns[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef FilteringInformationColumns[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef ProtocolVLANPortTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef ProtocolVLANPortGroupPriorityTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Group ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.16.1.2.1.1", "Priority", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef VLANPortInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.2.3.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.2.3.1.2", "VID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.2.3.1.3", "Role", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.2.3.1.3")},
    {nullptr},
};

const MxSNMPVarDef StaticVLANManagementTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.2.1.1.2", "Advertisement", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef VLANNNIGVRPBPDUAddressInformationColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.2.6", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.2.6")},
    {nullptr},
};

const MxSNMPVarDef VLANTrunkTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.6.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.6.1.2", "State   ", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef SuperVLANTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.91.1.1.1.1", "VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.3", "IP Address Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.4", "Sub-VLAN List 1-64", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.5", "Sub-VLAN List 65-128", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.6", "Sub-VLAN List 129-192", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.7", "Sub-VLAN List 193-256", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.8", "Sub-VLAN List 257-320", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.9", "Sub-VLAN List 321-384", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.10", "Sub-VLAN List 385-448", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.11", "Sub-VLAN List 449-512", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.12", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.91.1.1.1.12")},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SuperVLANSubVLANTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.91.1.2.1.1", "Sub-VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.91.1.2.1.2", "Operation State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.91.1.2.1.2")},
    {nullptr},
};

const MxSNMPVarDef SuperVLANSubVLANIPRangeTableColumns[] = {
    {"", "Sub-VLAN", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.91.1.3.1.1", "IP Address Range From", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.91.1.3.1.2", "IP Address Range To", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.91.1.3.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef VLANCounterSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.65.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.65.3.1.1.2", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.65.3.1.1.3", "Packet Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.65.3.1.1.3")},
    {"1.3.6.1.4.1.64223.12.65.3.1.1.4", "Level", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.65.3.1.1.4")},
    {"1.3.6.1.4.1.64223.12.65.3.1.1.5", "Total Stats", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.65.3.1.1.6", "Rate Stats", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.65.3.1.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef StaticMACBasedVLANTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.56.3.2.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.56.3.2.1.2", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.56.3.2.1.3", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.56.3.2.1.3")},
    {"1.3.6.1.4.1.64223.12.56.3.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef VLANPVIDAutoAssignmentSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.2.2", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef SubnetPrecedenceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.75.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.75.3.1.1.2", "Classification", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.75.3.1.1.2")},
    {nullptr},
};

const MxSNMPVarDef SubnetVLANIPv4TableColumns[] = {
    {"1.3.6.1.4.1.64223.12.75.3.2.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.75.3.2.1.2", "IP Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.75.3.2.1.3", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.75.3.2.1.4", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.75.3.2.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const ColumnFormat SubnetVLANIPv4TableFormats[] = {
    {0, "%s{I}"}, {1, "%s{Z}", IsValidNetMaskEdit}, {2, "%i{n1x4094l4}"}, {3, "%i{n0x7l1}"}};

const MxSNMPVarDef SubnetVLANIPv6TableColumns[] = {
    {"1.3.6.1.4.1.64223.12.75.3.3.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.75.3.3.1.2", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.75.3.3.1.3", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.75.3.3.1.4", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.75.3.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const ColumnFormat SubnetVLANIPv6TableFormats[] = {
    {0, "%s{Z}", IsValidIPv6AddressEdit}, {2, "%i{n1x4094l4}"}, {3, "%i{n0x7l1}"}};

const MxSNMPVarDef VoiceVLANDeviceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.74.2.3.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.74.2.3.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.74.2.3.1.3", "Start Time", SYN_DATETIME, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.74.2.3.1.4", "Active Time", SYN_DATETIME, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef VoiceVLANLLDPMEDDeviceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.74.2.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.2", "Local Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.3", "Chassis ID Subtype", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.74.2.4.1.3")},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.4", "Chassis ID", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.5", "Port ID Subtype", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.74.2.4.1.5")},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.6", "Device Port ID", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.7", "Create Time", SYN_DATETIME, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.8", "Remain Time", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef VoiceVLANOUITableColumns[] = {
    {"1.3.6.1.4.1.64223.12.74.3.1.1.1", "Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.74.3.1.1.2", "Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.74.3.1.1.3", "Description ", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.74.3.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef VoiceVLANPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.74.3.2.1.1", "Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.74.3.2.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.74.3.2.1.3", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.74.3.2.1.3")},
    {nullptr},
};

const MxSNMPVarDef QInQGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.57.1.2", "Inner TPID", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat QInQGlobalSettingsFormats[] = {{1, "%s{Z}", NormalizeHex4Edit}};

const MxSNMPVarDef QInQPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.1.1.2", "Role", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.57.3.1.1.2")},
    {"1.3.6.1.4.1.64223.12.57.3.1.1.3", "Miss Drop", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.57.3.1.1.4", "TPID", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.3.1.1.5", "Use Inner Priority", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.57.3.1.1.6", "Inner Tag State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.57.3.1.1.7", "Inner Tag", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat QInQPortTableFormats[] = {{3, "%s{Z}", NormalizeHex4Edit}};

const MxSNMPVarDef QInQPortRuleTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.3.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.2.1.2", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef QInQVLANTranslationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.3.3.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.3.1.2", "CVID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.3.1.3", "SVID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.3.3.1.4", "SVID Operation", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.57.3.3.1.4")},
    {"1.3.6.1.4.1.64223.12.57.3.3.1.5", "Translate Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.3.3.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef QInQDoubleVLANTranslationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.3.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.4.1.2", "SVID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.4.1.3", "CVID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.3.4.1.4", "Operation", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.3.4.1.5", "New SVID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.3.4.1.6", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.3.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef QInQProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.4.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.4.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef QInQRuleTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.57.4.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.3", "Classify Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.4", "Classify Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.5", "Classify Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.6", "Classify Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.7", "Source IPv4 Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.8", "Source IPv4 Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.9", "Destination IPv4 Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.10", "Destination IPv4 Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.12", "Outer VLAN ID", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.13", "802.1p", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.14", "IP Protocol", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.15", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.16", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.17", "SP-VLAN ID Operation", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.57.4.2.1.17")},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.18", "SP-VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.19", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.20", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.21", "Active Ports", SYN_BITLIST, ACC_READONLY},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "BasicConfigureClick",
     .title = "802.1Q Bridge Basic Information Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = Ieee8021QBridgeBasicInformationSettingsColumns}},
    {.handler = "UnicastForwardingInformation1Click",
     .title = "802.1Q Unicast Forwarding Table",
     .panel = {.kind = PanelKind::Table, .columns = Ieee8021QUnicastForwardingTableColumns, .mode = MVT_FMV, .keys = 2},
     .height = To(Scaled(450))},
    {.handler = "Databaseinformation1Click",
     .title = "802.1Q Filtering Database Table",
     .panel =
         {.kind = PanelKind::Table, .columns = Ieee8021QFilteringDatabaseTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "FilteringInformation1Click",
     .title = "Filtering Information",
     .panel = {.kind = PanelKind::Table, .columns = FilteringInformationColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "ProtocolVLANPort1Click",
     .title = "Protocol VLAN Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = ProtocolVLANPortTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "ProtocolVLANPortGroupPriority1Click",
     .title = "Protocol VLAN Port Group Priority Table",
     .panel =
         {.kind = PanelKind::Table, .columns = ProtocolVLANPortGroupPriorityTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "VLANPortInfomation1Click",
     .title = "VLAN Port Information Table",
     .panel = {.kind = PanelKind::Table, .columns = VLANPortInformationTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "VLANTable2Click",
     .title = "Static VLAN Management Table",
     .panel = {.kind = PanelKind::Table, .columns = StaticVLANManagementTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "NNIGvrpBPDUAddress1Click",
     .title = "VLAN NNI GVRP BPDU Address Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = VLANNNIGVRPBPDUAddressInformationColumns}},
    {.handler = "VLANTrunk1Click",
     .title = "VLAN Trunk Table",
     .panel = {.kind = PanelKind::Table, .columns = VLANTrunkTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450)),
     .timeout = 600},
    {.handler = "SuperVLANTable1Click",
     .title = "Super VLAN Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SuperVLANTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(12),
               .remove = Destroy(12)}},
    {.handler = "SubVLANTable1Click",
     .title = "Super VLAN Sub-VLAN Table",
     .panel = {.kind = PanelKind::Table, .columns = SuperVLANSubVLANTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "SubVLANIPRangeTable1Click",
     .title = "Super VLAN Sub-VLAN IP Range Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SuperVLANSubVLANIPRangeTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "mniVLANCounterSettings1Click",
     .title = "VLAN Counter Settings ",
     .panel = {.kind = PanelKind::Table,
               .columns = VLANCounterSettingsColumns,
               .mode = MVT_UMV,
               .keys = 4,
               .add = CreateAndGo(6),
               .remove = Destroy(6)}},
    {.handler = "MACBasedVLAN1Click",
     .title = "Static MAC-based VLAN Table",
     .panel = {.kind = PanelKind::Table,
               .columns = StaticMACBasedVLANTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "MACBasedVLAN2Click",
     .title = "MAC-based VLAN Control Option Table",
     .panel = {.kind = PanelKind::Table,
               .columns = StaticMACBasedVLANTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true}},
    {.handler = "PVIDVLANAutoAssignmentState1Click",
     .title = "VLAN PVID Auto Assignment Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = VLANPVIDAutoAssignmentSettingsColumns}},
    {.handler = "PrecedenceTable1Click",
     .title = "Subnet Precedence Table",
     .panel = {.kind = PanelKind::Table, .columns = SubnetPrecedenceTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "VLANTable1Click",
     .title = "Subnet VLAN IPv4 Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SubnetVLANIPv4TableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .formats = SubnetVLANIPv4TableFormats,
               .editHidden = true}},
    {.handler = "IPv6Table1Click",
     .title = "Subnet VLAN IPv6 Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SubnetVLANIPv6TableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .formats = SubnetVLANIPv6TableFormats,
               .editHidden = true}},
    {.handler = "VLANDevice1Click",
     .title = "Voice VLAN Device Table",
     .panel = {.kind = PanelKind::Table, .columns = VoiceVLANDeviceTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "LLDPMEDDeviceTable1Click",
     .title = "Voice VLAN LLDP-MED Device Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VoiceVLANLLDPMEDDeviceTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .doubleClickCleared = true}},
    {.handler = "OUITable1Click",
     .title = "Voice VLAN OUI Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VoiceVLANOUITableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "UNI1Click",
     .title = "Voice VLAN Port Table",
     .panel = {.kind = PanelKind::Table, .columns = VoiceVLANPortTableColumns, .mode = MVT_UMV, .keys = 1},
     .width = To(Fixed(300))},
    {.handler = "QinQControlState1Click",
     .title = "Q-in-Q Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = QInQGlobalSettingsColumns,
               .formats = QInQGlobalSettingsFormats},
     .height = Plus(Scaled(20))},
    {.handler = "QinQPortTable1Click",
     .title = "Q-in-Q Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QInQPortTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = QInQPortTableFormats},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "QinQRuleTable1Click",
     .title = "Q-in-Q Port Rule Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QInQPortRuleTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
    {.handler = "VLANTranslateTable1Click",
     .title = "Q-in-Q VLAN Translation Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QInQVLANTranslationTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(5),
               .remove = Destroy(5),
               .editHidden = true}},
    {.handler = "mniDoubleTaggedVLANTranslationSettings1Click",
     .title = "Q-in-Q Double VLAN Translation Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QInQDoubleVLANTranslationTableColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .add = CreateAndGo(6),
               .remove = Destroy(6),
               .editHidden = true}},
    {.handler = "QinQProfileTable1Click",
     .title = "Q-in-Q Profile Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QInQProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true}},
    {.handler = "RuleTable1Click",
     .title = "Q-in-Q Rule Table",
     .panel = {.kind = PanelKind::Table,
               .columns = QInQRuleTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(18),
               .remove = Destroy(18),
               .editHidden = true}},
};

const MenuEntry VLANItems[] = {
    {3, "N8021Q1", "802.1Q", Shown, nullptr},
    {4, "Bridge1", "Bridge", Shown, nullptr},
    {5, "BasicConfigure", "Basic Information Settings", Shown, "BasicConfigureClick"},
    {5, "PortsInfo1", "Port Information Table", Shown, "PortsInfo1Click"},
    {4, "ForwardingFiltering1", "Forwarding/Filtering", Shown, nullptr},
    {5, "UnicastForwardingInformation1", "Unicast Forwarding Table", Shown, "UnicastForwardingInformation1Click"},
    {5, "TpGroupDestinationForwarded1", "Tp Group Destination Forwarded", Hidden, "TpGroupDestinationForwarded1Click"},
    {5, "MulticastForwardingInformation1", "Multicast Forwarding Information", Hidden,
     "MulticastForwardingInformation1Click"},
    {5, "Databaseinformation1", "Filtering Database Table", Shown, "Databaseinformation1Click"},
    {5, "FilteringInformation1", "Filtering Information", Hidden, "FilteringInformation1Click"},
    {5, "ForwardUnregisteredInformation1", "Forward Unregistered Information", Hidden, nullptr},
    {4, "VLAN2", "VLAN", Shown, nullptr},
    {5, "StaticForm1", "Static Table", Shown, "StaticForm1Click"},
    {5, "CurrentForm1", "Current Table", Shown, "CurrentForm1Click"},
    {4, "StaticFiltering1", "Static Filtering", Shown, nullptr},
    {5, "UnicastInformation1", "Unicast Information Table", Shown, "UnicastInformation1Click"},
    {5, "MulticastInformation1", "Multicast Information Table", Shown, "MulticastInformation1Click"},
    {3, "ProtocolVLAN1", "Protocol VLAN", Shown, nullptr},
    {4, "ProtocolVLANGroup1", "Group Table", Shown, "ProtocolVLANGroup1Click"},
    {4, "ProtocolVLANPort1", "Port Table", Shown, "ProtocolVLANPort1Click"},
    {4, "ProtocolVLANPortGroupPriority1", "Port Group Priority Table", Shown, "ProtocolVLANPortGroupPriority1Click"},
    {3, "VLANPortInfomation1", "VLAN Port Information Table", Shown, "VLANPortInfomation1Click"},
    {3, "VLANTable2", "Static VLAN Management Table", Shown, "VLANTable2Click"},
    {3, "NNIGvrpBPDUAddress1", "NNI GVRP BPDU Address Information", Shown, "NNIGvrpBPDUAddress1Click"},
    {3, "VLANTrunk1", "VLAN Trunk Table", Shown, "VLANTrunk1Click"},
    {3, "SuperVLAN1", "Super VLAN", Shown, nullptr},
    {4, "SuperVLANTable1", "Super VLAN Table", Shown, "SuperVLANTable1Click"},
    {4, "SubVLANTable1", "Sub-VLAN Table", Shown, "SubVLANTable1Click"},
    {4, "SubVLANIPRangeTable1", "Sub-VLAN IP Range Table", Shown, "SubVLANIPRangeTable1Click"},
    {3, "mniVLANCounterSettings1", "VLAN Counter Settings", Hidden, "mniVLANCounterSettings1Click"},
    {3, "MACbasedVLAN3", "MAC-based VLAN", Shown, nullptr},
    {4, "MACBasedVLAN1", "VLAN Table", Hidden, "MACBasedVLAN1Click"},
    {4, "MACBasedVLAN2", "Control Option Table", Shown, "MACBasedVLAN2Click"},
    {3, "PVIDVLANAutoAssignmentState1", "PVID Auto Assignment Settings", Shown, "PVIDVLANAutoAssignmentState1Click"},
    {3, "SubNetVLAN1", "Subnet VLAN", Shown, nullptr},
    {4, "PrecedenceTable1", "Precedence Table", Shown, "PrecedenceTable1Click"},
    {4, "VLANTable1", "IPv4 Table", Shown, "VLANTable1Click"},
    {4, "IPv6Table1", "IPv6 Table", Shown, "IPv6Table1Click"},
    {3, "VoiceVLAN1", "Voice VLAN", Shown, nullptr},
    {4, "GlobalSettings3", "Global Settings", Shown, "GlobalSettings3Click"},
    {4, "VLANDevice1", "Device Table", Shown, "VLANDevice1Click"},
    {4, "LLDPMEDDeviceTable1", "LLDP-MED Device Table", Shown, "LLDPMEDDeviceTable1Click"},
    {4, "OUITable1", "OUI Table", Shown, "OUITable1Click"},
    {4, "UNI1", "Port Table", Shown, "UNI1Click"},
    {3, "PrivateVLAN1", "Private VLAN", Shown, nullptr},
    {4, "mniPrivateVLANSettings1", "Configuration Table", Shown, "mniPrivateVLANSettings1Click"},
    {4, "mniSecondaryVlanSettings1", "Secondary VLAN Settings Table", Shown, "mniSecondaryVlanSettings1Click"},
};

const MenuEntry QInQItems[] = {
    {3, "QinQControlState1", "Global Settings", Shown, "QinQControlState1Click"},
    {3, "QinQPortTable1", "Port Table", Shown, "QinQPortTable1Click"},
    {3, "QinQRuleTable1", "Port Rule Table", Hidden, "QinQRuleTable1Click"},
    {3, "VLANTranslateTable1", "VLAN Translation Table", Shown, "VLANTranslateTable1Click"},
    {3, "mniDoubleTaggedVLANTranslationSettings1", "Double VLAN Translation Table", Hidden,
     "mniDoubleTaggedVLANTranslationSettings1Click"},
    {3, "QinQProfileTable1", "Profile Table", Hidden, "QinQProfileTable1Click"},
    {3, "RuleTable1", "Rule Table", Hidden, "RuleTable1Click"},
    {3, "DoubleVLAN1", "Double VLAN", Hidden, nullptr},
    {4, "GlobalState1", "Global State", Shown, nullptr},
    {4, "DoubleVLANControlTable1", "Double VLAN Control  Table", Shown, nullptr},
};

const MenuBranch Menu[] = {
    {"VLAN1", VLANItems},
    {"QinQ1", QInQItems},
};

} // namespace
} // namespace vlan_pages

PageGroup VlanPages() {
    using namespace vlan_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
