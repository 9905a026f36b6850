#include "pages/security/AccessControlPages.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "gui/EditsPanel.h"

namespace access_control_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef MACInformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.35.1.9", "Max. User", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.1.11", "RADIUS Authorization", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.35.1.12", "Local Authorization", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.35.1.13", "Trap State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.35.1.14", "Log State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.35.1.15", "Auth Password Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.35.1.15")},
    {nullptr},
};

const ColumnFormat MACInformationSettingsFormats[] = {{0, "%i{n0x4000l4}"}};

const MxSNMPVarDef MACAuthenticationStateTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.35.2.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.2", "Original VID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.3", "MacAddr", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.4", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.35.2.2.1.4")},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.5", "Assign VID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.6", "Assign Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.7", "Remain Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.2.1.25", "Delete Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {nullptr},
};

const MxSNMPVarDef MACPortInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.35.2.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.2", "MAC Index", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.3", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.35.2.1.1.3")},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.4", "Assign VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.5", "Clear MAC Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.6", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.7", "Aging Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.8", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.35.2.1.1.9", "Assign VLAN ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MACPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.35.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.35.3.1.1.4", "Aging Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.3.1.1.5", "Hold Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.3.1.1.6", "Clear Port Action", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.35.3.1.1.7", "Max. User", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat MACPortTableFormats[] = {{5, "%i{n0x4000l4}"}};

const MxSNMPVarDef MACDatabaseTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.35.4.1.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.35.4.1.1.5", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.35.4.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {nullptr},
};

const ColumnFormat MACDatabaseTableFormats[] = {{1, "%i{n1x4094l4}"}};

const MxSNMPVarDef WebAuthenticationGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.27.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.27.1.2", "Method", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.4.1.64223.12.27.1.2")},
    {"1.3.6.1.4.1.64223.12.27.1.5", "Default Redirect Path", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.7", "Virtual IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.8", "HTTP Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.27.1.8")},
    {"1.3.6.1.4.1.64223.12.27.1.9", "HTTP Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.11", "RADIUS Authorization State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.27.1.12", "Local Authorization State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.27.1.13", "Clear Default Redirect Path", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {"1.3.6.1.4.1.64223.12.27.1.14", "Virtual IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.30", "Page Title", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.31", "Login Window Title", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.32", "User Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.33", "PassWord", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.34", "Logout Window Title", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.35", "Notification Line 1", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.36", "Notification Line 2", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.37", "Notification Line 3", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.38", "Notification Line 4", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.1.39", "Notification Line 5", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat WebAuthenticationGlobalSettingsFormats[] = {{3, "%s{I}"}, {5, "%i{n1x65535l5}"}};

const MxSNMPVarDef WebAuthenticationInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.27.2.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.2", "Original VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.3", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.5", "Authorization State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.27.2.2.1.5")},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.7", "Assign VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.8", "Assign Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.12", "Remain Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.14", "Idle Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.27.2.2.1.25", "Delete Action", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.27.2.2.1.25")},
    {nullptr},
};

const ColumnFormat WebAuthenticationInformationFormats[] = {{2, "%s{Z}", IsValidMacAddressEdit}};

const MxSNMPVarDef WebAuthenticationPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.27.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.27.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.27.3.1.1.6", "Aging Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.3.1.1.7", "Idle Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.3.1.1.8", "Block Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat WebAuthenticationPortTableFormats[] = {
    {2, "%i{n0x1440l4}"},
    {3, "%i{n0x1440l4}"},
    {4, "%i{n0x300l3}"},
};

