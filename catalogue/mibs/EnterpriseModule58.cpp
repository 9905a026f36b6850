// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.58), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule58Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.58.1.1.1.2", "Type"},
};
constexpr EnumItem Items0[] = {
    {0, "fastEthernet"},
    {1, "gigaEthernet"},
    {2, "other"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.58.1.1.1.3", "Link State"},
};
constexpr EnumItem Items1[] = {
    {0, "link-down"},
    {1, "link-up"},
    {2, "other"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.58.1.1.1.4", "Pair 1 State"},
    {"1.3.6.1.4.1.64223.12.58.1.1.1.5", "Pair 2 State"},
    {"1.3.6.1.4.1.64223.12.58.1.1.1.6", "Pair 3 State"},
    {"1.3.6.1.4.1.64223.12.58.1.1.1.7", "Pair 4 State"},
};
constexpr EnumItem Items2[] = {
    {0, "ok"},      {1, "open"},  {2, "short"},    {3, "open-short"}, {4, "crosstalk"},
    {5, "unknown"}, {6, "count"}, {7, "no-cable"}, {8, "other"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.58.1.1.1.12", "Action"},
};
constexpr EnumItem Items3[] = {
    {1, "action"},
    {2, "processing"},
    {3, "other"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace EnterpriseModule58Tables

extern const EnumArea EnterpriseModule58{"1.3.6.1.4.1.64223.12.58", "enterprise common module",
                                         EnterpriseModule58Tables::Lists};

} // namespace catalogue
