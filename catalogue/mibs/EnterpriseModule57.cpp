// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.57), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule57Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.57.3.1.1.2", "Role"},
};
constexpr EnumItem Items0[] = {
    {1, "nni"},
    {2, "uni"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.57.3.3.1.4", "SVID Operation"},
    {"1.3.6.1.4.1.64223.12.57.4.2.1.17", "SP-VLAN ID Operation"},
};
constexpr EnumItem Items1[] = {
    {1, "add"},
    {2, "replace"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule57Tables

extern const EnumArea EnterpriseModule57{"1.3.6.1.4.1.64223.12.57", "enterprise common module",
                                         EnterpriseModule57Tables::Lists};

} // namespace catalogue
