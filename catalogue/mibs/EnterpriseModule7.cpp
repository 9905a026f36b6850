// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.7), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule7Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.7.2.4", "File Control"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "inactive"},
    {3, "start"},
    {4, "delete"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.7.2.5", "File Show State"},
};
constexpr EnumItem Items1[] = {
    {1, "none"},
    {2, "rsa"},
    {3, "dsa"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule7Tables

extern const EnumArea EnterpriseModule7{"1.3.6.1.4.1.64223.12.7", "enterprise common module",
                                        EnterpriseModule7Tables::Lists};

} // namespace catalogue
