// Enumerations of the enterprise product subtree (1.3.6.1.4.1.64223.11.118.3), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseProductTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.6", "Clean All Statistic Counter"},
};
constexpr EnumItem Items0[] = {
    {1, "normal"},
    {2, "active"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.21.3.1.1", "MA Mode"},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.21.4.1.1", "MEP Mode"},
};
constexpr EnumItem Items1[] = {
    {1, "software"},
    {2, "hardware"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.2.3.1.3", "Role"},
};
constexpr EnumItem Items2[] = {
    {1, "other"}, {2, "untagged"}, {3, "tagged"}, {4, "dynamic"}, {5, "forbidden"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.2.6", "State"},
    {"1.3.6.1.4.1.64223.12.15.1.11", "NNI BPDU Address"},
};
constexpr EnumItem Items3[] = {
    {1, "dot1d"},
    {2, "dot1ad"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.2", "Medium Type"},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.2", "Medium Type"},
};
constexpr EnumItem Items4[] = {
    {1, "copper"},
    {2, "fiber"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.4", "Type"},
};
constexpr EnumItem Items5[] = {
    {0, "portType-none"},         {2, "portType-100Base-T"},  {3, "portType-100Base-X"},   {4, "portType-1000Base-T"},
    {5, "portType-1000Base-X"},   {6, "portType-10GBase-R"},  {7, "portType-10GBase-CX4"}, {8, "portType-SIO"},
    {9, "portType-module-empty"}, {10, "portType-user-last"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.5", "Link State"},
};
constexpr EnumItem Items6[] = {
    {1, "other"},
    {2, "link-pass"},
    {3, "link-fail"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.6", "Nway State"},
};
constexpr EnumItem Items7[] = {
    {0, "link-down"},
    {1, "full-10Mbps-8023x"},
    {2, "full-10Mbps-none"},
    {3, "half-10Mbps-backp"},
    {4, "half-10Mbps-none"},
    {5, "full-100Mbps-8023x"},
    {6, "full-100Mbps-none"},
    {7, "half-100Mbps-backp"},
    {8, "half-100Mbps-none"},
    {9, "full-1Gigabps-8023x"},
    {10, "full-1Gigabps-none"},
    {11, "half-1Gigabps-backp"},
    {12, "half-1Gigabps-none"},
    {13, "full-10Gigabps-8023x"},
    {14, "full-10Gigabps-none"},
    {15, "half-10Gigabps-8023x"},
    {16, "half-10Gigabps-none"},
    {17, "empty"},
    {18, "err-disabled"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.8", "Error Disabled"},
};
constexpr EnumItem Items8[] = {
    {0, "none"}, {1, "storm"}, {2, "stp-lbd"}, {3, "ctp-lbd"}, {4, "ddm"}, {5, "bpdu-protection"}, {6, "unknow"},
};

constexpr EnumColumn Columns9[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.5", "Nway State"},
};
constexpr EnumItem Items9[] = {
    {1, "other"},
    {2, "nway-enabled"},
    {3, "nway-disabled-10Mbps-Half"},
    {4, "nway-disabled-10Mbps-Full"},
    {5, "nway-disabled-100Mbps-Half"},
    {6, "nway-disabled-100Mbps-Full"},
    {7, "nway-disabled-1Gigabps-Half"},
    {8, "nway-disabled-1Gigabps-Full"},
    {9, "nway-disabled-1Gigabps-Full-master"},
    {10, "nway-disabled-1Gigabps-Full-slave"},
};

constexpr EnumColumn Columns10[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.10", "MDIX State"},
};
constexpr EnumItem Items10[] = {
    {1, "auto"},
    {2, "normal"},
    {3, "cross"},
};

constexpr EnumColumn Columns11[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6", "Trunk Type"},
};
constexpr EnumItem Items11[] = {
    {2, "static"},
    {3, "lacp"},
};

constexpr EnumColumn Columns12[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7", "State"},
};
constexpr EnumItem Items12[] = {
    {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
};

constexpr EnumColumn Columns13[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.4", "Algorithm"},
};
constexpr EnumItem Items13[] = {
    {1, "other"},
    {2, "mac-source"},
    {3, "mac-destination"},
    {4, "mac-source-dest"},
    {5, "ip-source"},
    {6, "ip-destination"},
    {7, "ip-source-dest"},
    {8, "l4-source-port"},
    {9, "l4-destination-port"},
    {10, "l4-source-dest-port"},
};

constexpr EnumColumn Columns14[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.5.1.2", "State"},
};
constexpr EnumItem Items14[] = {
    {1, "active"},
    {2, "passive"},
};

constexpr EnumColumn Columns15[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.17.1.1.2", "VLAN Mode       "},
};
constexpr EnumItem Items15[] = {
    {1, "forward-all-groups"},
    {2, "forward-unregistered-groups"},
    {3, "filter-unregistered-groups"},
};

constexpr EnumColumn Columns16[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.8", "Mode"},
};
constexpr EnumItem Items16[] = {
    {1, "other"},
    {3, "bootp"},
    {4, "dhcp"},
};

constexpr EnumColumn Columns17[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.17", "IPv6 Link Local Auto State"},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.7", "State"},
};
constexpr EnumItem Items17[] = {
    {1, "other"},
    {2, "enabled"},
    {3, "disabled"},
};

constexpr EnumColumn Columns18[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.2.1.1.4", "Type"},
};
constexpr EnumItem Items18[] = {
    {1, "other"},
    {2, "static"},
    {3, "dynamic"},
};

constexpr EnumColumn Columns19[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.3", "Backup State"},
    {"1.3.6.1.4.1.64223.12.26.3.1.1.9", "Backup State"},
};
constexpr EnumItem Items19[] = {
    {1, "primary"},
    {2, "backup"},
    {3, "none"},
};

constexpr EnumColumn Columns20[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.6", "Row Status"},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.5.1.6", "Status"},
};
constexpr EnumItem Items20[] = {
    {2, "invalid"},
    {3, "valid"},
    {4, "active"},
    {5, "inActive"},
};

constexpr EnumColumn Columns21[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1.3", "State"},
};
constexpr EnumItem Items21[] = {
    {2, "invalid"},
    {3, "valid"},
};

constexpr EnumColumn Columns22[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.1", "Source Protocol"},
};
constexpr EnumItem Items22[] = {
    {2, "rip"}, {3, "ospf"}, {4, "static"}, {5, "local"}, {6, "bgp"},
};

constexpr EnumColumn Columns23[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.2", "Destination Protocol"},
};
constexpr EnumItem Items23[] = {
    {2, "rip"},
    {3, "ospf"},
    {6, "bgp"},
};

constexpr EnumColumn Columns24[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.3", "Type"},
};
constexpr EnumItem Items24[] = {
    {1, "other"},    {2, "all"},      {3, "type-1"},   {4, "type-2"},   {5, "internal"},
    {6, "external"}, {7, "inter-E1"}, {8, "inter-E2"}, {9, "extType1"}, {10, "extType2"},
};

constexpr EnumColumn Columns25[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.12", "State"},
};
constexpr EnumItem Items25[] = {
    {1, "down"},
    {2, "loopback"},
    {3, "waiting"},
    {4, "pointToPoint"},
    {5, "designatedRouter"},
    {6, "backupDesignatedRouter"},
    {7, "otherDesignatedRouter"},
};

constexpr EnumColumn Columns26[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.8.1.16", "Multicast Forwarding"},
};
constexpr EnumItem Items26[] = {
    {1, "blocked"},
    {2, "multicast"},
    {3, "unicast"},
};

constexpr EnumColumn Columns27[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.2", "Type"},
};
constexpr EnumItem Items27[] = {
    {1, "normal"},
    {2, "stub"},
    {3, "nssa"},
};

constexpr EnumColumn Columns28[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.3", "Summary State"},
    {"1.3.6.1.4.1.64223.11.118.3.3.10.1.5", "Translate State"},
};
constexpr EnumItem Items28[] = {
    {1, "none"},
    {2, "disabled"},
    {3, "enabled"},
};

constexpr EnumColumn Columns29[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.13.1.1.2", "Type"},
};
constexpr EnumItem Items29[] = {
    {1, "routerLink"},     {2, "networkLink"},   {3, "summaryLink"},      {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"},
};

constexpr EnumColumn Columns30[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.4", "State"},
};
constexpr EnumItem Items30[] = {
    {1, "initialize"},
    {2, "backup"},
    {3, "master"},
};

constexpr EnumColumn Columns31[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.5", "Administration State"},
};
constexpr EnumItem Items31[] = {
    {1, "up"},
    {2, "down"},
};

constexpr EnumColumn Columns32[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.9", "Check Critical IP State"},
    {"1.3.6.1.4.1.64223.12.52.1.1", "Global State"},
};
constexpr EnumItem Items32[] = {
    {0, "other"},
    {1, "disabled"},
    {2, "enabled"},
};

constexpr EnumColumn Columns33[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.14.1.1.10", "Authentication Type"},
};
constexpr EnumItem Items33[] = {
    {1, "noAuthentication"},
    {2, "simpleTextPassword"},
    {3, "ipAuthenticationHeader"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},   {Columns1, Items1, {}},   {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}},   {Columns5, Items5, {}},   {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}},   {Columns9, Items9, {}},   {Columns10, Items10, {}}, {Columns11, Items11, {}},
    {Columns12, Items12, {}}, {Columns13, Items13, {}}, {Columns14, Items14, {}}, {Columns15, Items15, {}},
    {Columns16, Items16, {}}, {Columns17, Items17, {}}, {Columns18, Items18, {}}, {Columns19, Items19, {}},
    {Columns20, Items20, {}}, {Columns21, Items21, {}}, {Columns22, Items22, {}}, {Columns23, Items23, {}},
    {Columns24, Items24, {}}, {Columns25, Items25, {}}, {Columns26, Items26, {}}, {Columns27, Items27, {}},
    {Columns28, Items28, {}}, {Columns29, Items29, {}}, {Columns30, Items30, {}}, {Columns31, Items31, {}},
    {Columns32, Items32, {}}, {Columns33, Items33, {}},
};

} // namespace EnterpriseProductTables

extern const EnumArea EnterpriseProduct{"1.3.6.1.4.1.64223.11.118.3", "enterprise product subtree",
                                        EnterpriseProductTables::Lists};

} // namespace catalogue
