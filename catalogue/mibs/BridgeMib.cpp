// Enumerations of the BRIDGE-MIB, P-BRIDGE-MIB, Q-BRIDGE-MIB (1.3.6.1.2.1.17), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace BridgeMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.17.2.15.1.3", "Status        "},
};
constexpr EnumItem Items0[] = {
    {1, "disabled"}, {2, "blocking"}, {3, "listening"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.17.4.3.1.3", "State"},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "State"},
};
constexpr EnumItem Items1[] = {
    {1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities"},
};
constexpr EnumItem Items2[] = {
    {60, "ConfigurableAcceptableFrameTypes,IngressFiltering"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Row Status"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Row Status"},
};
constexpr EnumItem Items3[] = {
    {1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN State"},
};
constexpr EnumItem Items4[] = {
    {1, "other"},
    {2, "permanent"},
    {3, "dynamicGvrp"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status"},
};
constexpr EnumItem Items5[] = {
    {1, "Active"}, {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"}, {5, "CreateAndWait"}, {6, "Destroy"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index"},
};
constexpr EnumItem Items6[] = {
    {1, "independent"},
    {2, "shared"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types"},
};
constexpr EnumItem Items7[] = {
    {1, "admitAll"},
    {2, "admitOnlyVLANTagged"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type"},
};
constexpr EnumItem Items8[] = {
    {1, "ethernet"},
    {2, "rfc1042"},
    {5, "llcOther"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}}, {Columns5, Items5, {}},
    {Columns6, Items6, {}}, {Columns7, Items7, {}}, {Columns8, Items8, {}},
};

} // namespace BridgeMibTables

extern const EnumArea BridgeMib{"1.3.6.1.2.1.17", "BRIDGE-MIB, P-BRIDGE-MIB, Q-BRIDGE-MIB", BridgeMibTables::Lists};

} // namespace catalogue
