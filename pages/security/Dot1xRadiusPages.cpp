#include "pages/security/Dot1xRadiusPages.h"

#include "catalogue/Catalogue.h"
#include "pages/security/SecurityMenuProbe.h"

namespace dot1x_radius_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

} // namespace
} // namespace dot1x_radius_pages

const MxSNMPVarDef Dot1xControlSettingsColumns[] = {
    {"1.0.8802.1.1.1.1.1.1", "Authentication Control", SYN_INTEGER, ACC_READWRITE,
     &dot1x_radius_pages::Lists.EnabledDisabled},
    {nullptr},
};

namespace dot1x_radius_pages {
namespace {

const MxSNMPVarDef AuthenticationModeSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.1.1", "User Authentication Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.1.1")},
    {"1.3.6.1.4.1.64223.12.3.1.3", "RADIUS Authorization State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef RADIUSCommandSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.7.1", "Port Number", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.3.7.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef Dot1xPortTableColumns[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", SYN_BITSTR, ACC_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", SYN_INTEGER, ACC_READWRITE, &Lists.TruthValue},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", SYN_INTEGER, ACC_READWRITE, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef Dot1xPortConfigurationTableColumns[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.0.8802.1.1.1.1.2.1.1.1")},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", SYN_INTEGER, ACC_READONLY, OptionListOf("1.0.8802.1.1.1.1.2.1.1.2")},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.0.8802.1.1.1.1.2.1.1.3")},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.1.1.2.1.1.4")},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", SYN_INTEGER, ACC_READONLY, OptionListOf("1.0.8802.1.1.1.1.2.1.1.5")},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.0.8802.1.1.1.1.2.1.1.6")},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max. Request", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", SYN_INTEGER, ACC_READWRITE, &Lists.TruthValue},
    {nullptr},
};

const MxSNMPVarDef Dot1xPortStatisticsTableColumns[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", SYN_MACADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Dot1xPortDiagnosticsTableColumns[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Authentication Success While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Authentication Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Authentication Fail While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Authentication Reauths While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Authentication Eap Starts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Authentication Eap Logoff While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Authentication Reauths While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Authentication Eap Starts While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Authentication Eap Logoff While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend NonNak Responses From Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Authentication Successes", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Authentication Fails", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Dot1xPortSessionStatisticsTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", SYN_COUNTER64, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.1.1.2.4.1.6")},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.1.1.2.4.1.8")},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MBAStateTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.6.5.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.2", "Authentication VID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.3", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.4", "Authenticator PAE State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.5.1.4")},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.5", "Backend Auth State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.5.1.5")},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.6", "Authentication Controlled Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.5.1.6")},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.7", "Assign VID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.5.1.8", "Assign Priority", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MBADiagnosticsTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Original VID", SYN_INTEGER, ACC_NOTACCESS},
    {"", "MAC Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.1", "Enters Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.2", "EapLog offs While Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.3", "Enters Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.4", "Success While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.5", "Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.6", "Fail While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.7", "Reauths While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.8", "Starts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.9", "Logoff While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.10", "Reauths While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.11", "Starts While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.12", "Logoff While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.13", "Backend Responses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.14", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.15", "Backend Other Requests ToS upplicant", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.16", "Backend NonNakResponses From Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.17", "Backend Authentication Successes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.7.1.18", "Backend Authentication Fails", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MBASessionStatisticsTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Original VID", SYN_INTEGER, ACC_NOTACCESS},
    {"", "MAC Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.1", "Octets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.2", "Octets TX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.3", "Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.4", "Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.5", "Session ID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.6", "AuthenticMethod", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.8.1.6")},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.7", "Session Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.8", "Terminate Cause", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.8.1.8")},
    {"1.3.6.1.4.1.64223.12.3.6.8.1.9", "User Name", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MBAStatisticsInformationTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Original VID", SYN_INTEGER, ACC_NOTACCESS},
    {"", "MAC Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.1", "Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.2", "Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.3", "Start Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.4", "Logoff Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.5", "RespId Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.6", "RespFrames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.7", "Request ID Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.8", "Request Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.9", "Invalid Eapol Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.10", "Eap Length Error Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.11", "Last Eapol Frame Version", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.6.1.12", "Last Eapol Frame Source", SYN_MACADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MBASessionInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.6.1.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.1.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.1", "Octets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.2", "Octets TX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.3", "Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.4", "Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.5", "ID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.6", "Authentic Method", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.4.1.6")},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.7", "Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.8", "Terminate Cause", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.6.4.1.8")},
    {"1.3.6.1.4.1.64223.12.3.6.4.1.9", "User Name", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MBAPortSettingsTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.8.1.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.8.1.1.2", "Port Capabilities", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.8.1.1.2")},
    {nullptr},
};

const MxSNMPVarDef MBAPAEPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.9.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.9.2.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.9.2.1.3", "Initialize or Reauthenticate State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.9.2.1.3")},
    {nullptr},
};

const MxSNMPVarDef PAEAuthenticatorSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.10.1", "Forward EAPOL PDU", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.3.10.2", "Max. User", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat PAEAuthenticatorSettingsFormats[] = {{1, "%i{n0x1792l4}"}};

const MxSNMPVarDef PAEAuthenticatorConfigurationTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.10.3.1.1", "Forward EAPOL PDU", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.3.10.3.1.2", "Max. User", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PAEAuthenticatorStateTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.10.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.3", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.10.4.1.3")},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.4", "Assign VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.5", "Assign Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.6", "Authenticator PAE State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.10.4.1.6")},
    {"1.3.6.1.4.1.64223.12.3.10.4.1.7", "Backend Authentication State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.10.4.1.7")},
    {nullptr},
};

