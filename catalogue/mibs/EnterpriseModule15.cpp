// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.15), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule15Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.15.1.2", "Version"},
    {"1.3.6.1.4.1.64223.12.15.1.2", "STP Version"},
};
constexpr EnumItem Items0[] = {
    {0, "stp"},
    {1, "rstp"},
    {2, "mstp"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.15.2.3.1.10", "Type"},
};
constexpr EnumItem Items1[] = {
    {0, "cist"},
    {1, "msti"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.15.2.4.1.7", "Administration Edge Port"},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.8", "Operation Edge Port"},
};
constexpr EnumItem Items2[] = {
    {1, "true"},
    {2, "false"},
    {3, "auto"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.15.2.4.1.9", "Administration P2P"},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.10", "Operation P2P"},
};
constexpr EnumItem Items3[] = {
    {0, "true"},
    {1, "false"},
    {2, "auto"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.15.2.5.1.6", "State"},
};
constexpr EnumItem Items4[] = {
    {1, "other"},      {2, "disabled"}, {3, "discarding"},     {4, "learning"},
    {5, "forwarding"}, {6, "broken"},   {7, "no-stp-enabled"}, {8, "err-disabled"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.15.2.5.1.7", "Role"},
};
constexpr EnumItem Items5[] = {
    {0, "disabled"},   {1, "alternate"}, {2, "backup"}, {3, "root"},
    {4, "designated"}, {5, "master"},    {6, "nonstp"}, {7, "loopback"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}}, {Columns5, Items5, {}},
};

} // namespace EnterpriseModule15Tables

extern const EnumArea EnterpriseModule15{"1.3.6.1.4.1.64223.12.15", "enterprise common module",
                                         EnterpriseModule15Tables::Lists};

} // namespace catalogue
