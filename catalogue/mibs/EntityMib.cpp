// Enumerations of the ENTITY-MIB (1.3.6.1.2.1.47), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EntityMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.47.1.1.1.1.5", "Class"},
};
constexpr EnumItem Items0[] = {
    {1, "other"}, {2, "unknown"}, {3, "chassis"}, {4, "backplane"}, {5, "container"}, {6, "powerSupply"},
    {7, "fan"},   {8, "sensor"},  {9, "module"},  {10, "port"},     {11, "stack"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EntityMibTables

extern const EnumArea EntityMib{"1.3.6.1.2.1.47", "ENTITY-MIB", EntityMibTables::Lists};

} // namespace catalogue
