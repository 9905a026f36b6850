// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.56), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule56Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.56.3.2.1.3", "Type"},
};
constexpr EnumItem Items0[] = {
    {1, "static"}, {2, "mac-based-access-control"}, {3, "ieee8021x"}, {4, "wac"}, {5, "vpac"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule56Tables

extern const EnumArea EnterpriseModule56{"1.3.6.1.4.1.64223.12.56", "enterprise common module",
                                         EnterpriseModule56Tables::Lists};

} // namespace catalogue
