// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.35), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule35Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.35.1.15", "Auth Password Type"},
};
constexpr EnumItem Items0[] = {
    {1, "manual_string"},
    {2, "client_mac_address"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.35.2.1.1.3", "State"},
};
constexpr EnumItem Items1[] = {
    {1, "unconnected"}, {2, "connecting"}, {3, "authenticating"}, {4, "authenticated"}, {5, "block"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule35Tables

extern const EnumArea EnterpriseModule35{"1.3.6.1.4.1.64223.12.35", "enterprise common module",
                                         EnterpriseModule35Tables::Lists};

} // namespace catalogue
