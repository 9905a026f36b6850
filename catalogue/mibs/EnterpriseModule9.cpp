// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.9), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule9Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.9.2.1.1.3", "MAC Address Mask State"},
    {"1.3.6.1.4.1.64223.12.9.4.1.1.3", "MAC Address Mask State"},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.8", "MAC Address Mask State"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "dst-mac-addr"},
    {3, "src-mac-addr"},
    {4, "dst-src-mac-addr"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.9.2.1.1.9", "Owner"},  {"1.3.6.1.4.1.64223.12.9.2.2.1.20", "Owner"},
    {"1.3.6.1.4.1.64223.12.9.2.3.1.8", "Owner"},  {"1.3.6.1.4.1.64223.12.9.2.4.1.8", "Owner"},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.15", "Owner"}, {"1.3.6.1.4.1.64223.12.9.3.1.1.16", "Rule Owner"},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.23", "Owner"}, {"1.3.6.1.4.1.64223.12.9.3.4.1.13", "Owner"},
};
constexpr EnumItem Items1[] = {
    {1, "any"},         {2, "acl"},     {3, "ipbind"},     {4, "other"},  {5, "dhcp"},          {6, "netbios"},
    {7, "ext-netbios"}, {8, "ismvlan"}, {9, "dhcp-relay"}, {10, "pppoe"}, {11, "arp-spoofing"}, {12, "bpdu-tunnel"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.9.2.2.1.3", "Address Mask State"},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.3", "IP Address Mask State"},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.6", "Address Mask State"},
};
constexpr EnumItem Items2[] = {
    {1, "other"},
    {2, "dst-ip-addr"},
    {3, "src-ip-addr"},
    {4, "dst-src-ip-addr"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.9.2.2.1.7", "Protocol Type"},
};
constexpr EnumItem Items3[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolID"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.9.2.2.1.8", "ICMP Option"},  {"1.3.6.1.4.1.64223.12.9.2.4.1.16", "ICMP Option"},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.8", "ICMP Option"},  {"1.3.6.1.4.1.64223.12.89.2.2.1.11", "ICMP Option"},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.9", "ICMP Option"},
};
constexpr EnumItem Items4[] = {
    {1, "none"},
    {2, "type"},
    {3, "code"},
    {4, "type-code"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.9.2.2.1.10", "TCP Option"},  {"1.3.6.1.4.1.64223.12.9.2.2.1.11", "UDP Option"},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.12", "TCP Option"},  {"1.3.6.1.4.1.64223.12.9.2.4.1.13", "UDP Option"},
    {"1.3.6.1.4.1.64223.12.9.4.2.1.10", "TCP Option"},  {"1.3.6.1.4.1.64223.12.9.4.2.1.11", "UDP Option"},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.13", "TCP Optio"},  {"1.3.6.1.4.1.64223.12.89.2.2.1.14", "UDP Optio"},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.10", "TCP Option"}, {"1.3.6.1.4.1.64223.12.89.2.3.1.11", "UDP Option"},
};
constexpr EnumItem Items5[] = {
    {1, "other"},
    {2, "dst-addr"},
    {3, "src-addr"},
    {4, "dst-src-addr"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.4.1.64223.12.9.2.2.1.17", "Protocol ID"},
};
constexpr EnumItem Items6[] = {
    {-1, "-"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.4.1.64223.12.9.2.4.1.2", "Mask Class"},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.3", "Flow Label"},
};
constexpr EnumItem Items7[] = {
    {1, "enable"},
    {2, "disable"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.6.1.4.1.64223.12.9.2.4.1.4", "IPv6 Address Mask State"},
    {"1.3.6.1.4.1.64223.12.9.4.4.1.4", "Mask State"},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.5", "IPv6 Address Mask State"},
};
constexpr EnumItem Items8[] = {
    {1, "other"},
    {2, "dst-ipv6-addr"},
    {3, "src-ipv6-addr"},
    {4, "dst-src-ipv6-addr"},
};

constexpr EnumColumn Columns9[] = {
    {"1.3.6.1.4.1.64223.12.9.2.4.1.11", "Use Protocol Type"},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.20", "Rule Protocol"},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.8", "Protocol Type"},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.9", "Protocol"},
};
constexpr EnumItem Items9[] = {
    {1, "none"},
    {2, "tcp"},
    {3, "udp"},
    {4, "icmp"},
};

constexpr EnumColumn Columns10[] = {
    {"1.3.6.1.4.1.64223.12.9.3.1.1.13", "Permit Rule"},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.20", "Permit"},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.10", "Permit"},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.16", "Permit"},
};
constexpr EnumItem Items10[] = {
    {1, "deny"},
    {2, "permit"},
    {3, "mirror"},
};

