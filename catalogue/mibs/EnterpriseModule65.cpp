// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.65), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule65Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.65.3.1.1.3", "Packet Type"},
};
constexpr EnumItem Items0[] = {
    {1, "broadcast"},
    {2, "multicast"},
    {3, "unicast"},
    {4, "all_frame"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.65.3.1.1.4", "Level"},
};
constexpr EnumItem Items1[] = {
    {1, "packet"},
    {2, "byte"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule65Tables

extern const EnumArea EnterpriseModule65{"1.3.6.1.4.1.64223.12.65", "enterprise common module",
                                         EnterpriseModule65Tables::Lists};

} // namespace catalogue
