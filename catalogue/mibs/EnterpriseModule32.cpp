// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.32), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule32Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.32.3.1.1.5", "Status"},
};
constexpr EnumItem Items0[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "notReady"}, {4, "createAndGo"}, {6, "destroy"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule32Tables

extern const EnumArea EnterpriseModule32{"1.3.6.1.4.1.64223.12.32", "enterprise common module",
                                         EnterpriseModule32Tables::Lists};

} // namespace catalogue
