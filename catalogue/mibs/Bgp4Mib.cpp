// Enumerations of the BGP4-MIB (1.3.6.1.2.1.15), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Bgp4MibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.15.3.1.2", "State"},
};
constexpr EnumItem Items0[] = {
    {1, "idle"}, {2, "connect"}, {3, "active"}, {4, "opensent"}, {5, "openconfirm"}, {6, "established"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.15.3.1.3", "Admin State"},
};
constexpr EnumItem Items1[] = {
    {1, "stop"},
    {2, "start"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.15.6.1.4", "Origin"},
};
constexpr EnumItem Items2[] = {
    {1, "igp"},
    {2, "egp"},
    {3, "incomplete"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.15.6.1.9", "Atomic Aggregate"},
};
constexpr EnumItem Items3[] = {
    {1, "lessSpecificRouteNotSelected"},
    {2, "lessSpecificRouteSelected"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.15.6.1.13", "Best Route"},
};
constexpr EnumItem Items4[] = {
    {1, "false"},
    {2, "true"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace Bgp4MibTables

extern const EnumArea Bgp4Mib{"1.3.6.1.2.1.15", "BGP4-MIB", Bgp4MibTables::Lists};

} // namespace catalogue
