// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.23), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule23Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.23.1.1", "Trap Log State"},
    {"1.3.6.1.4.1.64223.12.24.3.1.1.2", "State"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "enable"},
    {3, "disable"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.23.3.2.1.10", "Learning Status"},
};
constexpr EnumItem Items1[] = {
    {1, "normal"},
    {2, "stop"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.23.3.2.1.16", "ARP Inspection"},
};
constexpr EnumItem Items2[] = {
    {1, "disabled"},
    {2, "strict"},
    {3, "loose"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.23.3.2.1.18", "IP Protocol"},
};
constexpr EnumItem Items3[] = {
    {1, "all"},
    {2, "ipv4"},
    {3, "ipv6"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.23.4.1.1.6", "Mode"},
};
constexpr EnumItem Items4[] = {
    {3, "dhcp-snooping"},
    {4, "static"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.23.4.1.1.7", "ACL State"}, {"1.3.6.1.4.1.64223.12.23.4.3.1.5", "Snooping State"},
    {"1.3.6.1.4.1.64223.12.23.4.4.1.5", "ACL State"}, {"1.3.6.1.4.1.64223.12.23.4.5.1.5", "State"},
    {"1.3.6.1.4.1.64223.12.23.4.6.1.5", "State"},
};
constexpr EnumItem Items5[] = {
    {1, "inactive"},
    {2, "active"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.4.1.64223.12.23.4.2.1.7", " Row Status"},
};
constexpr EnumItem Items6[] = {
    {1, "active"},
    {6, "destroy"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.4.1.64223.12.23.4.4.1.4", "Mode"},
};
constexpr EnumItem Items7[] = {
    {1, "static"},
    {2, "dhcp-snooping"},
    {3, "nd-snooping"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}}, {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}}, {Columns7, Items7, {}},
};

} // namespace EnterpriseModule23Tables

extern const EnumArea EnterpriseModule23{"1.3.6.1.4.1.64223.12.23", "enterprise common module",
                                         EnterpriseModule23Tables::Lists};

} // namespace catalogue
