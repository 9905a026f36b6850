// Enumerations of the MGMD-STD-MIB (IGMP and MLD) (1.3.6.1.2.1.185), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace MgmdStdMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.185.1.2.1.5", "State"},
    {"1.3.6.1.4.1.64223.12.18.1.4.1.5", "State"},
};
constexpr EnumItem Items0[] = {
    {1, "enabled"},
    {2, "disabled"},
    {4, "createAndGo"},
    {6, "destroy"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.185.1.4.1.10", "Source Filter Mode"},
    {"1.3.6.1.4.1.64223.12.18.1.6.1.10", "Source Filter Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "include"},
    {2, "exclude"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace MgmdStdMibTables

extern const EnumArea MgmdStdMib{"1.3.6.1.2.1.185", "MGMD-STD-MIB (IGMP and MLD)", MgmdStdMibTables::Lists};

} // namespace catalogue
