// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.78), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule78Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.78.3.1.1.3", "West Port State"},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.5", "East Port State"},
};
constexpr EnumItem Items0[] = {
    {1, "fowarding"},
    {2, "blocking"},
    {3, "signal-fail"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.78.3.1.1.6", "RPL Port"},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.27", "Operation RPL Port"},
};
constexpr EnumItem Items1[] = {
    {1, "none"},
    {2, "west"},
    {3, "east"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.78.3.1.1.13", "Ring State"},
};
constexpr EnumItem Items2[] = {
    {1, "begin"},
    {2, "init"},
    {3, "idle"},
    {4, "protection"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.78.3.1.1.15", "RPL Owner Operation Status"},
};
constexpr EnumItem Items3[] = {
    {1, "active"},
    {2, "inactive"},
    {3, "disabled"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace EnterpriseModule78Tables

extern const EnumArea EnterpriseModule78{"1.3.6.1.4.1.64223.12.78", "enterprise common module",
                                         EnterpriseModule78Tables::Lists};

} // namespace catalogue
