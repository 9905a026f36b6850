// Enumerations of the RMON-MIB (1.3.6.1.2.1.16), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace RmonMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.16.19.5", "Reset Control"},
};
constexpr EnumItem Items0[] = {
    {1, "running"},
    {2, "warmBoot"},
    {3, "coldBoot"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace RmonMibTables

extern const EnumArea RmonMib{"1.3.6.1.2.1.16", "RMON-MIB", RmonMibTables::Lists};

} // namespace catalogue
