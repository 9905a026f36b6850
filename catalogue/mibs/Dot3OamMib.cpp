// Enumerations of the DOT3-OAM-MIB (1.3.6.1.2.1.158), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Dot3OamMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.158.1.1.1.2", "Operation State"},
};
constexpr EnumItem Items0[] = {
    {1, "disabled"},
    {2, "linkFault"},
    {3, "passiveWait"},
    {4, "activeSendLocal"},
    {5, "sendLocalAndRemote"},
    {6, "sendLocalAndRemoteOk"},
    {7, "oamPeeringLocallyRejected"},
    {8, "oamPeeringRemotelyRejected"},
    {9, "operational"},
    {10, "nonOperHalfDuplex"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.158.1.1.1.3", " Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "passive"},
    {2, "active"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.158.1.2.1.4", "Mode"},
};
constexpr EnumItem Items2[] = {
    {1, "passive"},
    {2, "active"},
    {3, "unknown"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.158.1.3.1.1", "Loopback State"},
};
constexpr EnumItem Items3[] = {
    {1, "noLoopback"},          {2, "initiatingLoopback"}, {3, "remoteLoopback"},
    {4, "terminatingLoopback"}, {5, "localLoopback"},      {6, "unknown"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.158.1.3.1.2", "Loopback Ignore RX"},
};
constexpr EnumItem Items4[] = {
    {1, "ignore"},
    {2, "process"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.2.1.158.1.6.1.4", "Event Log Type"},
};
constexpr EnumItem Items5[] = {
    {1, "erroredSymbolEvent"},  {2, "erroredFramePeriodEvent"},
    {3, "erroredFrameEvent"},   {4, "erroredFrameSecondsEvent"},
    {256, "linkFault"},         {257, "dyingGaspEvent"},
    {258, "criticalLinkEvent"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.2.1.158.1.6.1.5", "Event Log Location"},
};
constexpr EnumItem Items6[] = {
    {1, "local"},
    {2, "remote"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}}, {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}},
};

} // namespace Dot3OamMibTables

extern const EnumArea Dot3OamMib{"1.3.6.1.2.1.158", "DOT3-OAM-MIB", Dot3OamMibTables::Lists};

} // namespace catalogue
