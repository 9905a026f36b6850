#include "pages/acl/AclPages.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"

namespace acl_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef ACLGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.1.1", "CPU Interface Filter State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.1.2", "Used Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.1.3", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PerimetraTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.92.1.1.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.92.1.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef ACLRateTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.6.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.6.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.6.3.1.3", "Rate", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.3.1.4", "Burst Size", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.3.1.5", "Action For Rate Exceed", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.3.1.5")},
    {"1.3.6.1.4.1.64223.12.9.6.3.1.6", "Remark DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const MxSNMPVarDef ACLPacketContentMaskTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.2", "Offset 0 to 15", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.3", "Offset 16 to 31", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.4", "Offset 32 to 47", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.5", "Offset 48 to 63", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.6", "Offset 64 to 79", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.8", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.3.1.8")},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.9", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.10", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef ACLDeleteAllMasksSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.5", "Delete All State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const MxSNMPVarDef ACLFlowMeterTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.6.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.7", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.7")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.9", "trTCM CBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.11", "trTCM PBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.12", "trTCM Color Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.12")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.13", "trTCM Conform State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.13")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.14", "trTCM Conform Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.15", "trTCM Conform Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.16", "trTCM Exceed State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.16")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.17", "trTCM Exceed Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.18", "trTCM Exceed Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.19", "trTCM Violate State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.19")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.20", "trTCM Violate Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.21", "trTCM Violate Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.23", "srTCM CBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.24", "srTCM EBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.25", "srTCM Color Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.25")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.26", "srTCM Conform State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.26")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.27", "srTCM Conform Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.28", "srTCM Conform Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.29", "srTCM Exceed State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.29")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.30", "srTCM Exceed Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.31", "srTCM Exceed Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.32", "srTCM Violate State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.6.1.1.32")},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.33", "srTCM Violate Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.34", "srTCM Violate Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.35", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.38", "trTCM CIR 1Kbps Unit", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.39", "trTCM PIR 1Kbps Unit", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.40", "srTCM CIR 1Kbps Unit", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef CPUACLGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.1.1", "Filtering State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef CPUACLDeleteAllMaskSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.4.5", "Delete All State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const MxSNMPVarDef CPUACLEthernetProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.4.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.3", "MAC Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.1.1.3")},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.4", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.5", "Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.6", "Use 802.1p", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.7", "Use Ethernet Type", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const ColumnFormat CPUACLEthernetProfileTableFormats[] = {{0, "%i{n1x5l1}"}, {3, "%h{l12f}"}, {4, "%h{l12f}"}};

const MxSNMPVarDef CPUACLIPv4ProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.4.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.3", "IP Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.2.1.3")},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.4", "IP Address Mask Source", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.5", "IP Address Mask Destination", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.6", "Use DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.7", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.2.1.7")},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.8", "ICMP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.2.1.8")},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.9", "IGMP Option", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.2.1.10")},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.2.1.11")},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.14", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.15", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.16", "Protocol ID Option", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.17", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.18", "Protocol ID Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.19", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const ColumnFormat CPUACLIPv4ProfileTableFormats[] = {
    {0, "%i{n1x5l1}"}, {3, "%s{I}"},        {4, "%s{I}"},         {11, "%h{l4f}"},
    {12, "%h{l4f}"},   {14, "%i{n0x63l2}"}, {16, "%i{n0x255l3}"}, {17, "%h{l8f}"},
};

const MxSNMPVarDef CPUACLPacketContentProfileColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.4.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.4.3.1.2", "Offset Mask (0-15)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.3.1.3", "Offset Mask (16-31)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.3.1.4", "Offset Mask (32-47)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.3.1.5", "Offset Mask (48-63)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.3.1.6", "Offset Mask (64-79)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const ColumnFormat CPUACLPacketContentProfileFormats[] = {
    {0, "%i{n1x5l1}"}, {1, "%h{l32f}"}, {2, "%h{l32f}"}, {3, "%h{l32f}"}, {4, "%h{l32f}"}, {5, "%h{l32f}"},
};

const MxSNMPVarDef CPUACLIPv6ProfileTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.4.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.2", "Class", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.3", "Flowlabel", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.4", "Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.4.4.1.4")},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.5", "Source IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.6", "Destination IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const ColumnFormat CPUACLIPv6ProfileTableFormats[] = {
    {0, "%i{n1x5l1}"},
    {4, "%s{Z}", IsValidIPv6AddressEdit},
    {5, "%s{Z}", IsValidIPv6AddressEdit},
};

