// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.70), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule70Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.70.1.1.1.4", "Type"},
};
constexpr EnumItem Items0[] = {
    {1, "self"},
    {2, "permanent"},
    {3, "permanentdrop"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule70Tables

extern const EnumArea EnterpriseModule70{"1.3.6.1.4.1.64223.12.70", "enterprise common module",
                                         EnterpriseModule70Tables::Lists};

} // namespace catalogue
