// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.73), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule73Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.73.1.5", "Clear Statistic Counter"},
    {"1.3.6.1.4.1.64223.12.73.1.6", "Clear Statistic Counter"},
    {"1.3.6.1.4.1.64223.12.73.3.1.3.1.100", "Clear Group"},
    {"1.3.6.1.4.1.64223.12.73.3.2.3.1.100", "Clear Group"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "clear"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.30", "Querier Role"},
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.30", "Querier Role"},
};
constexpr EnumItem Items1[] = {
    {1, "querier"},
    {2, "non-querier"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.73.3.1.1.1.60", "Version"},
};
constexpr EnumItem Items2[] = {
    {1, "version-1"},
    {2, "version-2"},
    {3, "version-3"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.73.3.2.1.1.60", "Version"},
};
constexpr EnumItem Items3[] = {
    {1, "version-1"},
    {2, "version-2"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace EnterpriseModule73Tables

extern const EnumArea EnterpriseModule73{"1.3.6.1.4.1.64223.12.73", "enterprise common module",
                                         EnterpriseModule73Tables::Lists};

} // namespace catalogue
