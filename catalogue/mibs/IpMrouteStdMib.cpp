// Enumerations of the IPMROUTE-STD-MIB (1.3.6.1.2.1.83), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace IpMrouteStdMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.83.1.1.2.1.11", "Protocol"},
    {"1.3.6.1.2.1.83.1.1.3.1.10", "Protocol"},
    {"1.3.6.1.2.1.83.1.1.4.1.3", "Protocol"},
};
constexpr EnumItem Items0[] = {
    {1, "other"}, {2, "local"},         {3, "netmgmt"},      {4, "dvmrp"},     {5, "mospf"}, {6, "pimSparseDense"},
    {7, "cbt"},   {8, "pimSparseMode"}, {9, "pimDenseMode"}, {10, "igmpOnly"}, {11, "bgmp"}, {12, "msdp"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.83.1.1.3.1.6", "State"},
};
constexpr EnumItem Items1[] = {
    {1, "pruned"},
    {2, "forwarding"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace IpMrouteStdMibTables

extern const EnumArea IpMrouteStdMib{"1.3.6.1.2.1.83", "IPMROUTE-STD-MIB", IpMrouteStdMibTables::Lists};

} // namespace catalogue
