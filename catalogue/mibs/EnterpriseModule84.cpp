// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.84), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule84Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.84.1.4.1.1", "Address Type"},
};
constexpr EnumItem Items0[] = {
    {2, "ipv6"},
    {4, "ipv6z"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule84Tables

extern const EnumArea EnterpriseModule84{"1.3.6.1.4.1.64223.12.84", "enterprise common module",
                                         EnterpriseModule84Tables::Lists};

} // namespace catalogue
