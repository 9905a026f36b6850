// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.52), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule52Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.52.2.3.1.8", "Mode"},
};
constexpr EnumItem Items0[] = {
    {1, "dense"},
    {2, "sparse"},
    {3, "sparseDense"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.52.3.4.3", "Last Hop SPT Switch over"},
};
constexpr EnumItem Items1[] = {
    {1, "never"},
    {2, "immediately"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.52.3.8.2.1.5", "Type"},
};
constexpr EnumItem Items2[] = {
    {1, "none"},
    {2, "static"},
    {3, "dynamic"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace EnterpriseModule52Tables

extern const EnumArea EnterpriseModule52{"1.3.6.1.4.1.64223.12.52", "enterprise common module",
                                         EnterpriseModule52Tables::Lists};

} // namespace catalogue
