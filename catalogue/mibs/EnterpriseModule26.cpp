// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.26), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule26Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.26.4.1.1.4", "Reach State"},
};
constexpr EnumItem Items0[] = {
    {1, "incomplete"}, {2, "reachable"}, {3, "stale"}, {4, "delay"}, {5, "probe"}, {6, "static"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.26.4.2", "IPv6 Neighbor Cache Delete Action"},
};
constexpr EnumItem Items1[] = {
    {1, "all"},
    {2, "static-all"},
    {3, "dynamic-all"},
    {4, "other"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule26Tables

extern const EnumArea EnterpriseModule26{"1.3.6.1.4.1.64223.12.26", "enterprise common module",
                                         EnterpriseModule26Tables::Lists};

} // namespace catalogue
