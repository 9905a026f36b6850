// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.87), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule87Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.87.1.1.1.3", "Operation State"},
};
constexpr EnumItem Items0[] = {
    {1, "operational"},
    {2, "non-operational"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.87.1.1.1.4", "Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "shutdown"},
    {2, "normal"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.87.1.1.1.6", "Link State"},
};
constexpr EnumItem Items2[] = {
    {1, "unknown"}, {2, "bidirectional"}, {3, "tx-fault"}, {4, "rx-fault"}, {5, "link-down"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace EnterpriseModule87Tables

extern const EnumArea EnterpriseModule87{"1.3.6.1.4.1.64223.12.87", "enterprise common module",
                                         EnterpriseModule87Tables::Lists};

} // namespace catalogue
