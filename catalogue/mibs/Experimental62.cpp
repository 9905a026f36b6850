// Enumerations of the experimental subtree (1.3.6.1.3.62), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Experimental62Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.3.62.1.1.6.1.4", "Type"},
};
constexpr EnumItem Items0[] = {
    {1, "leaf"},
    {2, "branch"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
};

} // namespace Experimental62Tables

extern const EnumArea Experimental62{"1.3.6.1.3.62", "experimental subtree", Experimental62Tables::Lists};

} // namespace catalogue
