// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.14), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule14Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.14.2.1.1.2", "Drive ID"},
};
constexpr EnumItem Items0[] = {
    {0, "a"},  {1, "b"},  {2, "c"},  {3, "d"},  {4, "e"},  {5, "f"},  {6, "g"},  {7, "h"},  {8, "i"},
    {9, "j"},  {10, "k"}, {11, "l"}, {12, "m"}, {13, "n"}, {14, "o"}, {15, "p"}, {16, "q"}, {17, "r"},
    {18, "s"}, {19, "t"}, {20, "u"}, {21, "v"}, {22, "w"}, {23, "x"}, {24, "y"}, {25, "z"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.14.2.4.1.3", "Drive ID"},
};
constexpr EnumItem Items1[] = {
    {1, "a"},  {2, "b"},  {3, "c"},  {4, "d"},  {5, "e"},  {6, "f"},  {7, "g"},  {8, "h"},  {9, "i"},
    {10, "j"}, {11, "k"}, {12, "l"}, {13, "m"}, {14, "n"}, {15, "o"}, {16, "p"}, {17, "q"}, {18, "r"},
    {19, "s"}, {20, "t"}, {21, "u"}, {22, "v"}, {23, "w"}, {24, "x"}, {25, "y"}, {26, "z"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.14.3.3.2.1.2", "Attribute"},
};
constexpr EnumItem Items2[] = {
    {1, "dir"},
    {2, "file"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.14.4.2.2", "Option"},
};
constexpr EnumItem Items3[] = {
    {1, "none"},
    {2, "recursive"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.14.5.3", "Activity"},
};
constexpr EnumItem Items4[] = {
    {1, "none"},
    {2, "start"},
    {3, "file-to-file"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace EnterpriseModule14Tables

extern const EnumArea EnterpriseModule14{"1.3.6.1.4.1.64223.12.14", "enterprise common module",
                                         EnterpriseModule14Tables::Lists};

} // namespace catalogue
