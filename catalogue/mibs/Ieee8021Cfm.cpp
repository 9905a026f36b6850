// Enumerations of the IEEE 802.1 MIBs (connectivity fault management) (1.3.111.2.802.1), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Ieee8021CfmTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.111.2.802.1.1.8.1.1.1.1.4", "Direction"},
    {"1.3.111.2.802.1.1.8.1.7.1.1.3", "Direction"},
};
constexpr EnumItem Items0[] = {
    {1, "down"},
    {2, "up"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.2", "Format"},
};
constexpr EnumItem Items1[] = {
    {1, "none"},
    {2, "dnsLikeName"},
    {3, "macAddressAndUint"},
    {4, "charString"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.5", "MHF Creation"},
    {"1.3.111.2.802.1.1.8.1.6.2.1.3", "MHF Creation"},
};
constexpr EnumItem Items2[] = {
    {1, "defMHFnone"},
    {2, "defMHFdefault"},
    {3, "defMHFexplicit"},
    {4, "defMHFdefer"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.6", "MHF ID Permission"},
    {"1.3.111.2.802.1.1.8.1.6.2.1.4", "Permission"},
};
constexpr EnumItem Items3[] = {
    {1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}, {5, "sendIdDefer"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.111.2.802.1.1.8.1.6.1.1.2", "MA Net Format"},
};
constexpr EnumItem Items4[] = {
    {1, "primaryVid"},
    {2, "charString"},
    {3, "unsignedInt16"},
    {4, "rfc2865VpnId"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.111.2.802.1.1.8.1.6.1.1.4", "MA Net CCM Interval"},
};
constexpr EnumItem Items5[] = {
    {0, "intervalInvalid"}, {1, "interval300Hz"}, {2, "interval10ms"}, {3, "interval100ms"},
    {4, "interval1s"},      {5, "interval10s"},   {6, "interval1min"}, {7, "interval10min"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.111.2.802.1.1.8.1.7.1.1.6", "FNG State"},
};
constexpr EnumItem Items6[] = {
    {1, "fngReset"}, {2, "fngDefect"}, {3, "fngReportDefect"}, {4, "fngDefectReported"}, {5, "fngDefectClearing"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.111.2.802.1.1.8.1.7.1.1.10", "Lowest Priority Defect"},
};
constexpr EnumItem Items7[] = {
    {1, "allDef"}, {2, "macRemErrXcon"}, {3, "remErrXcon"}, {4, "errXcon"}, {5, "xcon"}, {6, "noXcon"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.111.2.802.1.1.8.1.7.1.1.13", "Highest Priority Defect"},
};
constexpr EnumItem Items8[] = {
    {0, "none"}, {1, "defRDICCM"}, {2, "defMACstatus"}, {3, "defRemoteCCM"}, {4, "defErrorCCM"}, {5, "defXconCCM"},
};

constexpr EnumColumn Columns9[] = {
    {"1.3.111.2.802.1.1.8.1.7.2.1.8", "Relay"},
};
constexpr EnumItem Items9[] = {
    {1, "rlyHit"},
    {2, "rlyFdb"},
    {3, "rlyMpdb"},
};

constexpr EnumColumn Columns10[] = {
    {"1.3.111.2.802.1.1.8.1.7.2.1.13", "Ingress"},
};
constexpr EnumItem Items10[] = {
    {0, "ingNoTlv"}, {1, "ingOk"}, {2, "ingDown"}, {3, "ingBlocked"}, {4, "ingVid"},
};

constexpr EnumColumn Columns11[] = {
    {"1.3.111.2.802.1.1.8.1.7.2.1.17", "Egress"},
};
constexpr EnumItem Items11[] = {
    {0, "egrNoTlv"}, {1, "egrOK"}, {2, "egrDown"}, {3, "egrBlocked"}, {4, "egrVid"},
};

constexpr EnumColumn Columns12[] = {
    {"1.3.111.2.802.1.1.8.1.7.3.1.2", "Remote Mep State"},
};
constexpr EnumItem Items12[] = {
    {1, "rMepIdle"},
    {2, "rMepStart"},
    {3, "rMepFailed"},
    {4, "rMepOk"},
};

constexpr EnumColumn Columns13[] = {
    {"1.3.111.2.802.1.1.8.1.7.3.1.6", "Port Status TLV"},
};
constexpr EnumItem Items13[] = {
    {0, "psNoPortStateTLV"},
    {1, "psBlocked"},
    {2, "psUp"},
};

constexpr EnumColumn Columns14[] = {
    {"1.3.111.2.802.1.1.8.1.7.3.1.7", "Interface Status TLV"},
};
constexpr EnumItem Items14[] = {
    {0, "isNoInterfaceStatusTLV"},
    {1, "isUp"},
    {2, "isDown"},
    {3, "isTesting"},
    {4, "isUnknown"},
    {5, "isDormant"},
    {6, "isNotPresent"},
    {7, "isLowerLayerDown"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},   {Columns1, Items1, {}},   {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}},   {Columns5, Items5, {}},   {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}},   {Columns9, Items9, {}},   {Columns10, Items10, {}}, {Columns11, Items11, {}},
    {Columns12, Items12, {}}, {Columns13, Items13, {}}, {Columns14, Items14, {}},
};

} // namespace Ieee8021CfmTables

extern const EnumArea Ieee8021Cfm{"1.3.111.2.802.1", "IEEE 802.1 MIBs (connectivity fault management)",
                                  Ieee8021CfmTables::Lists};

} // namespace catalogue
