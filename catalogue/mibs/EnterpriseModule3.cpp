// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.3), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule3Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.3.1.1", "User Authentication Protocol"},
};
constexpr EnumItem Items0[] = {
    {2, "authProtocolLocal"},
    {4, "authProtocolRadiusEap"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.3.2.4.1.1", "Index"},
};
constexpr EnumItem Items1[] = {
    {1, "swRadiusServerIndex-first"},
    {2, "swRadiusServerIndex-second"},
    {3, "swRadiusServerIndex-third"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.3.6.5.1.6", "Authentication Controlled Status"},
};
constexpr EnumItem Items2[] = {
    {1, "authenticating"},
    {2, "authorized"},
    {3, "unauthorized"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.3.8.1.1.2", "Port Capabilities"},
};
constexpr EnumItem Items3[] = {
    {1, "none"},
    {2, "authenticator"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.3.9.2.1.3", "Initialize or Reauthenticate State"},
};
constexpr EnumItem Items4[] = {
    {1, "other"},
    {2, "initialize"},
    {3, "reauthenticate"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.3.10.4.1.3", "State"},
};
constexpr EnumItem Items5[] = {
    {1, "authenticating"},
    {2, "authenticated"},
    {3, "unauthorized"},
};

constexpr EnumColumn Columns6[] = {
    {"1.3.6.1.4.1.64223.12.3.11.1.1.2", "Authentication Mode"},
};
constexpr EnumItem Items6[] = {
    {1, "hostbased"},
    {2, "portbased"},
};

constexpr EnumColumn Columns7[] = {
    {"1.3.6.1.4.1.64223.12.3.11.1.1.3", "Port Method"},
};
constexpr EnumItem Items7[] = {
    {1, "none"}, {2, "any"}, {3, "dot1x_impb"}, {4, "impb_vpac"}, {5, "impb_wac"}, {6, "mac_impb"},
};

constexpr EnumColumn Columns8[] = {
    {"1.3.6.1.4.1.64223.12.3.11.4", "Authentication Server Failover State"},
};
constexpr EnumItem Items8[] = {
    {1, "block"},
    {2, "local"},
    {3, "permit"},
};

constexpr EnumColumn Columns9[] = {
    {"1.3.6.1.4.1.64223.12.3.11.5", "Format Case"},
};
constexpr EnumItem Items9[] = {
    {1, "uppercase"},
    {2, "lowercase"},
};

constexpr EnumColumn Columns10[] = {
    {"1.3.6.1.4.1.64223.12.3.11.6", "Format Delimiter"},
};
constexpr EnumItem Items10[] = {
    {1, "none"},
    {2, "hyphen"},
    {3, "colon"},
    {4, "dot"},
};

constexpr EnumColumn Columns11[] = {
    {"1.3.6.1.4.1.64223.12.3.11.7", "Format Delimiter Number"},
};
constexpr EnumItem Items11[] = {
    {1, "delimiter-number-1"},
    {2, "delimiter-number-2"},
    {3, "delimiter-number-5"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},   {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}},   {Columns7, Items7, {}},
    {Columns8, Items8, {}}, {Columns9, Items9, {}}, {Columns10, Items10, {}}, {Columns11, Items11, {}},
};

} // namespace EnterpriseModule3Tables

extern const EnumArea EnterpriseModule3{"1.3.6.1.4.1.64223.12.3", "enterprise common module",
                                        EnterpriseModule3Tables::Lists};

} // namespace catalogue
