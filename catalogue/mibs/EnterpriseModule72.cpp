// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.72), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule72Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.72.3.1.1.1.1", "Type"},
};
constexpr EnumItem Items0[] = {
    {1, "Temperature"}, {2, "Voltage"}, {3, "Bias"}, {4, "TX Power"}, {5, "RX Power"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.72.3.2.2.1.2", "Port Shutdown"},
};
constexpr EnumItem Items1[] = {
    {1, "alarm"},
    {2, "warning"},
    {3, "none"},
    {4, "other"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule72Tables

extern const EnumArea EnterpriseModule72{"1.3.6.1.4.1.64223.12.72", "enterprise common module",
                                         EnterpriseModule72Tables::Lists};

} // namespace catalogue
