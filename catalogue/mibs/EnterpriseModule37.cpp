// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.37), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule37Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.37.1.3", "Illegal Server Log Suppress Duration"},
};
constexpr EnumItem Items0[] = {
    {1, "duration_1min"},
    {2, "duration_5min"},
    {3, "duration_30min"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule37Tables

extern const EnumArea EnterpriseModule37{"1.3.6.1.4.1.64223.12.37", "enterprise common module",
                                         EnterpriseModule37Tables::Lists};

} // namespace catalogue
