// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.85), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule85Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.85.1.3.1.1.4", "Priority"},
    {"1.3.6.1.4.1.64223.12.85.1.3.2.1.3", "Priority"},
};
constexpr EnumItem Items0[] = {
    {1, "primary"},
    {2, "secondary"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule85Tables

extern const EnumArea EnterpriseModule85{"1.3.6.1.4.1.64223.12.85", "enterprise common module",
                                         EnterpriseModule85Tables::Lists};

} // namespace catalogue
