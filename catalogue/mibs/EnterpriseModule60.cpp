// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.60), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule60Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.60.3.1.1.2", "Port Type"},
};
constexpr EnumItem Items0[] = {
    {1, "none"},
    {2, "tunnel"},
    {3, "uplink"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule60Tables

extern const EnumArea EnterpriseModule60{"1.3.6.1.4.1.64223.12.60", "enterprise common module",
                                         EnterpriseModule60Tables::Lists};

} // namespace catalogue
