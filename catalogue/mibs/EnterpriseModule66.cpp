// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.66), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule66Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.2", "Time"},
};
constexpr EnumItem Items0[] = {
    {1, "fifteen-minute"},
    {2, "one-day"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.3", "Type"},
};
constexpr EnumItem Items1[] = {
    {1, "slot1"}, {2, "slot2"}, {3, "slot3"}, {4, "slot4"}, {5, "slot5"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule66Tables

extern const EnumArea EnterpriseModule66{"1.3.6.1.4.1.64223.12.66", "enterprise common module",
                                         EnterpriseModule66Tables::Lists};

} // namespace catalogue