const MxSNMPVarDef WebAuthenticationUserTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.27.3.2.1.1", "Name Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.27.3.2.1.2", "Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.27.3.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {"1.3.6.1.4.1.64223.12.27.3.2.1.5", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat WebAuthenticationUserTableFormats[] = {{3, "%i{n1x4094l4}"}};

const MxSNMPVarDef VPACGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.2", "Redirect State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.3", "Forcible Logout State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.4", "UDP Filtering State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.5", "Quarantine Server Monitor State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.6", "Quarantine Server Error Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.1.7", "Redirect Destination", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.39.1.7")},
    {"1.3.6.1.4.1.64223.12.39.1.8", "Redirect Delay Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.1.9", "Virtual IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.1.10", "Quarantine Server URL", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.1.11", "Switch HTTP Port Number", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.1.12", "Switch HTTP Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.39.1.12")},
    {"1.3.6.1.4.1.64223.12.39.1.13", "RADIUS Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.39.1.13")},
    {"1.3.6.1.4.1.64223.12.39.1.15", "Authenticate Page", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.39.1.15")},
    {"1.3.6.1.4.1.64223.12.39.1.17", "RADIUS Authorize State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.18", "Local Authorize State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.1.20", "Virtual IP URL", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat VPACGlobalSettingsFormats[] = {
    {5, "%i{n5x300l3}"}, {7, "%i{n0x10l2}"}, {8, "%s{I}"}, {9, "%s{l128}"}, {10, "%i{n1x65535l5}"},
};

const RowTag VPACGlobalSettingsTags[] = {{9, TagNeverEmpty}, {16, TagNeverEmpty}};

const MxSNMPVarDef VPACUpdateServerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.1.19.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.1.19.1.2", "Mask", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.1.19.1.3", "Protocol", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.39.1.19.1.3")},
    {"1.3.6.1.4.1.64223.12.39.1.19.1.4", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.1.19.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {"1.3.6.1.4.1.64223.12.39.1.19.1.6", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.39.1.19.1.6")},
    {nullptr},
};

const ColumnFormat VPACUpdateServerTableFormats[] = {
    {0, "%s{I}"},
    {1, "%s{Z}", IsValidNetMaskEdit},
    {3, "%i{n0x65535l5}"},
};

const MxSNMPVarDef VPACPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.39.3.1.1.3", "Max. Authentication Host", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.3.1.1.4", "Aging Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.3.1.1.5", "Idle Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.3.1.1.6", "Block Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat VPACPortTableFormats[] = {{3, "%i{n0x1440l4}"}, {4, "%i{n0x1440l4}"}, {5, "%i{n0x300l3}"}};

const MxSNMPVarDef VPACHostTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.4.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.2", "Authentication Status", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.39.4.1.1.2")},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.3", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.4", "VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.5", "Remain Age Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.6", "Idle Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.7", "Block Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.8", "Status", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.39.4.1.1.8")},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.9", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.10", "User", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.1.1.11", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef VPACPageElementTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.4.2.1.1", "Page", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.39.4.2.1.1")},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.2", "Page Title", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.3", "Login Window Title", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.4", "User Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.5", "Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.6", "Logout Window Title", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.7", "Line 1", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.8", "Line 2", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.9", "Line 3", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.10", "Line 4", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.11", "Line 5", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const RowTag VPACPageElementTableTags[] = {
    {1, TagNeverEmpty}, {2, TagNeverEmpty}, {3, TagNeverEmpty}, {4, TagNeverEmpty}, {5, TagNeverEmpty},
};

const int VPACPageElementTableJapaneseRows[] = {1, 2, 3, 4, 5};

const MxSNMPVarDef VPACWebAuthenticationUserTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.4.3.1.1", "Name Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.4.3.1.2", "Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.3.1.3", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.39.4.3.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

const ColumnFormat VPACWebAuthenticationUserTableFormats[] = {{1, "%s{l15}"}, {2, "%i{n1x4094l4}"}};

const MxSNMPVarDef AuthenticationStateTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.39.4.4.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.2", "Original VID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.3", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.5", "Authentication Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.39.4.4.1.5")},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.7", "Assign VID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.8", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.12", "Remain Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.14", "Idle Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.18", "User Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.20", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.39.4.4.1.30", "Delete Action", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.39.4.4.1.30")},
    {nullptr},
};

