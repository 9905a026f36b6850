// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.74), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule74Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.74.3.2.1.3", "Mode"},
};
constexpr EnumItem Items0[] = {
    {1, "auto"},
    {2, "manual"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule74Tables

extern const EnumArea EnterpriseModule74{"1.3.6.1.4.1.64223.12.74", "enterprise common module",
                                         EnterpriseModule74Tables::Lists};

} // namespace catalogue
