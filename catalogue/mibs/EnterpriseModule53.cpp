// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.53), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule53Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.53.4.1.2", "State"},
    {"1.3.6.1.4.1.64223.12.53.7.1.2", "State"},
    {"1.3.6.1.4.1.64223.12.53.23.1.2", "State"},
    {"1.3.6.1.4.1.64223.12.53.26.1.2", "State"},
};
constexpr EnumItem Items0[] = {
    {1, "permit"},
    {2, "deny"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.53.5.1.4", "Action"},
    {"1.3.6.1.4.1.64223.12.53.8.1.4", "Action"},
    {"1.3.6.1.4.1.64223.12.53.24.1.4", "Max. Group Action"},
    {"1.3.6.1.4.1.64223.12.53.27.1.4", "Max. Group Action"},
};
constexpr EnumItem Items1[] = {
    {1, "drop"},
    {2, "replace"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule53Tables

extern const EnumArea EnterpriseModule53{"1.3.6.1.4.1.64223.12.53", "enterprise common module",
                                         EnterpriseModule53Tables::Lists};

} // namespace catalogue
