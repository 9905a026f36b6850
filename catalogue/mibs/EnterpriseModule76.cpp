// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.76), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule76Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.76.1.3", "Trap Mode"},
    {"1.3.6.1.4.1.64223.12.76.1.4", "Log Mode"},
};
constexpr EnumItem Items0[] = {
    {1, "none"},
    {2, "attackDetected"},
    {3, "attackCleared"},
    {4, "both"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.76.3.1.1.3", "Mode "},
};
constexpr EnumItem Items1[] = {
    {1, "drop"},
    {2, "block"},
    {3, "shutdown"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.76.3.1.1.4", "State  "},
};
constexpr EnumItem Items2[] = {
    {1, "normal"},
    {2, "underAttack"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace EnterpriseModule76Tables

extern const EnumArea EnterpriseModule76{"1.3.6.1.4.1.64223.12.76", "enterprise common module",
                                         EnterpriseModule76Tables::Lists};

} // namespace catalogue
