// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.29), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule29Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.29.1.7", "Send Test Message"},
};
constexpr EnumItem Items0[] = {
    {1, "send"},
    {2, "noAction"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.29.2.1", "Send Test Status"},
};
constexpr EnumItem Items1[] = {
    {1, "success"},
    {2, "failed"},
    {3, "in-processing"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule29Tables

extern const EnumArea EnterpriseModule29{"1.3.6.1.4.1.64223.12.29", "enterprise common module",
                                         EnterpriseModule29Tables::Lists};

} // namespace catalogue