const MxSNMPVarDef CompoundAuthenticationNetworkSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.11.3", "Authorization Attributes", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.3.11.4", "Authentication Server Failover State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.11.4")},
    {"1.3.6.1.4.1.64223.12.3.11.5", "Format Case", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.11.5")},
    {"1.3.6.1.4.1.64223.12.3.11.6", "Format Delimiter", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.11.6")},
    {"1.3.6.1.4.1.64223.12.3.11.7", "Format Delimiter Number", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.11.7")},
    {nullptr},
};

const MxSNMPVarDef CompoundAuthenticationPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.11.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.11.1.1.2", "Authentication Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.11.1.1.2")},
    {"1.3.6.1.4.1.64223.12.3.11.1.1.3", "Port Method", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.3.11.1.1.3")},
    {"1.3.6.1.4.1.64223.12.3.11.1.1.4", "Authentication VLANs", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "Information4Click",
     .title = "MAC Information Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = MACInformationSettingsColumns,
               .formats = MACInformationSettingsFormats}},
    {.handler = "AuthenticationStateTable2Click",
     .title = "MAC Authentication State Table",
     .panel = {.kind = PanelKind::Table, .columns = MACAuthenticationStateTableColumns, .mode = MVT_UMV, .keys = 3}},
    {.handler = "PortInformationTable2Click",
     .title = "MAC Port Information Table",
     .panel = {.kind = PanelKind::Table, .columns = MACPortInformationTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "PortManagementTable2Click",
     .title = "MAC Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MACPortTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = MACPortTableFormats}},
    {.handler = "DatabaseTable1Click",
     .title = "MAC Database Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MACDatabaseTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .formats = MACDatabaseTableFormats}},
    {.handler = "ControlTable1Click",
     .title = "Web Authentication Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = WebAuthenticationGlobalSettingsColumns,
               .formats = WebAuthenticationGlobalSettingsFormats}},
    {.handler = "PortInformationTable1Click",
     .title = "Web Authentication Information",
     .panel = {.kind = PanelKind::Table,
               .columns = WebAuthenticationInformationColumns,
               .mode = MVT_UMV,
               .keys = 3,
               .formats = WebAuthenticationInformationFormats},
     .timeout = 300},
    {.handler = "PortManagementTable1Click",
     .title = "Web Authentication Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = WebAuthenticationPortTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .formats = WebAuthenticationPortTableFormats}},
    {.handler = "UserManagementTable1Click",
     .title = "Web Authentication User Table",
     .panel = {.kind = PanelKind::Table,
               .columns = WebAuthenticationUserTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .formats = WebAuthenticationUserTableFormats},
     .timeout = 300},
    {.handler = "VPACControl1Click",
     .title = "VPAC Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = VPACGlobalSettingsColumns,
               .formats = VPACGlobalSettingsFormats,
               .tags = VPACGlobalSettingsTags}},
    {.handler = "VPACUpdateServerTable1Click",
     .title = "VPAC Update Server Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VPACUpdateServerTableColumns,
               .mode = MVT_UMV,
               .keys = 4,
               .add = CreateAndGo(4),
               .remove = Destroy(4),
               .formats = VPACUpdateServerTableFormats,
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "VPACPortTable1Click",
     .title = "VPAC Port Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VPACPortTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = VPACPortTableFormats}},
    {.handler = "VPACHostTable1Click",
     .title = "VPAC Host Table",
     .panel = {.kind = PanelKind::Table, .columns = VPACHostTableColumns, .mode = MVT_UMV, .keys = 3}},
    {.handler = "PageElementTable1Click",
     .title = "VPAC Page Element Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VPACPageElementTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .tags = VPACPageElementTableTags,
               .japaneseListView = true,
               .japaneseRows = VPACPageElementTableJapaneseRows},
     .height = To(Fixed(300))},
    {.handler = "WebAuthenticationUserTable1Click",
     .title = "VPAC Web Authentication User Table",
     .panel = {.kind = PanelKind::Table,
               .columns = VPACWebAuthenticationUserTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(3),
               .remove = Destroy(3),
               .formats = VPACWebAuthenticationUserTableFormats}},
    {.handler = "AuthenticationStateTable1Click",
     .title = "Authentication State Table",
     .panel = {.kind = PanelKind::Table, .columns = AuthenticationStateTableColumns, .mode = MVT_UMV, .keys = 3},
     .height = To(Scaled(450))},
    {.handler = "NetworkSettings1Click",
     .title = "Compound Authentication Network Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = CompoundAuthenticationNetworkSettingsColumns}},
    {.handler = "PortTable6Click",
     .title = "Compound Authentication Port Table",
     .panel =
         {.kind = PanelKind::Table, .columns = CompoundAuthenticationPortTableColumns, .mode = MVT_UMV, .keys = 1}},
};

const MenuEntry MACBasedAccessControlMACMenu[] = {
    {3, "ControlTable2", "Global Settings", Shown, "ControlTable2Click"},
    {3, "Information4", "Information Settings", Shown, "Information4Click"},
    {3, "AuthenticationStateTable2", "Authentication State Table", Shown, "AuthenticationStateTable2Click"},
    {3, "PortInformationTable2", "Port Information Table", Hidden, "PortInformationTable2Click"},
    {3, "PortManagementTable2", "Port Table", Shown, "PortManagementTable2Click"},
    {3, "DatabaseTable1", "Database Table", Shown, "DatabaseTable1Click"},
};

const MenuEntry WebBasedAccessControlWACMenu[] = {
    {3, "ControlTable1", "Global Settings", Shown, "ControlTable1Click"},
    {3, "PortInformationTable1", "Authentication Information", Shown, "PortInformationTable1Click"},
    {3, "PortManagementTable1", "Authentication Port Table", Shown, "PortManagementTable1Click"},
    {3, "UserManagementTable1", "Authentication User Table", Shown, "UserManagementTable1Click"},
};

const MenuEntry VerifiedPortalAccessControlVPACMenu[] = {
    {3, "VPACControl1", "Global Settings", Shown, "VPACControl1Click"},
    {3, "VPACUpdateServerTable1", "Update Server Table", Shown, "VPACUpdateServerTable1Click"},
    {3, "VPACPortTable1", "Port Table", Shown, "VPACPortTable1Click"},
    {3, "VPACHostTable1", "Host Table", Hidden, "VPACHostTable1Click"},
    {3, "PageElementTable1", "Page Element Table", Shown, "PageElementTable1Click"},
    {3, "WebAuthenticationUserTable1", "Web Authentication User Table", Shown, "WebAuthenticationUserTable1Click"},
    {3, "AuthenticationStateTable1", "Authentication State Table", Shown, "AuthenticationStateTable1Click"},
};

const MenuEntry CompoundAuthenticationMenu[] = {
    {3, "NetworkSettings1", "Network Settings", Shown, "NetworkSettings1Click"},
    {3, "PortTable6", "Port Table", Shown, "PortTable6Click"},
    {3, "GuestVLANTable1", "Guest VLAN Table", Shown, "GuestVLANTable1Click"},
};

const MenuBranch Menu[] = {
    {"MACBasedAccessControl1", MACBasedAccessControlMACMenu},
    {"WebBasedAccessControl1", WebBasedAccessControlWACMenu},
    {"VPACManagement1", VerifiedPortalAccessControlVPACMenu},
    {"CompoundAuthentication1", CompoundAuthenticationMenu},
};

} // namespace
} // namespace access_control_pages

PageGroup AccessControlPages() {
    using namespace access_control_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
