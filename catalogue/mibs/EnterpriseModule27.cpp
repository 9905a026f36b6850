// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.27), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule27Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.27.1.2", "Method"},
    {"1.3.6.1.4.1.64223.12.35.1.2", "Method"},
};
constexpr EnumItem Items0[] = {
    {1, "local"},
    {2, "radius"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.27.1.8", "HTTP Protocol"},
    {"1.3.6.1.4.1.64223.12.39.1.12", "Switch HTTP Protocol"},
};
constexpr EnumItem Items1[] = {
    {1, "http"},
    {2, "https"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.27.2.2.1.5", "Authorization State"},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.4", "State"},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.2", "Authentication Status"},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.5", "Authentication Status"},
};
constexpr EnumItem Items2[] = {
    {1, "authenticated"},
    {2, "authenticating"},
    {3, "blocked"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.27.2.2.1.25", "Delete Action"},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.8", "Status"},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.30", "Delete Action"},
};
constexpr EnumItem Items3[] = {
    {1, "active"},
    {2, "delete"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
    {Columns3, Items3, {}},
};

} // namespace EnterpriseModule27Tables

extern const EnumArea EnterpriseModule27{"1.3.6.1.4.1.64223.12.27", "enterprise common module",
                                         EnterpriseModule27Tables::Lists};

} // namespace catalogue
