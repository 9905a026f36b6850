// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.42), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule42Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.42.3.2.3", "Policy"},
};
constexpr EnumItem Items0[] = {
    {1, "replace"},
    {2, "drop"},
    {3, "keep"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.42.3.2.4", "Remote ID Type"},
};
constexpr EnumItem Items1[] = {
    {1, "default"},
    {2, "user-define"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.42.3.3.2", "Default Mode"},
    {"1.3.6.1.4.1.64223.12.42.3.4.2", "Default Mode"},
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.3", "Mode"},
};
constexpr EnumItem Items2[] = {
    {1, "relay"},
    {2, "drop"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.42.3.3.4.1.3", "Match Type"},
};
constexpr EnumItem Items3[] = {
    {1, "exact"},
    {2, "partial"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.42.3.4.4.1.1", "Client Type"},
};
constexpr EnumItem Items4[] = {
    {1, "mac"},
    {2, "string"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace EnterpriseModule42Tables

extern const EnumArea EnterpriseModule42{"1.3.6.1.4.1.64223.12.42", "enterprise common module",
                                         EnterpriseModule42Tables::Lists};

} // namespace catalogue
