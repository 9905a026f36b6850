// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.81), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule81Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.81.3.1.1.1", "Type"},
};
constexpr EnumItem Items0[] = {
    {1, "trap"},
    {2, "syslog"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule81Tables

extern const EnumArea EnterpriseModule81{"1.3.6.1.4.1.64223.12.81", "enterprise common module",
                                         EnterpriseModule81Tables::Lists};

} // namespace catalogue
