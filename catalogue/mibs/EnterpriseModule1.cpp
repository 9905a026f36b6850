// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.1), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule1Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.1.1.1", "Protocol Capability"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "snmp-ip"},
    {3, "snmp-ipx"},
    {4, "snmp-ip-ipx"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.1.1.2.1.4", "Type"},
};
constexpr EnumItem Items1[] = {
    {1, "other"},
    {2, "standard"},
    {3, "proprietary"},
    {4, "experiment"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.1.1.3", "Console State"},
};
constexpr EnumItem Items2[] = {
    {1, "other"},
    {2, "in-use"},
    {3, "not-in-use"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.1.1.5", "Firmware Download State"},
};
constexpr EnumItem Items3[] = {
    {1, "other"},     {2, "in-process"}, {3, "invalid-file"}, {4, "violation"},  {5, "file-not-found"},
    {6, "disk-full"}, {7, "complete"},   {8, "time-out"},     {9, "not-format"}, {10, "memory-full"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.1.1.7", "Dual Image State"},
};
constexpr EnumItem Items4[] = {
    {0, "not-supported"},
    {1, "supported"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.1.2.4", "RS232 Port Configuration"},
};
constexpr EnumItem Items5[] = {
    {2, "console"},
    {3, "out-of-band"},
    {4, "notAvail"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.4.1.64223.12.1.2.5", "Out of Band Baud Rate Configuration"},
};
constexpr EnumItem Items6[] = {
    {3, "baudRate-9600"},
    {4, "baudRate-19200"},
    {5, "baudRate-38400"},
    {6, "baudRate-115200"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.4.1.64223.12.1.2.8.4.1.1", "Control ID"},
};
constexpr EnumItem Items7[] = {
    {1, "cfgId-1"},
    {2, "cfgId-2"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.6.1.4.1.64223.12.1.2.8.4.1.2", "Action"},
};
constexpr EnumItem Items8[] = {
    {1, "active"}, {2, "delete"}, {3, "apply"}, {4, "none"}, {5, "config-as-bootup-cfg"},
};

constexpr EnumColumn Columns9[] = {
    {"1.3.6.1.4.1.64223.12.1.2.9.1", "Trap Control"},
    {"1.3.6.1.4.1.64223.12.1.2.9.2", "Log Control"},
};
constexpr EnumItem Items9[] = {
    {0, "critical"}, {1, "warning"}, {2, "information"}, {3, "emergency"},
    {4, "alert"},    {5, "error"},   {6, "notice"},      {7, "debug"},
};

constexpr EnumColumn Columns10[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.4", "Type"},
};
constexpr EnumItem Items10[] = {
    {1, "dynamic"},
    {2, "static"},
};

constexpr EnumColumn Columns11[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.5", "State"},
};
constexpr EnumItem Items11[] = {
    {1, "drop"},
    {2, "forward"},
};

constexpr EnumColumn Columns12[] = {
    {"1.3.6.1.4.1.64223.12.1.2.11.4.1.6", "Security Module"},
};
constexpr EnumItem Items12[] = {
    {1, "dot1x"},
    {2, "wac"},
    {3, "vpac"},
    {4, "port-security"},
    {5, "mac-based-access-control"},
    {6, "compound-authentication"},
};

constexpr EnumColumn Columns13[] = {
    {"1.3.6.1.4.1.64223.12.1.2.13.1.2", "Action"},
};
constexpr EnumItem Items13[] = {
    {1, "config-as-bootup-fw"},
    {2, "delete"},
    {3, "none"},
};

constexpr EnumColumn Columns14[] = {
    {"1.3.6.1.4.1.64223.12.1.2.17", "Auto Logout Configuration"},
};
constexpr EnumItem Items14[] = {
    {1, "never"}, {2, "minutes-2"}, {3, "minutes-5"}, {4, "minutes-10"}, {5, "minutes-15"},
};

constexpr EnumColumn Columns15[] = {
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.8", "Load Type"},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.3", "Load Type"},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.2", "Load Type"},
};
constexpr EnumItem Items15[] = {
    {1, "other"},
    {2, "upload"},
    {3, "download"},
};

constexpr EnumColumn Columns16[] = {
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.12", "Control"},
};
constexpr EnumItem Items16[] = {
    {1, "other"},
    {2, "inactive"},
    {3, "start"},
};

constexpr EnumColumn Columns17[] = {
    {"1.3.6.1.4.1.64223.12.1.2.18.4", "Save Configuration"},
};
constexpr EnumItem Items17[] = {
    {1, "other"},
    {2, "cfg"},
    {3, "log"},
    {4, "all"},
};

constexpr EnumColumn Columns18[] = {
    {"1.3.6.1.4.1.64223.12.1.2.20", "System Reset"},
};
constexpr EnumItem Items18[] = {
    {1, "none"},
    {2, "config"},
    {3, "system"},
    {4, "reset"},
};

constexpr EnumColumn Columns19[] = {
    {"1.3.6.1.4.1.64223.12.1.2.23.5", "Link State"},
};
constexpr EnumItem Items19[] = {
    {1, "link-up"},
    {2, "link-down"},
};

constexpr EnumColumn Columns20[] = {
    {"1.3.6.1.4.1.64223.12.1.2.25.1.4", "Address Type"},
};
constexpr EnumItem Items20[] = {
    {1, "ipv4"},
};

constexpr EnumColumn Columns21[] = {
    {"1.3.6.1.4.1.64223.12.1.3.3", "Get IP From"},
};
constexpr EnumItem Items21[] = {
    {2, "disabled"},
    {3, "bootp"},
    {4, "dhcp"},
};

constexpr EnumColumn Columns22[] = {
    {"1.3.6.1.4.1.64223.12.1.4.2.1.4", "Message Version"},
};
constexpr EnumItem Items22[] = {
    {1, "snmpAgentVersionDependent"},
    {2, "v1Trap"},
    {3, "v2Trap"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},   {Columns1, Items1, {}},   {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}},   {Columns5, Items5, {}},   {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}},   {Columns9, Items9, {}},   {Columns10, Items10, {}}, {Columns11, Items11, {}},
    {Columns12, Items12, {}}, {Columns13, Items13, {}}, {Columns14, Items14, {}}, {Columns15, Items15, {}},
    {Columns16, Items16, {}}, {Columns17, Items17, {}}, {Columns18, Items18, {}}, {Columns19, Items19, {}},
    {Columns20, Items20, {}}, {Columns21, Items21, {}}, {Columns22, Items22, {}},
};

} // namespace EnterpriseModule1Tables

extern const EnumArea EnterpriseModule1{"1.3.6.1.4.1.64223.12.1", "enterprise common module",
                                        EnterpriseModule1Tables::Lists};

} // namespace catalogue
