// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.69), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule69Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.69.3.2.1.2", "VLAN Type"},
};
constexpr EnumItem Items0[] = {
    {1, "isolated"},
    {2, "community"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule69Tables

extern const EnumArea EnterpriseModule69{"1.3.6.1.4.1.64223.12.69", "enterprise common module",
                                         EnterpriseModule69Tables::Lists};

} // namespace catalogue
