#include "pages/system/SystemMenuPages1.h"

#include "catalogue/Catalogue.h"
#include "gui/EditsPanel.h"

namespace system_menu_pages1 {
namespace {

const catalogue::ConventionLists& Shared = catalogue::Enums().Conventions;

const MxSNMPVarDef SerialNumberInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.12", "Serial Number", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef BasicInformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.4", "RS232 Port Configuration", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.4")},
    {"1.3.6.1.4.1.64223.12.1.2.5", "Out of Band Baud Rate Configuration", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.5")},
    {"1.3.6.1.4.1.64223.12.1.2.14", "Data Bits", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.15", "Parity Bits", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.16", "Stop Bits", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.17", "Auto Logout Configuration", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.17")},
    {"1.3.6.1.4.1.64223.12.1.2.26", "Command Logging State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.27", "Broadcast Ping Reply State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef FirmwareTypeInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.13", "Firmware Type", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MIBCapabilitiesTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.2.1.3", "Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.2.1.4", "Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.1.2.1.4")},
    {nullptr},
};

const MxSNMPVarDef IPProtocolSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.3.1", "Number of Interface", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.3.3", "Get IP From", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.3.3")},
    {nullptr},
};

const MxSNMPVarDef SNMPTrapStateColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.22", "SNMP Trap State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef TrapStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.22", "SNMP Traps", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.11.30", "Authenticate Traps", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.3.3", "Linkchange Traps", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.1.2.24.1", "Coldstart Traps", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.24.2", "Warmstart Traps", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.24.3", "RMON Rising Alarm", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.24.4", "RMON Falling Alarm", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef TrapManagementTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.4.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.4.2.1.2", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.4.2.1.3", "Community", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.4.2.1.4", "Message Version", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.4.2.1.4")},
    {"1.3.6.1.4.1.64223.12.1.4.2.1.5", "State", SYN_INTEGER, ACC_READWRITE, &Shared.OtherDisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef SeverityControlSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.9.1", "Trap Control", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.9.1")},
    {"1.3.6.1.4.1.64223.12.1.2.9.2", "Log Control", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.9.2")},
    {nullptr},
};

const MxSNMPVarDef OutOfBandSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.23.1", "State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.23.2", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.23.3", "Subnet Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.23.4", "Gateway", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.23.5", "Link State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.23.5")},
    {nullptr},
};

const MxSNMPVarDef CommunityEncryptionStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.29", "Community Encryption State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef MultipleImageManagementGeneralInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.7.1.1", "Information ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.7.1.2", "Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.7.1.3", "Size", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.7.1.4", "Update Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.7.1.5", "From", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.7.1.6", "Send User", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MultipleImageSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.13.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.13.1.2", "Action", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.13.1.2")},
    {nullptr},
};

const MxSNMPVarDef MultipleConfigurationGeneralInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.8.2", "Current Used", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.8.3", "Boot Up", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MultipleConfigurationInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.8.1.1.1", "Information ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.8.1.1.2", "Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.8.1.1.3", "Size", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.8.1.1.4", "Update Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.8.1.1.5", "From", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.8.1.1.6", "Send User", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PortInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.2", "Medium Type", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.1.1.2")},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.3", "Unit ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.4", "Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.1.1.4")},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.5", "Link State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.1.1.5")},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.6", "Nway State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.1.1.6")},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.1.1.8", "Error Disabled", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.1.1.8")},
    {nullptr},
};

const MxSNMPVarDef PortControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.2", "Medium Type", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.2.1.2")},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.3", "Unit Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.4", "Adminsitrator State", SYN_INTEGER, ACC_READWRITE,
     &Shared.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.5", "Nway State", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.2.1.5")},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.6", "Flow Control State", SYN_INTEGER, ACC_READWRITE,
     &Shared.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.7", "Learning State", SYN_INTEGER, ACC_READWRITE,
     &Shared.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.8", "MAC Notify State", SYN_INTEGER, ACC_READWRITE,
     &Shared.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.2.1.10", "MDIX State", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.3.2.1.10")},
    {nullptr},
};

