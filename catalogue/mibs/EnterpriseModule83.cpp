// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.83), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule83Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.83.2", "Method"},
};
constexpr EnumItem Items0[] = {
    {1, "no-split-horizon"},
    {2, "split-horizon"},
    {3, "poison-reverse"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule83Tables

extern const EnumArea EnterpriseModule83{"1.3.6.1.4.1.64223.12.83", "enterprise common module",
                                         EnterpriseModule83Tables::Lists};

} // namespace catalogue
