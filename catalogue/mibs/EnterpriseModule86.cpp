// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.86), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule86Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.86.1.1.1.2", "AIS Period"},
    {"1.3.6.1.4.1.64223.12.86.1.1.1.6", "Lock Period"},
};
constexpr EnumItem Items0[] = {
    {1, "one-second"},
    {2, "one-minute"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.86.1.1.1.4", "AIS Status"},
    {"1.3.6.1.4.1.64223.12.86.1.1.1.8", "Lock Status"},
};
constexpr EnumItem Items1[] = {
    {1, "detected"},
    {2, "cleared"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.86.1.2.1.1", "Lock Control Action"},
};
constexpr EnumItem Items2[] = {
    {1, "start"},
    {2, "stop"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace EnterpriseModule86Tables

extern const EnumArea EnterpriseModule86{"1.3.6.1.4.1.64223.12.86", "enterprise common module",
                                         EnterpriseModule86Tables::Lists};

} // namespace catalogue
