// Enumerations of the IEEE 802.1X port access entity MIB (1.0.8802.1.1.1), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace Ieee8021xPaeTables {

constexpr EnumColumn Columns0[] = {
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State"},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.4", "Authenticator PAE State"},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.6", "Authenticator PAE State"},
};
constexpr EnumItem Items0[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"},
    {6, "aborting"},   {7, "held"},         {8, "forceAuth"},  {9, "forceUnauth"},
};

constexpr EnumColumn Columns1[] = {
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State"},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.5", "Backend Auth State"},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.7", "Backend Authentication State"},
};
constexpr EnumItem Items1[] = {
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"}, {7, "initialize"},
};

constexpr EnumColumn Columns2[] = {
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions"},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions"},
};
constexpr EnumItem Items2[] = {
    {0, "both"},
    {1, "in"},
};

constexpr EnumColumn Columns3[] = {
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status"},
};
constexpr EnumItem Items3[] = {
    {1, "authorized"},
    {2, "unauthorized"},
};

constexpr EnumColumn Columns4[] = {
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control"},
};
constexpr EnumItem Items4[] = {
    {1, "forceUnauthorized"},
    {2, "auto"},
    {3, "forceAuthorized"},
};

constexpr EnumColumn Columns5[] = {
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method"},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.6", "Authentic Method"},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.6", "AuthenticMethod"},
};
constexpr EnumItem Items5[] = {
    {1, "remoteAuthServer"},
    {2, "localAuthServer"},
};

constexpr EnumColumn Columns6[] = {
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause"},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.8", "Terminate Cause"},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.8", "Terminate Cause"},
};
constexpr EnumItem Items6[] = {
    {1, "supplicantLogoff"},       {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"},  {7, "portAdminDisabled"}, {999, "notTerminatedYet"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}}, {Columns3, Items3, {}},
    {Columns4, Items4, {}}, {Columns5, Items5, {}}, {Columns6, Items6, {}},
};

} // namespace Ieee8021xPaeTables

extern const EnumArea Ieee8021xPae{"1.0.8802.1.1.1", "IEEE 802.1X port access entity MIB", Ieee8021xPaeTables::Lists};

} // namespace catalogue