constexpr EnumColumn Columns11[] = {
    {"1.3.6.1.4.1.64223.12.9.3.2.1.7", "Protocol"},   {"1.3.6.1.4.1.64223.12.9.4.2.1.7", "Use Protocol Type"},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.7", "Protocol"},   {"1.3.6.1.4.1.64223.12.89.2.2.1.10", "Protocol Type"},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.11", "Protocol"},
};
constexpr EnumItem Items11[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"},
};

constexpr EnumColumn Columns12[] = {
    {"1.3.6.1.4.1.64223.12.9.3.5.1.4", "Permit"},   {"1.3.6.1.4.1.64223.12.9.3.6.1.5", "Permit"},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.8", "Permit"},   {"1.3.6.1.4.1.64223.12.9.5.2.1.15", "Permit"},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.8", "Permit"},   {"1.3.6.1.4.1.64223.12.9.5.4.1.7", "Permit"},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.15", "Permit"}, {"1.3.6.1.4.1.64223.12.89.3.2.1.25", "Permit"},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.19", "Permit"},
};
constexpr EnumItem Items12[] = {
    {1, "deny"},
    {2, "permit"},
};

constexpr EnumColumn Columns13[] = {
    {"1.3.6.1.4.1.64223.12.9.3.7.1.19", "Owner"},
};
constexpr EnumItem Items13[] = {
    {1, "any"}, {2, "acl"}, {3, "ipbind"}, {4, "other"}, {5, "dhcp"}, {6, "netbios"}, {7, "ext-netbios"},
};

constexpr EnumColumn Columns14[] = {
    {"1.3.6.1.4.1.64223.12.9.6.1.1.7", "Mode"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.4", "Mode"},
};
constexpr EnumItem Items14[] = {
    {1, "other"},
    {2, "tr-tcm"},
    {3, "sr-tcm"},
};

constexpr EnumColumn Columns15[] = {
    {"1.3.6.1.4.1.64223.12.9.6.1.1.12", "trTCM Color Mode"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.9", "trTCM Color Mode"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.22", "srTCM Color Mode"},
};
constexpr EnumItem Items15[] = {
    {1, "color-blind"},
    {2, "color-aware"},
};

constexpr EnumColumn Columns16[] = {
    {"1.3.6.1.4.1.64223.12.9.6.1.1.13", "trTCM Conform State"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.26", "srTCM Conform State"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.10", "trTCM Conform State"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.23", "srTCM Conform State"},
};
constexpr EnumItem Items16[] = {
    {1, "other"},
    {2, "permit"},
    {3, "replace-dscp"},
};

constexpr EnumColumn Columns17[] = {
    {"1.3.6.1.4.1.64223.12.9.6.1.1.16", "trTCM Exceed State"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.19", "trTCM Violate State"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.29", "srTCM Exceed State"},
    {"1.3.6.1.4.1.64223.12.9.6.1.1.32", "srTCM Violate State"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.13", "trTCM Exceed State"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.16", "trTCM Violate State"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.26", "srTCM Exceed State"},
    {"1.3.6.1.4.1.64223.12.89.4.1.1.29", "srTCM Violate State"},
};
constexpr EnumItem Items17[] = {
    {1, "other"},
    {2, "permit"},
    {3, "replace-dscp"},
    {4, "drop"},
};

constexpr EnumColumn Columns18[] = {
    {"1.3.6.1.4.1.64223.12.9.6.1.1.25", "srTCM Color Mode"},
};
constexpr EnumItem Items18[] = {
    {1, "color_blind"},
    {2, "color_aware"},
};

constexpr EnumColumn Columns19[] = {
    {"1.3.6.1.4.1.64223.12.9.6.3.1.5", "Action For Rate Exceed"},
    {"1.3.6.1.4.1.64223.12.89.4.2.1.6", "Action For Rate Exceed"},
};
constexpr EnumItem Items19[] = {
    {1, "other"},
    {2, "drop-packet"},
    {3, "remark-dscp"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},   {Columns1, Items1, {}},   {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}},   {Columns5, Items5, {}},   {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}},   {Columns9, Items9, {}},   {Columns10, Items10, {}}, {Columns11, Items11, {}},
    {Columns12, Items12, {}}, {Columns13, Items13, {}}, {Columns14, Items14, {}}, {Columns15, Items15, {}},
    {Columns16, Items16, {}}, {Columns17, Items17, {}}, {Columns18, Items18, {}}, {Columns19, Items19, {}},
};

} // namespace EnterpriseModule9Tables

extern const EnumArea EnterpriseModule9{"1.3.6.1.4.1.64223.12.9", "enterprise common module",
                                        EnterpriseModule9Tables::Lists};

} // namespace catalogue
