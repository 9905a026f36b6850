// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.64), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule64Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.64.3.6.1.1", "Profile Address Type"},
};
constexpr EnumItem Items0[] = {
    {0, "unknown"},
    {1, "ipv4"},
    {2, "ipv6"},
    {16, "dns"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule64Tables

extern const EnumArea EnterpriseModule64{"1.3.6.1.4.1.64223.12.64", "enterprise common module",
                                         EnterpriseModule64Tables::Lists};

} // namespace catalogue
