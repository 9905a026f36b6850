// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.61), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule61Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.61.3.2.1.4", "Mechanism"},
    {"1.3.6.1.4.1.64223.12.61.3.2.1.5", "Mechanism Effective "},
    {"1.3.6.1.4.1.64223.12.61.3.10.1.3", "Mechanism"},
};
constexpr EnumItem Items0[] = {
    {1, "strict"},
    {2, "wrr"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule61Tables

extern const EnumArea EnterpriseModule61{"1.3.6.1.4.1.64223.12.61", "enterprise common module",
                                         EnterpriseModule61Tables::Lists};

} // namespace catalogue
