// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.19), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule19Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.19.2.3", "mode"},
};
constexpr EnumItem Items0[] = {
    {1, "strict"},
    {2, "fuzzy"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.19.2.5", "Current Status"},
};
constexpr EnumItem Items1[] = {
    {1, "normal"},
    {2, "exhausted"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule19Tables

extern const EnumArea EnterpriseModule19{"1.3.6.1.4.1.64223.12.19", "enterprise common module",
                                         EnterpriseModule19Tables::Lists};

} // namespace catalogue
