// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.25), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule25Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.25.1.2", "Trap Control"},
};
constexpr EnumItem Items0[] = {
    {1, "none"},
    {2, "stormOccurred"},
    {3, "stormCleared"},
    {4, "both"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.25.3.1.1.3", "Broadcast State"},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.4", "Multicast State"},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.5", "Unicast State"},
    {"1.3.6.1.4.1.64223.12.35.1.1", "State"},
};
constexpr EnumItem Items1[] = {
    {1, "disabled"},
    {2, "enabled"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.25.3.1.1.6", "Action State"},
};
constexpr EnumItem Items2[] = {
    {1, "shutdown"},
    {2, "drop"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.25.3.1.1.9", "Shutdown Forever"},
};
constexpr EnumItem Items3[] = {
    {1, "yes"},
    {2, "no"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace EnterpriseModule25Tables

extern const EnumArea EnterpriseModule25{"1.3.6.1.4.1.64223.12.25", "enterprise common module",
                                         EnterpriseModule25Tables::Lists};

} // namespace catalogue
