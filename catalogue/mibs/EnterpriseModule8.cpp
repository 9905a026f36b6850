// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.8), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule8Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.8.1.2.2", "Role"},
};
constexpr EnumItem Items0[] = {
    {1, "cs"},
    {2, "cas"},
    {3, "ms"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.8.1.6.1.3", "Role"},
};
constexpr EnumItem Items1[] = {
    {1, "commander"},
    {2, "candidate"},
    {3, "member"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule8Tables

extern const EnumArea EnterpriseModule8{"1.3.6.1.4.1.64223.12.8", "enterprise common module",
                                        EnterpriseModule8Tables::Lists};

} // namespace catalogue
