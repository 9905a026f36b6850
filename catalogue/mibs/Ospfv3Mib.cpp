// Enumerations of the OSPFV3-MIB (1.3.6.1.2.1.191), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Ospfv3MibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.191.1.2.1.2", "Import AS Extern"},
};
constexpr EnumItem Items0[] = {
    {1, "importExternal"},
    {2, "importNoExternal"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.191.1.2.1.8", "Summary"},
};
constexpr EnumItem Items1[] = {
    {1, "noAreaSummary"},
    {2, "sendAreaSummary"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.191.1.7.1.4", "Type"},
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.4", "Type"},
};
constexpr EnumItem Items2[] = {
    {1, "broadcast"},
    {2, "nbma"},
    {3, "pointToPoint"},
    {5, "pointToMultipoint"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.191.1.7.1.12", "State"},
};
constexpr EnumItem Items3[] = {
    {1, "down"},
    {2, "loopback"},
    {3, "waiting"},
    {4, "pointToPoint"},
    {5, "designatedRouter"},
    {6, "backupDesignatedRouter"},
    {7, "otherDesignatedRouter"},
    {8, "standby"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.191.1.8.1.9", "State"},
    {"1.3.6.1.4.1.64223.11.118.3.3.7.1.7", "State"},
};
constexpr EnumItem Items4[] = {
    {1, "down"},
    {4, "pointToPoint"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.2.1.191.1.12.1.2", "Area LSDB Type"},
};
constexpr EnumItem Items5[] = {
    {8195, "interAreaPrefixLsa"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}}, {Columns5, Items5, {}},
};

} // namespace Ospfv3MibTables

extern const EnumArea Ospfv3Mib{"1.3.6.1.2.1.191", "OSPFV3-MIB", Ospfv3MibTables::Lists};

} // namespace catalogue