const MxSNMPVarDef RADIUSServerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.2.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.3.2.4.1.1")},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.3", "Key", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.4", "Account Port Number", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.5", "Port Number", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.6", "Row Status", SYN_INTEGER, ACC_READONLY, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.7", "Timeout", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.8", "Retransmit", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.9", "Address Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.3.2.4.1.9")},
    {"1.3.6.1.4.1.64223.12.3.2.4.1.10", "Address", SYN_INETADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RADIUSAuthenticationClientInformationColumns[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Unknown Address Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Authentication Client Identifier", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RADIUSAuthenticationTableColumns[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RADIUSAccountingControlStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.55.1.1", "Shell State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.55.1.2", "System State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.55.1.3", "Network State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef RADIUSAccountingBasicInformationColumns[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Unknown Address Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Accouting Client Identifier", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RADIUSAccountingServerTableColumns[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accounting Port Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "Auth1Click",
     .title = "Authentication Mode Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = AuthenticationModeSettingsColumns,
               .controlWidth = Wide(Scaled(142))},
     .height = Plus(Scaled(10)),
     .timeout = 500},
    {.handler = "Configuration2Click",
     .title = "802.1X Control Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = Dot1xControlSettingsColumns}},
    {.handler = "RADIUSCommand1Click",
     .title = "RADIUS Command Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = RADIUSCommandSettingsColumns}},
    {.handler = "PAEPortTable1Click",
     .title = "802.1X Port Table",
     .panel = {.kind = PanelKind::Table, .columns = Dot1xPortTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "PortAuthenticationConfiguration1Click",
     .title = "802.1X Port Configuration Table",
     .panel = {.kind = PanelKind::Table, .columns = Dot1xPortConfigurationTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "PortAuthStatistics1Click",
     .title = "802.1X Port Statistics Table",
     .panel = {.kind = PanelKind::Table, .columns = Dot1xPortStatisticsTableColumns, .mode = MVT_FMV, .keys = 1},
     .timeout = 500},
    {.handler = "Diagnostics1Click",
     .title = "802.1X Port Diagnostics Table",
     .panel = {.kind = PanelKind::Table, .columns = Dot1xPortDiagnosticsTableColumns, .mode = MVT_UMV, .keys = 1},
     .timeout = 500},
    {.handler = "PortSessionStatistics1Click",
     .title = "802.1X Port Session Statistics Table",
     .panel = {.kind = PanelKind::Table, .columns = Dot1xPortSessionStatisticsTableColumns, .mode = MVT_FMV, .keys = 1},
     .timeout = 500,
     .counter64 = true},
    {.handler = "AuthenticationState1Click",
     .title = "MBA State Table",
     .panel = {.kind = PanelKind::Table, .columns = MBAStateTableColumns, .mode = MVT_UMV, .keys = 3}},
    {.handler = "AuthDiagEntry1Click",
     .title = "MBA Diagnostics Table",
     .panel = {.kind = PanelKind::Table, .columns = MBADiagnosticsTableColumns, .mode = MVT_UMV, .keys = 3}},
    {.handler = "SessionStats1Click",
     .title = "MBA Session Statistics Table",
     .panel = {.kind = PanelKind::Table, .columns = MBASessionStatisticsTableColumns, .mode = MVT_UMV, .keys = 3},
     .counter64 = true},
    {.handler = "StatsTable1Click",
     .title = "MBA Statistics Information Table",
     .panel = {.kind = PanelKind::Table, .columns = MBAStatisticsInformationTableColumns, .mode = MVT_UMV, .keys = 3}},
    {.handler = "SessionInformation1Click",
     .title = "MBA Session Information Table",
     .panel = {.kind = PanelKind::Table, .columns = MBASessionInformationTableColumns, .mode = MVT_FMV, .keys = 2},
     .counter64 = true},
    {.handler = "AuthenticationPortControl1Click",
     .title = "MBA Port Settings Table",
     .panel = {.kind = PanelKind::Table, .columns = MBAPortSettingsTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "MACBasedPAEPortControl1Click",
     .title = "MBA PAE Port Table",
     .panel = {.kind = PanelKind::Table, .columns = MBAPAEPortTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "Settings1Click",
     .title = "PAE Authenticator Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = PAEAuthenticatorSettingsColumns,
               .formats = PAEAuthenticatorSettingsFormats}},
    {.handler = "ConfigurationTable1Click",
     .title = "PAE Authenticator Configuration Table",
     .panel =
         {.kind = PanelKind::Table, .columns = PAEAuthenticatorConfigurationTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "StateTable2Click",
     .title = "PAE Authenticator State Table",
     .panel = {.kind = PanelKind::Table, .columns = PAEAuthenticatorStateTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "RadiusServerTabl1Click",
     .title = "RADIUS Server Table",
     .panel = {.kind = PanelKind::Table, .columns = RADIUSServerTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "AuthenticationServer1Click",
     .title = "RADIUS Authentication Client Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = RADIUSAuthenticationClientInformationColumns}},
    {.handler = "AuthenticationServerTable1Click",
     .title = "RADIUS Authentication Table",
     .panel = {.kind = PanelKind::Table, .columns = RADIUSAuthenticationTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "AccountingControlMOde1Click",
     .title = "RADIUS Accounting Control State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = RADIUSAccountingControlStateSettingsColumns}},
    {.handler = "AccountingServerInformation1Click",
     .title = "RADIUS Accounting Basic Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = RADIUSAccountingBasicInformationColumns}},
    {.handler = "AccountingServerTable1Click",
     .title = "RADIUS Accounting Server Table",
     .panel = {.kind = PanelKind::Table, .columns = RADIUSAccountingServerTableColumns, .mode = MVT_FMV, .keys = 1}},
};

const MenuEntry Dot1xMenu[] = {
    {3, "Configuration2", "Control Settings", Shown, "Configuration2Click"},
    {3, "RADIUSCommand1", "Command Settings", Shown, "RADIUSCommand1Click"},
    {3, "PAEPortTable1", "Port Table", Shown, "PAEPortTable1Click"},
    {3, "PortAuthenticationConfiguration1", "Port Configuration Table", Shown, "PortAuthenticationConfiguration1Click"},
    {3, "PortAuthStatistics1", "Port Statistics Table", Shown, "PortAuthStatistics1Click"},
    {3, "Diagnostics1", "Port Diagnostics Table", Shown, "Diagnostics1Click"},
    {3, "PortSessionStatistics1", "Port Session Statistics Table", Shown, "PortSessionStatistics1Click"},
    {3, "MACbasedAuthenticationMBA1", "MAC-based Authentication (MBA)", Shown, nullptr},
    {4, "AuthenticationState1", "State Table", Shown, "AuthenticationState1Click"},
    {4, "AuthDiagEntry1", "Diagnostics Table", Shown, "AuthDiagEntry1Click"},
    {4, "SessionStats1", "Session Statistics Table", Shown, "SessionStats1Click"},
    {4, "StatsTable1", "Statistics Information Table", Shown, "StatsTable1Click"},
    {4, "SessionInformation1", "Session Information Table", Shown, "SessionInformation1Click"},
    {4, "AuthenticationPortControl1", "Port Settings Table", Shown, "AuthenticationPortControl1Click"},
    {4, "MACBasedPAEPortControl1", "PAE Port Table", Shown, "MACBasedPAEPortControl1Click"},
    {4, "DiagnosticsInformation1", "Diagnostics Information Table", Shown, "DiagnosticsInformation1Click"},
    {4, "StatisticTable1", "PAE Over Land  Frames Statistic Table", Shown, "StatisticTable1Click"},
    {3, "PAEAuthenticator1", "PAE Authenticator", Shown, nullptr},
    {4, "Settings1", "Settings", Shown, "Settings1Click"},
    {4, "ConfigurationTable1", "Configuration Table", Shown, "ConfigurationTable1Click"},
    {4, "StateTable2", "State Table", Shown, "StateTable2Click"},
    {3, "GuestVLAN1", "Guest VLAN", Shown, "GuestVLAN1Click"},
};

const MenuEntry RADIUSMenu[] = {
    {3, "RadiusServerTabl1", "Server Table", Shown, "RadiusServerTabl1Click"},
    {3, "AuthenticationServer1", "Authentication Client Information", Shown, "AuthenticationServer1Click"},
    {3, "AuthenticationServerTable1", "Authentication Table", Shown, "AuthenticationServerTable1Click"},
    {3, "AccountingControlMOde1", "Accounting Control  Mode Settings", Shown, "AccountingControlMOde1Click"},
    {3, "AccountingControl1", "Accounting Control", Shown, nullptr},
    {4, "AccountingServerInformation1", "Basic Information", Shown, "AccountingServerInformation1Click"},
    {4, "AccountingServerTable1", "Server Table", Shown, "AccountingServerTable1Click"},
};

const MenuBranch Menu[] = {{"N8021X1", Dot1xMenu}, {"RADIUS1", RADIUSMenu}};

const CommandEntry Commands[] = {{"SecurityManagement1Click", ProbeAuthenticationControl}};

} // namespace
} // namespace dot1x_radius_pages

PageGroup Dot1xRadiusPages() {
    using namespace dot1x_radius_pages;
    return {.genericPages = GenericPages, .menu = Menu, .commands = Commands};
}
