// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.12), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule12Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.12.2.1.1", "Index"},
};
constexpr EnumItem Items0[] = {
    {1, "swSysLogServerIndex-1"},
    {2, "swSysLogServerIndex-2"},
    {3, "swSysLogServerIndex-3"},
    {4, "swSysLogServerIndex-4"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.12.2.1.3", "Facility"},
};
constexpr EnumItem Items1[] = {
    {0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"},
    {4, "local4"}, {5, "local5"}, {6, "local6"}, {7, "local7"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.12.2.1.4", "Severity"},
};
constexpr EnumItem Items2[] = {
    {2, "warning"},  {3, "informational"}, {4, "emergency"}, {5, "alert"},
    {6, "critical"}, {7, "error"},         {8, "notice"},    {9, "debug"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.12.3.1", "Method"},
};
constexpr EnumItem Items3[] = {
    {1, "time-interval"},
    {2, "on-demand"},
    {3, "log-trigger"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace EnterpriseModule12Tables

extern const EnumArea EnterpriseModule12{"1.3.6.1.4.1.64223.12.12", "enterprise common module",
                                         EnterpriseModule12Tables::Lists};

} // namespace catalogue
