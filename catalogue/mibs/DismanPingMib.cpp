// Enumerations of the DISMAN-PING-MIB (1.3.6.1.2.1.80), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace DismanPingMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.80.1.2.1.3", "Target Address Type"},
    {"1.3.6.1.2.1.80.1.2.1.18", "Source Address Type"},
};
constexpr EnumItem Items0[] = {
    {1, "ipv4"},
    {2, "ipv6"},
    {4, "ipv6z"},
    {16, "dns"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type"},
    {"1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type"},
};
constexpr EnumItem Items1[] = {
    {1, "IPv4"},
    {2, "IPv6"},
    {16, "dns"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace DismanPingMibTables

extern const EnumArea DismanPingMib{"1.3.6.1.2.1.80", "DISMAN-PING-MIB", DismanPingMibTables::Lists};

} // namespace catalogue
