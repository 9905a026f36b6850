// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.24), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule24Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.24.1.2", "Power Disconnect Method"},
    {"1.3.6.1.4.1.64223.12.24.1.11.1.3", "Power Disconnect Method"},
    {"1.3.6.1.4.1.64223.12.24.2.1.1.5", "Power Disconnect Method"},
};
constexpr EnumItem Items0[] = {
    {1, "denyNextPort"},
    {2, "denyLowPriorityPort"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.24.1.4", "PoE Mode"},
    {"1.3.6.1.4.1.64223.12.24.1.4", "Led Mode"},
    {"1.3.6.1.4.1.64223.12.24.1.11.1.5", "Led Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "normal"},
    {2, "poe"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.24.3.1.1.3", "Priority"},
};
constexpr EnumItem Items2[] = {
    {1, "critical"},
    {2, "high"},
    {3, "low"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.24.3.1.1.4", "Power Limit"},
};
constexpr EnumItem Items3[] = {
    {1, "class0"}, {2, "class1"}, {3, "class2"}, {4, "class3"}, {5, "user-defined"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.24.4.1.1.7", "Led State"},
};
constexpr EnumItem Items4[] = {
    {1, "on"},
    {2, "off"},
    {3, "error"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace EnterpriseModule24Tables

extern const EnumArea EnterpriseModule24{"1.3.6.1.4.1.64223.12.24", "enterprise common module",
                                         EnterpriseModule24Tables::Lists};

} // namespace catalogue
