// Enumerations of the MAU-MIB (1.3.6.1.2.1.26), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace MauMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.26.2.1.1.4", "State"},
};
constexpr EnumItem Items0[] = {
    {1, "other"}, {2, "unknown"}, {3, "operational"}, {4, "standby"}, {5, "shutdown"}, {6, "reset"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.26.2.1.1.5", "Media Available"},
};
constexpr EnumItem Items1[] = {
    {1, "other"},         {2, "unknown"},       {3, "available"},      {4, "notAvailable"},      {5, "remoteFault"},
    {6, "invalidSignal"}, {7, "remoteJabber"},  {8, "remoteLinkLoss"}, {9, "remoteTest"},        {10, "offline"},
    {11, "autoNegError"}, {12, "pmdLinkFault"}, {13, "wisFrameLoss"},  {14, "wisSignalLoss"},    {15, "pcsLinkFault"},
    {16, "excessiveBER"}, {17, "dxsLinkFault"}, {18, "pxsLinkFault"},  {19, "availableReduced"}, {20, "ready"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.26.2.1.1.7", "Jabber State"},
};
constexpr EnumItem Items2[] = {
    {1, "other"},
    {2, "unknown"},
    {3, "noJabber"},
    {4, "jabbering"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.26.2.2.1.2", "Jack Type"},
};
constexpr EnumItem Items3[] = {
    {1, "other"},  {2, "rj45"},  {3, "rj45S"},   {4, "db9"},      {5, "bnc"},
    {6, "fAUI"},   {7, "mAUI"},  {8, "fiberSC"}, {9, "fiberMIC"}, {10, "fiberST"},
    {11, "telco"}, {12, "mtrj"}, {13, "hssdc"},  {14, "fiberLC"}, {15, "cx4"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.26.5.1.1.2", "Remote Signaling"},
};
constexpr EnumItem Items4[] = {
    {1, "detected"},
    {2, "notdetected"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.2.1.26.5.1.1.4", "Config"},
};
constexpr EnumItem Items5[] = {
    {1, "other"}, {2, "configuring"}, {3, "complete"}, {4, "disabled"}, {5, "parallelDetectFail"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.2.1.26.5.1.1.8", "Restart"},
};
constexpr EnumItem Items6[] = {
    {1, "restart"},
    {2, "norestart"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.2.1.26.5.1.1.12", "Remote Fault Advertised"},
    {"1.3.6.1.2.1.26.5.1.1.13", "Remote Fault Received"},
};
constexpr EnumItem Items7[] = {
    {1, "noError"},
    {2, "offline"},
    {3, "linkFailure"},
    {4, "autoNegError"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}}, {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}}, {Columns7, Items7, {}},
};

} // namespace MauMibTables

extern const EnumArea MauMib{"1.3.6.1.2.1.26", "MAU-MIB", MauMibTables::Lists};

} // namespace catalogue
