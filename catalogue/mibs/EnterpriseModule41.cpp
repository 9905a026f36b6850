// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.41), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule41Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.41.1.4", "Mode"},
};
constexpr EnumItem Items0[] = {
    {1, "vlan-based"},
    {2, "port-based"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.41.1.5", "Trap Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "none"},
    {2, "loop-detected"},
    {3, "loop-cleared"},
    {4, "both"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.41.3.1.1.4", "Loop State"},
};
constexpr EnumItem Items2[] = {
    {1, "normal"},
    {2, "loop"},
    {3, "error"},
    {4, "none"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace EnterpriseModule41Tables

extern const EnumArea EnterpriseModule41{"1.3.6.1.4.1.64223.12.41", "enterprise common module",
                                         EnterpriseModule41Tables::Lists};

} // namespace catalogue
