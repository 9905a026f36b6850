// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.67), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule67Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.67.3.1.1.2", "Method"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "internal"},
    {3, "external"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.67.3.1.1.3", "Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "other"},
    {2, "mac"},
    {3, "phy-copper"},
    {4, "phy-fiber"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.67.3.2.1.9", "Status"},
};
constexpr EnumItem Items2[] = {
    {1, "other"},
    {2, "success"},
    {3, "fail"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace EnterpriseModule67Tables

extern const EnumArea EnterpriseModule67{"1.3.6.1.4.1.64223.12.67", "enterprise common module",
                                         EnterpriseModule67Tables::Lists};

} // namespace catalogue
