// Enumerations of the DISMAN-TRACEROUTE-MIB (1.3.6.1.2.1.81), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace DismanTracerouteMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.81.1.2.1.3", "Target Address Type"},
};
constexpr EnumItem Items0[] = {
    {1, "ipv4"},
    {2, "ipv6"},
    {16, "dns"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.81.1.5.1.2", "IP Target Address Type"},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.9", "Address Type"},
};
constexpr EnumItem Items1[] = {
    {0, "unknown"},
    {1, "IPv4"},
    {2, "IPv6"},
    {16, "dns"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace DismanTracerouteMibTables

extern const EnumArea DismanTracerouteMib{"1.3.6.1.2.1.81", "DISMAN-TRACEROUTE-MIB", DismanTracerouteMibTables::Lists};

} // namespace catalogue
