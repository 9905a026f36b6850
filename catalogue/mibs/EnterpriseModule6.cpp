// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.6), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule6Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.6.1.4", "Session Key Rekeying"},
};
constexpr EnumItem Items0[] = {
    {0, "never"},
    {10, "ten-min"},
    {30, "thirty-min"},
    {60, "sixty-min"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace EnterpriseModule6Tables

extern const EnumArea EnterpriseModule6{"1.3.6.1.4.1.64223.12.6", "enterprise common module",
                                        EnterpriseModule6Tables::Lists};

} // namespace catalogue