const MxSNMPVarDef EgressACLInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.1.1", "Used Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.89.1.2", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef EgressACLDeleteAllMaskSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.2.4", "Delete All State", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const MxSNMPVarDef EgressACLFlowMeterTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.4.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.4", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.4")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.5", "trTCM CIR", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.6", "trTCM CBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.7", "trTCM PIR", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.8", "trTCM PBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.9", "trTCM Color Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.9")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.10", "trTCM Conform State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.10")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.11", "trTCM Conform Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.12", "trTCM Conform Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.13", "trTCM Exceed State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.13")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.14", "trTCM Exceed Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.15", "trTCM Exceed Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.16", "trTCM Violate State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.16")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.17", "trTCM Violate Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.18", "trTCM Violate Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.19", "srTCM CIR", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.20", "srTCM CBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.21", "srTCM EBS", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.22", "srTCM Color Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.22")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.23", "srTCM Conform State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.23")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.24", "srTCM Conform Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.25", "srTCM Conform Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.26", "srTCM Exceed State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.26")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.27", "srTCM Exceed Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.28", "srTCM Exceed Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.29", "srTCM Violate State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.1.1.29")},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.30", "srTCM Violate Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.31", "srTCM Violate Counter State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef EgressACLRateTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.4.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.4", "Rate", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.5", "Burst Size", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.6", "Action For Rate Exceed", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.4.2.1.6")},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.7", "Remark DSCP", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "ACLInformation1Click",
     .title = "ACL Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = ACLGlobalSettingsColumns}},
    {.handler = "Perimetra1Click",
     .title = "Perimetra Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PerimetraTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "ACLRate1Click",
     .title = "ACL Rate Table",
     .panel = {.kind = PanelKind::Table,
               .columns = ACLRateTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(6),
               .remove = Destroy(6),
               .editHidden = true}},
    {.handler = "PacketContentMaskTable1Click",
     .title = "ACL Packet Content Mask Table",
     .panel = {.kind = PanelKind::Table,
               .columns = ACLPacketContentMaskTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(6),
               .remove = Destroy(6)}},
    {.handler = "ACLMaskDeleteALL1Click",
     .title = "ACL Delete All Masks Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = ACLDeleteAllMasksSettingsColumns}},
    {.handler = "ACLFlowMeterTable1Click",
     .title = "ACL Flow Meter Table",
     .panel = {.kind = PanelKind::Table,
               .columns = ACLFlowMeterTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(27),
               .remove = Destroy(27)}},
    {.handler = "CPUFilterControl1Click",
     .title = "CPU ACL Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = CPUACLGlobalSettingsColumns}},
    {.handler = "CPUACLMaskDeleteAll1Click",
     .title = "CPU ACL Delete All Mask Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = CPUACLDeleteAllMaskSettingsColumns}},
    {.handler = "EthernetMaskCPUFilter1Click",
     .title = "CPU ACL Ethernet Profile Table",
     .panel = {.kind = PanelKind::Table,
               .columns = CPUACLEthernetProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(7),
               .remove = Destroy(7),
               .formats = CPUACLEthernetProfileTableFormats,
               .editHidden = true,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "IPMaskCPUFilter1Click",
     .title = "CPU ACL IPv4 Profile Table",
     .separator = ":",
     .panel = {.kind = PanelKind::Table,
               .columns = CPUACLIPv4ProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(18),
               .remove = Destroy(18),
               .formats = CPUACLIPv4ProfileTableFormats,
               .editHidden = true,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "PacketContentMaskCPUFilter1Click",
     .title = "CPU ACL Packet Content Profile",
     .panel = {.kind = PanelKind::Table,
               .columns = CPUACLPacketContentProfileColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(6),
               .remove = Destroy(6),
               .formats = CPUACLPacketContentProfileFormats,
               .editHidden = true,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "IPv2MaskInformationCPUFilter1Click",
     .title = "CPU ACL IPv6 Profile Table",
     .panel = {.kind = PanelKind::Table,
               .columns = CPUACLIPv6ProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(6),
               .remove = Destroy(6),
               .formats = CPUACLIPv6ProfileTableFormats,
               .editHidden = true,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "GlobalSettings15Click",
     .title = "Egress ACL Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = EgressACLInformationColumns}},
    {.handler = "DeleteAllMasks1Click",
     .title = "Egress ACL Delete All Mask Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = EgressACLDeleteAllMaskSettingsColumns}},
    {.handler = "FlowMeterTable1Click",
     .title = "Egress ACL Flow Meter Table",
     .panel = {.kind = PanelKind::Table,
               .columns = EgressACLFlowMeterTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2)}},
    {.handler = "RateTable1Click",
     .title = "Egress ACL Rate Table",
     .panel = {.kind = PanelKind::Table,
               .columns = EgressACLRateTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true}},
};

const MenuEntry AccessProfileListACLMenu[] = {
    {3, "ACLCounterTable1", "Counter Table", Shown, "ACLCounterTable1Click"},
    {3, "ACLMaskDeleteALL1", "Delete All Masks Settings", Shown, "ACLMaskDeleteALL1Click"},
    {3, "ACLFlowMeterTable1", "Flow Meter Table", Shown, "ACLFlowMeterTable1Click"},
    {3, "EthernetMask1", "Ethernet Profile Table", Shown, "EthernetMask1Click"},
    {3, "RuleOfEthernetInformation1", "Ethernet Rule Table", Shown, "RuleOfEthernetInformation1Click"},
    {3, "IPMaskInformation1", "IPv4 Profile Table", Shown, "IPMaskInformation1Click"},
    {3, "IPRule1", "IPv4 Rule Table", Shown, "IPRule1Click"},
    {3, "PayloadMaskInformation1", "Packet Content Profile Table", Shown, "PayloadMaskInformation1Click"},
    {3, "PayloadRule1", "Packet Content Rule Table", Shown, "PayloadRule1Click"},
    {3, "IPv6MaskInformation1", "IPv6 Profile Table", Shown, "IPv6MaskInformation1Click"},
    {3, "IPv6Rule1", "IPv6 Rule Table", Shown, "IPv6Rule1Click"},
};

const MenuEntry CPUAccessProfileListCPUACLMenu[] = {
    {3, "CPUFilterControl1", "Global Settings", Shown, "CPUFilterControl1Click"},
    {3, "CPUACLMaskDeleteAll1", "Delete All Mask Settings", Shown, "CPUACLMaskDeleteAll1Click"},
    {3, "N5", "-", Shown, nullptr},
    {3, "EthernetMaskCPUFilter1", "Ethernet Profile Table", Shown, "EthernetMaskCPUFilter1Click"},
    {3, "EthernetRuleCPUFilter1", "Ethernet Rule Table", Shown, "EthernetRuleCPUFilter1Click"},
    {3, "IPMaskCPUFilter1", "IPv4 Profile Table", Shown, "IPMaskCPUFilter1Click"},
    {3, "IPRuleCPUFilter1", "IPv4 Rule Table", Shown, "IPRuleCPUFilter1Click"},
    {3, "PacketContentMaskCPUFilter1", "Packet Content Profile Table", Shown, "PacketContentMaskCPUFilter1Click"},
    {3, "PacketContentRuleCPUFilter1", "Packet Content Rule Table", Shown, "PacketContentRuleCPUFilter1Click"},
    {3, "IPv2MaskInformationCPUFilter1", "IPv6 Profile Table", Shown, "IPv2MaskInformationCPUFilter1Click"},
    {3, "IPv6RuleCPUFilter1", "IPv6 Rule Table", Shown, "IPv6RuleCPUFilter1Click"},
};

const MenuEntry EgressACLMenu[] = {
    {3, "GlobalSettings15", "Information", Shown, "GlobalSettings15Click"},
    {3, "CounterTable1", "Counter Table", Shown, "CounterTable1Click"},
    {3, "DeleteAllMasks1", "Delete All Mask Settings", Shown, "DeleteAllMasks1Click"},
    {3, "FlowMeterTable1", "Flow Meter Table", Shown, "FlowMeterTable1Click"},
    {3, "RateTable1", "Rate Table", Shown, "RateTable1Click"},
    {3, "PortGroup1", "Port Group Table", Shown, "PortGroup1Click"},
    {3, "N6", "-", Shown, nullptr},
    {3, "EthernetProfile1", "Ethernet Profile Table", Shown, "EthernetProfile1Click"},
    {3, "EthernetRule1", "Ethernet Rule Table", Shown, "EthernetRule1Click"},
    {3, "IPv4Profile1", "IPv4 Profile Table", Shown, "IPv4Profile1Click"},
    {3, "IPv4Rule1", "IPv4 Rule Table", Shown, "IPv4Rule1Click"},
    {3, "IPv6Profile1", "IPv6 Profile Table", Shown, "IPv6Profile1Click"},
    {3, "IPv6Rule2", "IPv6 Rule Table", Shown, "IPv6Rule2Click"},
};

const MenuBranch Menu[] = {
    {"AccessProfileList1", AccessProfileListACLMenu},
    {"CPUAccessProfileList1", CPUAccessProfileListCPUACLMenu},
    {"EgressACL1", EgressACLMenu},
};

} // namespace
} // namespace acl_pages

PageGroup AclPages() {
    using namespace acl_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
