// Enumerations of the SNMP framework MIBs (target, notification, user-based security, view-based access control,
// community) (1.3.6.1.6.3), in building order. Generated data: every text stands exactly as the device shows it, letter
// case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace SnmpFrameworkTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level"},
    {"1.3.6.1.6.3.16.1.4.1.3", "Security Level"},
};
constexpr EnumItem Items0[] = {
    {1, "noAuthNoPriv"},
    {2, "authNoPriv"},
    {3, "authPriv"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.6.3.13.1.1.1.3", "Type"},
};
constexpr EnumItem Items1[] = {
    {1, "trap"},
    {2, "inform"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.6.3.13.1.3.1.3", "Type"},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "Family Type"},
};
constexpr EnumItem Items2[] = {
    {1, "included"},
    {2, "excluded"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol"},
};
constexpr EnumOidItem Items3[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"},
    {"1.3.6.1.6.3.10.1.1.2", "MD5"},
    {"1.3.6.1.6.3.10.1.1.3", "SHA"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol"},
};
constexpr EnumOidItem Items4[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"},
    {"1.3.6.1.6.3.10.1.2.2", "DES"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.6.3.16.1.4.1.4", "Context Match"},
};
constexpr EnumItem Items5[] = {
    {1, "exact"},
    {2, "prefix"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, {}, Items3}, {Columns4, {}, Items4}, {Columns5, Items5, {}},
};

} // namespace SnmpFrameworkTables

extern const EnumArea SnmpFramework{
    "1.3.6.1.6.3",
    "SNMP framework MIBs (target, notification, user-based security, view-based access control, community)",
    SnmpFrameworkTables::Lists};

} // namespace catalogue
