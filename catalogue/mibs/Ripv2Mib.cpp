// Enumerations of the RIPv2-MIB (1.3.6.1.2.1.23), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Ripv2MibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type"},
};
constexpr EnumItem Items0[] = {
    {1, "None"},
    {2, "Simple Password"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send"},
};
constexpr EnumItem Items1[] = {
    {1, "doNotSend"},
    {2, "ripVersion1"},
    {3, "rip1Compatible"},
    {4, "ripVersion2"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version"},
};
constexpr EnumItem Items2[] = {
    {1, "rip1"},
    {2, "rip2"},
    {3, "rip1OrRip2"},
    {4, "doNotRecieve"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.23.3.1.8", "IF Configuration Status"},
};
constexpr EnumItem Items3[] = {
    {1, "active"},
    {2, "notInService"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace Ripv2MibTables

extern const EnumArea Ripv2Mib{"1.3.6.1.2.1.23", "RIPv2-MIB", Ripv2MibTables::Lists};

} // namespace catalogue
