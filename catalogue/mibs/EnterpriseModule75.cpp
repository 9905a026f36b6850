// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.75), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule75Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.75.3.1.1.2", "Classification"},
};
constexpr EnumItem Items0[] = {
    {1, "macBased"},
    {2, "subnetBased"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule75Tables

extern const EnumArea EnterpriseModule75{"1.3.6.1.4.1.64223.12.75", "enterprise common module",
                                         EnterpriseModule75Tables::Lists};

} // namespace catalogue
