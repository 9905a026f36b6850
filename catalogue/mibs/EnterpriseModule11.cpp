// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.11), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule11Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.11.1.6.1.3", "State"},
};
constexpr EnumItem Items0[] = {
    {0, "other"}, {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"}, {4, "fail"}, {5, "connect"}, {6, "disconnect"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.11.1.7.1.3", "Status"},
};
constexpr EnumItem Items1[] = {
    {0, "other"}, {1, "working"}, {2, "fail"}, {3, "speed-0"}, {4, "speed-low"}, {5, "speed-middle"}, {6, "speed-high"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.11.1.7.1.4", "Postion"},
};
constexpr EnumItem Items2[] = {
    {1, "other"}, {2, "left"}, {3, "right"}, {4, "back"}, {5, "cpu"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.6", "Control Mode"},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.7", "Current Mode"},
};
constexpr EnumItem Items3[] = {
    {1, "other"}, {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}, {6, "backup-master"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.14", "User Set State"},
};
constexpr EnumItem Items4[] = {
    {1, "other"},
    {2, "auto"},
    {3, "user"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.15", "Exist State"},
};
constexpr EnumItem Items5[] = {
    {1, "exist"},
    {2, "no-exist"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.16", "Box ID"},
};
constexpr EnumItem Items6[] = {
    {1, "box-1"}, {2, "box-2"}, {3, "box-3"},   {4, "box-4"},   {5, "box-5"},   {6, "box-6"}, {7, "box-7"},
    {8, "box-8"}, {9, "box-9"}, {10, "box-10"}, {11, "box-11"}, {12, "box-12"}, {13, "auto"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.5", "Topology"},
};
constexpr EnumItem Items7[] = {
    {1, "stand-alone"}, {2, "duplex-chain"}, {3, "duplex-ring"}, {4, "star"}, {5, "unstable"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}}, {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}}, {Columns7, Items7, {}},
};

} // namespace EnterpriseModule11Tables

extern const EnumArea EnterpriseModule11{"1.3.6.1.4.1.64223.12.11", "enterprise common module",
                                         EnterpriseModule11Tables::Lists};

} // namespace catalogue
