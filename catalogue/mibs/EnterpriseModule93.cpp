// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.93), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule93Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.93.1.2.1.2", "Port Type"},
};
constexpr EnumItem Items0[] = {
    {1, "none"},
    {2, "uni"},
    {3, "nni"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.93.1.3.1.1", "Protocol Index"},
};
constexpr EnumItem Items1[] = {
    {1, "stp"},
    {2, "gvrp"},
    {3, "mac-01-00-0C-CC-CC-CC"},
    {4, "mac-01-00-0C-CC-CC-CD"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule93Tables

extern const EnumArea EnterpriseModule93{"1.3.6.1.4.1.64223.12.93", "enterprise common module",
                                         EnterpriseModule93Tables::Lists};

} // namespace catalogue
