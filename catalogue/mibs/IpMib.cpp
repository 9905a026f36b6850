// Enumerations of the IP-MIB and IP-FORWARD-MIB (1.3.6.1.2.1.4), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace IpMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.4.1", "IP Forwarding"},
};
constexpr EnumItem Items0[] = {
    {1, "forwarding"},
    {2, "not-forwarding"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.4.24.7.1.8", "Route Type"},
};
constexpr EnumItem Items1[] = {
    {1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}, {5, "blackhole"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.2.1.4.24.7.1.9", "Protocol"},
    {"1.3.6.1.2.1.157.1.4.1.16", "RPF Route Protocol"},
    {"1.3.6.1.2.1.157.1.6.1.12", "RPF Route Protocol"},
};
constexpr EnumItem Items2[] = {
    {1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"},        {5, "egp"},        {6, "ggp"},
    {7, "hello"}, {8, "rip"},   {9, "isIs"},    {10, "esIs"},       {11, "ciscoIgrp"}, {12, "bbnSpfIgp"},
    {13, "ospf"}, {14, "bgp"},  {15, "idpr"},   {16, "ciscoEigrp"}, {17, "dvmrp"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
    {Columns2, Items2, {}},
};

} // namespace IpMibTables

extern const EnumArea IpMib{"1.3.6.1.2.1.4", "IP-MIB and IP-FORWARD-MIB", IpMibTables::Lists};

} // namespace catalogue
