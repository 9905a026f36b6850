// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.71), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule71Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.71.3.1", "TTL Status"},
};
constexpr EnumItem Items0[] = {
    {1, "decrease"},
    {2, "nodecrease"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.71.3.2", "Source MAC Status"},
};
constexpr EnumItem Items1[] = {
    {1, "replace"},
    {2, "noreplace"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule71Tables

extern const EnumArea EnterpriseModule71{"1.3.6.1.4.1.64223.12.71", "enterprise common module",
                                         EnterpriseModule71Tables::Lists};

} // namespace catalogue
