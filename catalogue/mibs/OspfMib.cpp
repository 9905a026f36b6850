// Enumerations of the OSPF-MIB (1.3.6.1.2.1.14), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace OspfMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.14.3.1.5", "Type"},
};
constexpr EnumItem Items0[] = {
    {1, "ospfMetric"},
    {2, "comparableCost"},
    {3, "nonComparable"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.14.10.1.6", "Relationship State"},
    {"1.3.6.1.2.1.14.11.1.5", "State"},
    {"1.3.6.1.2.1.191.1.9.1.8", "State"},
    {"1.3.6.1.2.1.191.1.11.1.8", "State"},
};
constexpr EnumItem Items1[] = {
    {1, "down"},          {2, "attempt"},  {3, "init"},    {4, "twoWay"},
    {5, "exchangeStart"}, {6, "exchange"}, {7, "loading"}, {8, "full"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.14.10.1.9", "Status"},
};
constexpr EnumItem Items2[] = {
    {1, "active"},
    {2, "notInService"},
    {4, "createAndGo"},
    {6, "destroy"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.14.10.1.10", "Permanence"},
};
constexpr EnumItem Items3[] = {
    {1, "dynamic"},
    {2, "permanent"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.14.11.1.8", "Hello Suppressed"},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode"},
};
constexpr EnumItem Items4[] = {
    {2, "false"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.2.1.14.14.1.2", "LSDB Type"},
};
constexpr EnumItem Items5[] = {
    {3, "summaryLink"},
    {7, "nssaExternalLink"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.2.1.14.14.1.6", "Effect"},
    {"1.3.6.1.2.1.191.1.12.1.7", "Effect"},
};
constexpr EnumItem Items6[] = {
    {1, "advertiseMatching"},
    {2, "doNotAdvertiseMatching"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}}, {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}},
};

} // namespace OspfMibTables

extern const EnumArea OspfMib{"1.3.6.1.2.1.14", "OSPF-MIB", OspfMibTables::Lists};

} // namespace catalogue
