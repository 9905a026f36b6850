// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.51), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule51Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.51.3.2.1.3", "Color"},
    {"1.3.6.1.4.1.64223.12.51.3.4.1.5", "Color"},
};
constexpr EnumItem Items0[] = {
    {1, "green"},
    {2, "red"},
    {3, "yellow"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule51Tables

extern const EnumArea EnterpriseModule51{"1.3.6.1.4.1.64223.12.51", "enterprise common module",
                                         EnterpriseModule51Tables::Lists};

} // namespace catalogue
