// Enumerations of the PIM-STD-MIB (1.3.6.1.2.1.157), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace PimStdMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.157.1.4.1.4", "Pim Mode"},
};
constexpr EnumItem Items0[] = {
    {3, "asm"},
    {4, "bidir"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.157.1.4.1.7", "Pim Mode Origin"},
    {"1.3.6.1.2.1.157.1.13.1.1", "Origin"},
};
constexpr EnumItem Items1[] = {
    {1, "fixed"}, {2, "configRp"}, {3, "configSsm"}, {4, "bsr"}, {5, "autoRP"}, {6, "embedded"}, {7, "other"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.157.1.4.1.9", "Upstream Join State"},
    {"1.3.6.1.2.1.157.1.6.1.6", "Upstream Join State"},
};
constexpr EnumItem Items2[] = {
    {1, "notJoined"},
    {2, "joined"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.157.1.5.1.4", "Join Prune State"},
    {"1.3.6.1.2.1.157.1.7.1.4", "Join Prune State"},
};
constexpr EnumItem Items3[] = {
    {1, "noInfo"},
    {2, "join"},
    {3, "prunePending"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.157.1.5.1.7", "Assert State"},
    {"1.3.6.1.2.1.157.1.7.1.7", "Assert State"},
};
constexpr EnumItem Items4[] = {
    {1, "noInfo"},
    {2, "iAmAssertWinner"},
    {3, "iAmAssertLoser"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.2.1.157.1.6.1.5", "Pim Mode"},
};
constexpr EnumItem Items5[] = {
    {2, "ssm"},
    {3, "asm"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.2.1.157.1.6.1.19", "DR RegisterState"},
};
constexpr EnumItem Items6[] = {
    {1, "noInfo"},
    {2, "join"},
    {3, "joinPending"},
    {4, "prune"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.2.1.157.1.8.1.3", "Rpt Upstream Prune State"},
};
constexpr EnumItem Items7[] = {
    {1, "rptNotJoined"},
    {2, "pruned"},
    {3, "notPruned"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.6.1.2.1.157.1.9.1.4", "Join Prune State"},
};
constexpr EnumItem Items8[] = {
    {1, "noInfo"},
    {2, "prune"},
    {3, "prunePending"},
};

constexpr EnumColumn Columns9[] = {
    {"1.3.6.1.2.1.157.1.11.1.1", "Address Type"},
    {"1.3.6.1.2.1.191.1.12.1.3", "Prefix Type"},
};
constexpr EnumItem Items9[] = {
    {2, "ipv6"},
};

constexpr EnumColumn Columns10[] = {
    {"1.3.6.1.2.1.157.1.11.1.5", "Pim Mode"},
};
constexpr EnumItem Items10[] = {
    {3, "asm"},
};

constexpr EnumColumn Columns11[] = {
    {"1.3.6.1.2.1.157.1.13.1.7", "Pim Mode"},
};
constexpr EnumItem Items11[] = {
    {1, "none"}, {2, "ssm"}, {3, "asm"}, {4, "bidir"}, {5, "dm"}, {6, "other"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}}, {Columns9, Items9, {}}, {Columns10, Items10, {}}, {Columns11, Items11, {}},
};

} // namespace PimStdMibTables

extern const EnumArea PimStdMib{"1.3.6.1.2.1.157", "PIM-STD-MIB", PimStdMibTables::Lists};

} // namespace catalogue
