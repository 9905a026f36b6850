// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.63), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule63Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.63.3.1.1.1.3", "Lock Address Mode"},
};
constexpr EnumItem Items0[] = {
    {1, "permanent"},
    {2, "deleteOnTimeout"},
    {3, "deleteOnReset"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.63.3.3.1.1.2", "Add Control"},
};
constexpr EnumItem Items1[] = {
    {1, "other"},
    {2, "add"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule63Tables

extern const EnumArea EnterpriseModule63{"1.3.6.1.4.1.64223.12.63", "enterprise common module",
                                         EnterpriseModule63Tables::Lists};

} // namespace catalogue
