// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.10), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule10Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.10.11.2", "Time Source"},
};
constexpr EnumItem Items0[] = {
    {0, "system"},
    {1, "server1"},
    {2, "server2"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.10.12.1", "State"},
};
constexpr EnumItem Items1[] = {
    {0, "disabled"},
    {1, "repeating"},
    {2, "annual"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace EnterpriseModule10Tables

extern const EnumArea EnterpriseModule10{"1.3.6.1.4.1.64223.12.10", "enterprise common module",
                                         EnterpriseModule10Tables::Lists};

} // namespace catalogue
