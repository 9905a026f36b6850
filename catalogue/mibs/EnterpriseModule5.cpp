// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.5), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule5Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.5.3.1.2", "Method 1 Type"},
    {"1.3.6.1.4.1.64223.12.5.3.1.4", "Method 2 Type"},
    {"1.3.6.1.4.1.64223.12.5.3.1.6", "Method 3 Type"},
    {"1.3.6.1.4.1.64223.12.5.3.1.8", "Method 4 Type"},
};
constexpr EnumItem Items0[] = {
    {9, "other"},  {1, "tacacs"},       {2, "xtacacs"}, {3, "tacacs-plus"},
    {4, "radius"}, {5, "server-group"}, {6, "local"},   {8, "none"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.5.4.1.2", "Method 1 Type"},
    {"1.3.6.1.4.1.64223.12.5.4.1.4", "Method 2 Type"},
    {"1.3.6.1.4.1.64223.12.5.4.1.6", "Method 3 Type"},
    {"1.3.6.1.4.1.64223.12.5.4.1.8", "Method 4 Type"},
};
constexpr EnumItem Items1[] = {
    {9, "other"},  {1, "tacacs"},       {2, "xtacacs"},       {3, "tacacs-plus"},
    {4, "radius"}, {5, "server-group"}, {7, "local-enabled"}, {8, "none"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.5.9.1.3", "Authentication Protocol 1"},
    {"1.3.6.1.4.1.64223.12.5.9.1.5", "Authentication Protocol 2"},
    {"1.3.6.1.4.1.64223.12.5.9.1.7", "Authentication Protocol 3"},
    {"1.3.6.1.4.1.64223.12.5.9.1.9", "Authentication Protocol 4"},
    {"1.3.6.1.4.1.64223.12.5.9.1.11", "Authentication Protocol 5"},
    {"1.3.6.1.4.1.64223.12.5.9.1.13", "Authentication Protocol 6"},
    {"1.3.6.1.4.1.64223.12.5.9.1.15", "Authentication Protocol 7"},
    {"1.3.6.1.4.1.64223.12.5.9.1.17", "Authentication Protocol 8"},
};
constexpr EnumItem Items2[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.5.10.1.2", "Authentication Protocol"},
    {"1.3.6.1.4.1.64223.12.5.12.1.3", "Authentication Protocol"},
};
constexpr EnumItem Items3[] = {
    {1, "tacacs"},
    {2, "xtacacs"},
    {3, "tacacs-plus"},
    {4, "radius"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.5.12.1.4", "Row State"},
};
constexpr EnumItem Items4[] = {
    {1, "add"},
    {2, "delete"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace EnterpriseModule5Tables

extern const EnumArea EnterpriseModule5{"1.3.6.1.4.1.64223.12.5", "enterprise common module",
                                        EnterpriseModule5Tables::Lists};

} // namespace catalogue
