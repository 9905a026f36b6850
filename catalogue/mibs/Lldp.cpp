// Enumerations of the LLDP-MIB and its 802.1, 802.3 and MED extensions (1.0.8802.1.1.2), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace LldpTables {

constexpr EnumColumn Columns0[] = {
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration State"},
};
constexpr EnumItem Items0[] = {
    {1, "txOnly"},
    {2, "rxOnly"},
    {3, "txAndrx"},
    {4, "disabled"},
};

constexpr EnumColumn Columns1[] = {
    {"1.0.8802.1.1.2.1.3.1", "Chassis ID Subtype"},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Chassis ID Subtype"},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.3", "Chassis ID Subtype"},
};
constexpr EnumItem Items1[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"},   {6, "interfaceName"},  {7, "local"},
};

constexpr EnumColumn Columns2[] = {
    {"1.0.8802.1.1.2.1.3.7.1.2", "ID Subtype"},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Port ID Subtype"},
    {"1.3.6.1.4.1.64223.12.74.2.4.1.5", "Port ID Subtype"},
};
constexpr EnumItem Items2[] = {
    {1, "interfaceAlias"}, {2, "portComponent"},  {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"},  {6, "agentCircuitId"}, {7, "local"},
};

constexpr EnumColumn Columns3[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Subtype"},
};
constexpr EnumItem Items3[] = {
    {0, "other"},
    {1, "IPv4"},
    {2, "IPv6"},
    {3, "nsap"},
    {4, "hdlc"},
    {5, "bbn1822"},
    {6, "all802"},
    {7, "e163"},
    {8, "e164"},
    {9, "f69"},
    {10, "x121"},
    {11, "ipx"},
    {12, "appleTalk"},
    {13, "decnetIV"},
    {14, "banyanVines"},
    {15, "e164withNsap"},
    {16, "dns"},
    {17, "distinguishedName"},
    {18, "asNumber"},
    {19, "xtpOverIPv4"},
    {20, "xtpOverIPv6"},
    {21, "xtpNativeModeXTP"},
    {22, "fibreChannelWWPN"},
    {23, "fibreChannelWWNN"},
    {24, "gwid"},
    {25, "afi"},
    {65535, "reserved"},
};

constexpr EnumColumn Columns4[] = {
    {"1.0.8802.1.1.2.1.3.8.1.4", "IF Subtype"},
    {"1.0.8802.1.1.2.1.4.2.1.3", "IF Subtype"},
};
constexpr EnumItem Items4[] = {
    {1, "unknown"},
    {2, "ifIndex"},
    {3, "systemPortNumber"},
};

constexpr EnumColumn Columns5[] = {
    {"1.0.8802.1.1.2.1.4.2.1.1", "Subtype"},
};
constexpr EnumItem Items5[] = {
    {0, "other"},
    {1, "IPv4"},
    {2, "IPv6"},
    {3, "nsap"},
    {4, "hdlc"},
    {5, "bbn1822"},
    {6, "all802"},
    {7, "e163"},
    {8, "e164"},
    {9, "f69"},
    {10, "x121"},
    {11, "ipx"},
    {12, "appleTalk"},
    {13, "decnetIV"},
    {14, "banyanVines"},
    {15, "e164withNsap"},
    {16, "dns"},
    {17, "distinguishedName"},
    {18, "asNumber"},
    {19, "xtpOverIpv4"},
    {20, "xtpOverIpv6"},
    {21, "xtpNativeModeXTP"},
    {22, "fibreChannelWWPN"},
    {23, "fibreChannelWWNN"},
    {24, "gwid"},
    {25, "afi"},
    {65535, "reserved"},
};

constexpr EnumColumn Columns6[] = {
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class"},
};
constexpr EnumItem Items6[] = {
    {1, "pClassPSE"},
    {2, "pClassPD"},
};

constexpr EnumColumn Columns7[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.1.1", "Device Class"},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.3", "Device Class"},
};
constexpr EnumItem Items7[] = {
    {0, "notDefined"}, {1, "endpointClass1"}, {2, "endpointClass2"}, {3, "endpointClass3"}, {4, "networkConnectivity"},
};

constexpr EnumColumn Columns8[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.1", "Application Type"},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.1", "Application Type"},
};
constexpr EnumItem Items8[] = {
    {1, "streamingVideo"}, {2, "videoConferencing"}, {4, "softPhoneVoice"},  {8, "guestVoiceSignaling"},
    {16, "guestVoice"},    {32, "voiceSignaling"},   {64, "videoSignaling"}, {128, "voice"},
};

constexpr EnumColumn Columns9[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.3.4.1.1", "Subtype"},
};
constexpr EnumItem Items9[] = {
    {1, "unknown"},
    {2, "coordinateBased"},
    {3, "civicAddress"},
    {4, "elin"},
};

constexpr EnumColumn Columns10[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.3.5.1.1", "Device Type"},
};
constexpr EnumItem Items10[] = {
    {1, "unknown"},
    {2, "pseDevice"},
    {3, "pdDevice"},
    {4, "none"},
};

constexpr EnumColumn Columns11[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.2", "Power Source"},
};
constexpr EnumItem Items11[] = {
    {1, "unknown"},
    {2, "primary"},
    {3, "backup"},
};

constexpr EnumColumn Columns12[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.3", "Priority"},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.3", "Priority"},
};
constexpr EnumItem Items12[] = {
    {1, "unknown"},
    {2, "critical"},
    {3, "high"},
    {4, "low"},
};

constexpr EnumColumn Columns13[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.2", "Source"},
};
constexpr EnumItem Items13[] = {
    {1, "unknown"},
    {2, "fromPSE"},
    {3, "local"},
    {4, "localAndPSE"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},   {Columns1, Items1, {}},   {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}},   {Columns5, Items5, {}},   {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}},   {Columns9, Items9, {}},   {Columns10, Items10, {}}, {Columns11, Items11, {}},
    {Columns12, Items12, {}}, {Columns13, Items13, {}},
};

} // namespace LldpTables

extern const EnumArea Lldp{"1.0.8802.1.1.2", "LLDP-MIB and its 802.1, 802.3 and MED extensions", LldpTables::Lists};

} // namespace catalogue