const MxSNMPVarDef PortCounterControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.6.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.6.1.2", "Clear Control", SYN_INTEGER, ACC_READWRITE, &Shared.OtherStart},
    {nullptr},
};

const MxSNMPVarDef JumboFrameControlSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.3", "Frame", SYN_INTEGER, ACC_READWRITE, &Shared.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.4", "Max. Size", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PortJumboFrameControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.3.10.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.3.10.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef N8023MAUIFMAUTableColumns[] = {
    {"1.3.6.1.2.1.26.2.1.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.26.2.1.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.26.2.1.1.3", "Type", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.26.2.1.1.4", "State", SYN_INTEGER, ACC_READWRITE, catalogue::OptionListOf("1.3.6.1.2.1.26.2.1.1.4")},
    {"1.3.6.1.2.1.26.2.1.1.5", "Media Available", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.26.2.1.1.5")},
    {"1.3.6.1.2.1.26.2.1.1.6", "Media Available State Exits", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.26.2.1.1.7", "Jabber State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.26.2.1.1.7")},
    {"1.3.6.1.2.1.26.2.1.1.9", "False Carriers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.26.2.1.1.11", "Default Type", SYN_OBJECTID, ACC_READWRITE},
    {"1.3.6.1.2.1.26.2.1.1.12", "Auto Nnegotiation Supported", SYN_INTEGER, ACC_READONLY, &Shared.TruthValue},
    {"1.3.6.1.2.1.26.2.1.1.13", "Type List Bits", SYN_BITSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef N8023MAUJackTableColumns[] = {
    {" ", "IF Index", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.26.2.2.1.1", "Jack Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.26.2.2.1.2", "Jack Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.26.2.2.1.2")},
    {nullptr},
};

const MxSNMPVarDef N8023MAUAutoNegotiationTableColumns[] = {
    {" ", "IF Index", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.26.5.1.1.1", "Admin State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.26.5.1.1.2", "Remote Signaling", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.26.5.1.1.2")},
    {"1.3.6.1.2.1.26.5.1.1.4", "Config", SYN_INTEGER, ACC_READONLY, catalogue::OptionListOf("1.3.6.1.2.1.26.5.1.1.4")},
    {"1.3.6.1.2.1.26.5.1.1.8", "Restart", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.26.5.1.1.8")},
    {"1.3.6.1.2.1.26.5.1.1.9", "Capability Bits", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.26.5.1.1.10", "Capability Advertised Bits", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.26.5.1.1.11", "Capability Received Bits", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.26.5.1.1.12", "Remote Fault Advertised", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.26.5.1.1.12")},
    {"1.3.6.1.2.1.26.5.1.1.13", "Remote Fault Received", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.26.5.1.1.13")},
    {nullptr},
};

const MxSNMPVarDef SystemLogGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.12.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef SystemLogClearLogSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.12.4.1", "Clear Log", SYN_INTEGER, ACC_READWRITE, &Shared.OtherStart},
    {nullptr},
};

const MxSNMPVarDef SystemLogClearDangerousLogSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.12.4.2.1", "Clear Dangerous Unit ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.12.4.2.2", "Clear Dangerous Log", SYN_INTEGER, ACC_READWRITE, &Shared.OtherStart},
    {nullptr},
};

const MxSNMPVarDef ACLTimeRangeTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.50.3.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.50.3.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.50.3.2.1.3", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef CPUACLTimeRangeTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.50.3.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.50.3.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.50.3.3.1.3", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef SystemTimeSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.10.10.1", "Current Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.10.10.2", "Up Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.10.10.3", "Boot Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.10.10.4", "Time Zone (-779-839)", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef NetworkTimeSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.10.11.1", "Network Time State", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.10.11.2", "Time Source", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.10.11.2")},
    {"1.3.6.1.4.1.64223.12.10.11.3", "Server 1 IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.11.4", "Server 2 IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.11.5", "Poll Interval (30-99999 sec)", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const OctetItem N8023MAUIFMAUTableOctetItems[] = {
    {10, 7, 56},
};

const RowTag ACLTimeRangeTableTags[] = {
    {2, TagNeverEmpty},
};

const RowTag CPUACLTimeRangeTableTags[] = {
    {2, TagNeverEmpty},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "SerialNamber1Click",
     .title = "Serial Number Information",
     .panel = {.columns = SerialNumberInformationColumns, .controlWidth = Wide(Scaled(142))},
     .height = Plus(Scaled(10))},
    {.handler = "BasicConfigure1Click",
     .title = "Basic Information Settings",
     .panel = {.columns = BasicInformationSettingsColumns}},
    {.handler = "FirmwareTypeInformation1Click",
     .title = "Firmware Type Information",
     .panel = {.columns = FirmwareTypeInformationColumns}},
    {.handler = "MibCapabilities1Click",
     .title = "MIB Capabilities Table",
     .panel = {.kind = PanelKind::Table, .columns = MIBCapabilitiesTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "IPProtoConfigure1Click",
     .title = "IP Protocol Settings",
     .panel = {.columns = IPProtocolSettingsColumns}},
    {.handler = "SnmpTrapState1Click",
     .title = "SNMP Trap State",
     .panel = {.columns = SNMPTrapStateColumns, .controlWidth = Wide(Scaled(142))},
     .height = Plus(Scaled(10))},
    {.handler = "TrapSettings1Click", .title = "Trap State Settings", .panel = {.columns = TrapStateSettingsColumns}},
    {.handler = "AgentTrapManagement1Click",
     .title = "Trap Management Table",
     .panel = {.kind = PanelKind::Table,
               .columns = TrapManagementTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = {4, "enabled"},
               .remove = {4, "disabled"},
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "SeverityControlManagement1Click",
     .title = "Severity Control Settings",
     .panel = {.columns = SeverityControlSettingsColumns}},
    {.handler = "OutOfBand1Click", .title = "Out of Band Settings", .panel = {.columns = OutOfBandSettingsColumns}},
    {.handler = "CommunityEncryptionStateSettings1Click",
     .title = "Community Encryption State Settings",
     .panel = {.columns = CommunityEncryptionStateSettingsColumns}},
    {.handler = "GeneralInformation3Click",
     .title = "Multiple Image Management General Information",
     .panel = {.kind = PanelKind::Table,
               .columns = MultipleImageManagementGeneralInformationColumns,
               .mode = MVT_FMV,
               .keys = 1}},
    {.handler = "MultipleImageControl1Click",
     .title = "Multiple Image Settings",
     .panel = {.kind = PanelKind::Table, .columns = MultipleImageSettingsColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "GeneralInformation2Click",
     .title = "Multiple Configuration General Information",
     .panel = {.columns = MultipleConfigurationGeneralInformationColumns}},
    {.handler = "MultipleConfigInformation1Click",
     .title = "Multiple Configuration Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = MultipleConfigurationInformationTableColumns,
               .mode = MVT_UMV,
               .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "PortInformation1Click",
     .title = "Port Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PortInformationTableColumns,
               .mode = MVT_FMV,
               .keys = 2,
               .controlWidth = WiderBy(Scaled(50)),
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "PortControl1Click",
     .title = "Port Control Table",
     .separator = ":",
     .panel = {.kind = PanelKind::Table,
               .columns = PortControlTableColumns,
               .mode = MVT_FMV,
               .keys = 2,
               .controlWidth = WiderBy(Scaled(82))},
     .height = To(Scaled(450))},
    {.handler = "PortCounterControlTable1Click",
     .title = "Port Counter Control Table",
     .panel = {.kind = PanelKind::Table, .columns = PortCounterControlTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "JumboFrameCtrl1Click",
     .title = "Jumbo Frame Control Settings",
     .panel = {.columns = JumboFrameControlSettingsColumns}},
    {.handler = "PortJumboFrameControlTable1Click",
     .title = "Port Jumbo Frame Control Table",
     .panel = {.kind = PanelKind::Table, .columns = PortJumboFrameControlTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "IFMAUTable1Click",
     .title = "802.3 MAU IF MAU Table",
     .panel = {.kind = PanelKind::Table,
               .columns = N8023MAUIFMAUTableColumns,
               .mode = MVT_FMV,
               .keys = 2,
               .octetItems = N8023MAUIFMAUTableOctetItems}},
    {.handler = "JackTable1Click",
     .title = "802.3 MAU Jack Table",
     .panel = {.kind = PanelKind::Table,
               .columns = N8023MAUJackTableColumns,
               .mode = MVT_FMV,
               .keys = 3,
               .doubleClickCleared = true}},
    {.handler = "AutonegotiationTable1Click",
     .title = "802.3 MAU Auto-negotiation Table",
     .panel = {.kind = PanelKind::Table, .columns = N8023MAUAutoNegotiationTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "SystemLogState1Click",
     .title = "System Log Global Settings",
     .panel = {.columns = SystemLogGlobalSettingsColumns},
     .height = Plus(Scaled(20))},
    {.handler = "SystemLogClearControl1Click",
     .title = "System Log Clear Log Settings",
     .panel = {.columns = SystemLogClearLogSettingsColumns}},
    {.handler = "SystemLogClearDangerousLog1Click",
     .title = "System Log Clear Dangerous Log Settings",
     .panel = {.columns = SystemLogClearDangerousLogSettingsColumns}},
    {.handler = "TimeRangeACLTable1Click",
     .title = "ACL Time Range Table",
     .panel = {.kind = PanelKind::Table,
               .columns = ACLTimeRangeTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .tags = ACLTimeRangeTableTags}},
    {.handler = "TimeRangeCPUACLTable1Click",
     .title = "CPU ACL Time Range Table",
     .panel = {.kind = PanelKind::Table,
               .columns = CPUACLTimeRangeTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .tags = CPUACLTimeRangeTableTags}},
    {.handler = "CurrentTime1Click", .title = "System Time Settings", .panel = {.columns = SystemTimeSettingsColumns}},
    {.handler = "NetworkTime1Click",
     .title = "Network Time Settings",
     .panel = {.columns = NetworkTimeSettingsColumns}},
};

const ViewerEntry Viewers[] = {
    {"Information3Click", "/TMIB_Info"},
};

const MenuEntry AgentManagement1Items[] = {
    {3, "SerialNamber1", "Serial Number Information", Shown, "SerialNamber1Click"},
    {3, "BasicConfigure1", "Basic Information Settings", Shown, "BasicConfigure1Click"},
    {3, "BasicInfo1", "Basic Information", Hidden, "BasicInfo1Click"},
    {3, "FirmwareTypeInformation1", "Firmware Type Information", Shown, "FirmwareTypeInformation1Click"},
    {3, "MibCapabilities1", "MIB Capabilities Table", Shown, "MibCapabilities1Click"},
    {3, "IPProtoConfigure1", "IP Protocol Settings", Shown, "IPProtoConfigure1Click"},
    {3, "SnmpTrapState1", "Trap State", Hidden, "SnmpTrapState1Click"},
    {3, "TrapSettings1", "Trap State Settings", Shown, "TrapSettings1Click"},
    {3, "AgentTrapManagement1", "Trap Management Table", Shown, "AgentTrapManagement1Click"},
    {3, "SeverityControlManagement1", "Severity Control Settings", Shown, "SeverityControlManagement1Click"},
    {3, "OutOfBand1", "Out Of Band Settings", Shown, "OutOfBand1Click"},
    {3, "CommunityEncryptionStateSettings1", "Community Encryption State Settings", Shown,
     "CommunityEncryptionStateSettings1Click"},
    {3, "MultipleImageManagement1", "Multiple Image Management", Hidden, nullptr},
    {4, "GeneralInformation3", "General Information", Shown, "GeneralInformation3Click"},
    {4, "MultipleImageControl1", "Settings", Shown, "MultipleImageControl1Click"},
    {3, "MultipleConfigManagement1", "Multiple Configuration Management", Shown, nullptr},
    {4, "GeneralInformation2", "General Information", Shown, "GeneralInformation2Click"},
    {4, "MultipleConfigInformation1", "Configuration Information", Shown, "MultipleConfigInformation1Click"},
    {4, "MultipleConfigControl1", "Settings", Shown, "MultipleConfigControl1Click"},
};

const MenuEntry PortConfiguration1Items[] = {
    {3, "DDMMangement1", "DDM Mangement", Shown, nullptr},
    {4, "ControlTable6", "Information Settings", Shown, "ControlTable6Click"},
    {4, "StatusTable1", "Status Table", Shown, "StatusTable1Click"},
    {4, "ThresholdManagementTable1", "Threshold Management Table", Shown, "ThresholdManagementTable1Click"},
    {4, "PortManagementTable3", "Port Management Table", Shown, "PortManagementTable3Click"},
    {3, "PortInformation1", "Port Information Table", Shown, "PortInformation1Click"},
    {3, "PortControl1", "Port Control Table", Shown, "PortControl1Click"},
    {3, "PortCounterControlTable1", "Port Counter Control Table", Shown, "PortCounterControlTable1Click"},
    {3, "PortErrorTable1", "Port Error Table", Shown, "PortErrorTable1Click"},
    {3, "JumboFrameCtrl1", "Jumbo Frame Control Settings", Shown, "JumboFrameCtrl1Click"},
    {3, "PortJumboFrameControlTable1", "Port Jumbo Frame Control Table", Shown, "PortJumboFrameControlTable1Click"},
    {3, "N8023MAU1", "802.3 MAU", Shown, nullptr},
    {4, "IFMAUTable1", "IF MAU Table", Shown, "IFMAUTable1Click"},
    {4, "JackTable1", "Jack Table", Shown, "JackTable1Click"},
    {4, "AutonegotiationTable1", "Auto-negotiation Table", Shown, "AutonegotiationTable1Click"},
};

const MenuEntry SystemLog1Items[] = {
    {3, "SystemLogState1", "Global Settings", Shown, "SystemLogState1Click"},
    {3, "SystemLogServerTable1", "Server Table", Shown, "SystemLogServerTable1Click"},
    {3, "SystemLogSaveControl1", "Save Settings", Shown, "SystemLogSaveControl1Click"},
    {3, "ClearSettings1", "Clear Settings", Shown, nullptr},
    {4, "ClearLog1", "Clear Log", Shown, "SystemLogClearControl1Click"},
    {4, "ClearDangerousLog1", "Clear Dangerous Log", Shown, "SystemLogClearDangerousLog1Click"},
};

const MenuEntry TimeRange2Items[] = {
    {3, "TimeRange1", "Management Table", Shown, "TimeRange1Click"},
    {3, "TimeRangeACLTable1", "ACL Time Range Table ", Shown, "TimeRangeACLTable1Click"},
    {3, "TimeRangeCPUACLTable1", "CPU ACL Time Range Table", Shown, "TimeRangeCPUACLTable1Click"},
};

const MenuEntry TimeManagement1Items[] = {
    {3, "Time1", "Current Time Settings", Shown, "Time1Click"},
    {3, "CurrentTime1", "System Time Settings", Shown, "CurrentTime1Click"},
    {3, "NetworkTime1", "Network Time Settings", Shown, "NetworkTime1Click"},
    {3, "SummerTime1", "Summer Time Settings", Shown, "SummerTime1Click"},
};

const MenuBranch Menu[] = {
    {"AgentManagement1", AgentManagement1Items},
    {"PortConfiguration1", PortConfiguration1Items},
    {"SystemLog1", SystemLog1Items},
    {"TimeRange2", TimeRange2Items},
    {"TimeManagement1", TimeManagement1Items},
};

} // namespace
} // namespace system_menu_pages1

PageGroup SystemMenuPages1() {
    using namespace system_menu_pages1;
    return {.genericPages = GenericPages, .viewers = Viewers, .menu = Menu};
}
