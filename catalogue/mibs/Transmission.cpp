// Enumerations of the transmission group (EtherLike-MIB, tunnel MIB) (1.3.6.1.2.1.10), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace TransmissionTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex State"},
};
constexpr EnumItem Items0[] = {
    {1, "unknown"},
    {2, "halfDuplex"},
    {3, "fullDuplex"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.10.7.10.1.1", "Administration Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "disabled"},
    {4, "enabledXmitAndRcv"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode"},
};
constexpr EnumItem Items2[] = {
    {1, "disabled"},
    {2, "enabledXmit"},
    {3, "enabledRcv"},
    {4, "enabledXmitAndRcv"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.10.131.1.1.1.1.3", "Encaps Method"},
};
constexpr EnumItem Items3[] = {
    {1, "other"}, {2, "direct"}, {3, "gre"}, {11, "sixToFour"}, {13, "isatap"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.10.131.1.1.3.1.4", "Encaps Method"},
};
constexpr EnumItem Items4[] = {
    {2, "direct"},
    {3, "gre"},
    {11, "sixToFour"},
    {13, "isatap"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace TransmissionTables

extern const EnumArea Transmission{"1.3.6.1.2.1.10", "transmission group (EtherLike-MIB, tunnel MIB)",
                                   TransmissionTables::Lists};

} // namespace catalogue
