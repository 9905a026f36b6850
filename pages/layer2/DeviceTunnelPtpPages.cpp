#include "pages/layer2/DeviceTunnelPtpPages.h"

#include "catalogue/Catalogue.h"

namespace device_tunnel_ptp_pages {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef Layer2DeviceGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.5", "Trap State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.6", "Clean All Statistic Counter", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.1.2.6")},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.7", "VLAN ID of FDB Table", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.8", "MAC Notify State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.9", "MAC Notify History Size", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.10", "MAC Notify Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.13", "Asymmetric VLAN State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.16", "Management VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.18", "LLDP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.19", "LLDP Forward Message State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.20", "IP Auto Configuration", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.22", "VLAN Trunk State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.10.4", "Port Mirror Global State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef PacketStormControlGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.25.1.2", "Trap Control", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.25.1.2")},
    {"1.3.6.1.4.1.64223.12.25.1.3", "Log Control", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.25.1.4", "Auto Recover Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat PacketStormControlGlobalSettingsFormats[] = {{2, "%i{n0x65535l5}"}};

const MxSNMPVarDef PacketStormControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.25.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.2", "Threshold", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.3", "Broadcast State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.25.3.1.1.3")},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.4", "Multicast State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.25.3.1.1.4")},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.5", "Unicast State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.25.3.1.1.5")},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.6", "Action State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.25.3.1.1.6")},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.7", "Countdown", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.8", "Time Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.25.3.1.1.9", "Shutdown Forever", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.25.3.1.1.9")},
    {nullptr},
};

const ColumnFormat PacketStormControlTableFormats[] = {{1, "%i{n0x255000l6}"}, {7, "%i{n5x600l3}"}};

const MxSNMPVarDef PoEModeSettingColumns[] = {
    {"1.3.6.1.4.1.64223.12.24.1.4", "PoE Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.1.4")},
    {nullptr},
};

const MxSNMPVarDef PoESystemSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.24.1.1", "Power Limit", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.24.1.2", "Power Disconnect Method", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.1.2")},
    {"1.3.6.1.4.1.64223.12.24.1.4", "Led Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.1.4")},
    {"1.3.6.1.4.1.64223.12.24.1.6", "Legacy PD", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PoESystemInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.24.2.1.1.1", "Unit Id", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.24.2.1.1.2", "Power Consumption", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.2.1.1.3", "Power Remained", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.2.1.1.4", "Power Limit", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.2.1.1.5", "Power Disconnect Method", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.24.2.1.1.5")},
    {"1.3.6.1.4.1.64223.12.24.2.1.1.7", "Legacy PD", SYN_INTEGER, ACC_READONLY, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PoESystemStackingControlTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.24.1.11.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.24.1.11.1.2", "Power Limit", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.24.1.11.1.3", "Power Disconnect Method", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.1.11.1.3")},
    {"1.3.6.1.4.1.64223.12.24.1.11.1.5", "Led Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.1.11.1.5")},
    {nullptr},
};

const MxSNMPVarDef PoEPortSettingsTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.24.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.24.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.3.1.1.2")},
    {"1.3.6.1.4.1.64223.12.24.3.1.1.3", "Priority", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.3.1.1.3")},
    {"1.3.6.1.4.1.64223.12.24.3.1.1.4", "Power Limit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.24.3.1.1.4")},
    {"1.3.6.1.4.1.64223.12.24.3.1.1.5", "User Defined", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.24.3.1.1.6", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat PoEPortSettingsTableFormats[] = {{4, "%i{n1000x35000l5}"}};

const MxSNMPVarDef PoEPortInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.24.4.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.24.4.1.1.2", "Class", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.4.1.1.3", "Power", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.4.1.1.4", "Voltage", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.4.1.1.5", "Current", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.4.1.1.6", "State", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.24.4.1.1.7", "Led State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.24.4.1.1.7")},
    {nullptr},
};

const MxSNMPVarDef Layer2ProtocolTunnelingSettingsGlobalStateColumns[] = {
    {"1.3.6.1.4.1.64223.12.60.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef Layer2ProtocolTunnelingSettingsPortSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.60.2.1", "STP Multicast Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.60.2.2", "GVRP Multicast Address", SYN_MACADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Layer2ProtocolTunnelingSettingsPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.60.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.60.3.1.1.2", "Port Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.60.3.1.1.2")},
    {"1.3.6.1.4.1.64223.12.60.3.1.1.3", "STP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.60.3.1.1.4", "GVRP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const PanelEntry Layer2ProtocolTunnelingSettingsTabs[] = {
    {.caption = "Global State",
     .kind = PanelKind::ScalarGroup,
     .columns = Layer2ProtocolTunnelingSettingsGlobalStateColumns},
    {.caption = "Port Settings",
     .kind = PanelKind::ScalarGroup,
     .columns = Layer2ProtocolTunnelingSettingsPortSettingsColumns},
    {.caption = "Port Table",
     .kind = PanelKind::Table,
     .columns = Layer2ProtocolTunnelingSettingsPortTableColumns,
     .mode = MVT_UMV,
     .keys = 1},
};

const MxSNMPVarDef L2ProtocolTunnelGlobalStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.93.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef L2ProtocolTunnelPortEntryTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.93.1.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.93.1.2.1.2", "Port Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.93.1.2.1.2")},
    {"1.3.6.1.4.1.64223.12.93.1.2.1.3", "Protocol", SYN_BITSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef L2ProtocolTunnelThresholdEntryTableColumns[] = {
    {"", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.93.1.3.1.1", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.93.1.3.1.1")},
    {"1.3.6.1.4.1.64223.12.93.1.3.1.2", "Drop Threshold", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef EPRSGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.78.1.1", "Admin State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.78.1.3", "Trap State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.78.1.2", "Log State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef ERPSVLANTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.78.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.2", "West Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.3", "West Port State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.78.3.1.1.3")},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.4", "East Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.5", "East Port State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.78.3.1.1.5")},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.6", "RPL Port", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.78.3.1.1.6")},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.7", "RPL Owner", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.8", "Protection VLAN", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.9", "Ring MEL", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.10", "Hold Off Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.11", "Guard Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.12", "WTR Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.13", "Ring State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.78.3.1.1.13")},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.14", "Ring Admin State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.15", "RPL Owner Operation Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.78.3.1.1.15")},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.16", "Protection VLAN Range List 1-64", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.17", "Protection VLAN Range List 65-128", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.18", "Protection VLAN Range List 129-192", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.19", "Protection VLAN Range List 193-256", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.20", "Protection VLAN Range List 257-320", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.21", "Protection VLAN Range List 321-384", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.22", "Protection VLAN Range List 385-448", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.23", "Protection VLAN Range List 449-512", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.24", "Revertive", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.25", "Operation West Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.26", "Operation East Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.27", "Operation RPL Port", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.78.3.1.1.27")},
    {"1.3.6.1.4.1.64223.12.78.3.1.1.28", "RPL Owner Operation State", SYN_INTEGER, ACC_READONLY,
     &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef ERPSSubRingSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.78.3.2.1.1", "RAPS VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.78.3.2.1.2", "Sub-Ring RAPS VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.78.3.2.1.3", "TC Propagation State", SYN_INTEGER, ACC_READWRITE,
     &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.78.3.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef LocalLoopbackConfigurationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.67.3.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.67.3.1.1.2", "Method", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.67.3.1.1.2")},
    {"1.3.6.1.4.1.64223.12.67.3.1.1.3", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.67.3.1.1.3")},
    {"1.3.6.1.4.1.64223.12.67.3.1.1.4", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef LocalLoopbackResultTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.1", "64 TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.2", "64 RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.3", "512 TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.4", "512 RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.5", "1024 TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.6", "1024 RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.7", "1536 TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.8", "1536 RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.67.3.2.1.9", "Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.67.3.2.1.9")},
    {nullptr},
};

const MxSNMPVarDef PTPGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.94.1.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.94.1.1.2", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.1.2")},
    {"1.3.6.1.4.1.64223.12.94.1.1.3", "Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.1.3")},
    {"1.3.6.1.4.1.64223.12.94.1.1.4", "Priority 1", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.94.1.1.5", "Priority 2", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat PTPGlobalSettingsFormats[] = {{3, "%i{n0x255l3}"}, {4, "%i{n0x255l3}"}};

const MxSNMPVarDef PTPPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.94.1.2.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.2.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PTPBoundaryPortCFGTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.1", "Announce Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.2", "Announce Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.3", "Sync Interval", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.2.2.1.3")},
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.4", "Delay Request Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.5", "PDelay Request Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.6", "Delay Mechanism", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.2.2.1.6")},
    {nullptr},
};

const ColumnFormat PTPBoundaryPortCFGTableFormats[] = {
    {1, "%i{n1x16l2}"}, {2, "%i{n2x10l2}"}, {4, "%i{n0x5l1}"}, {5, "%i{n1x32l2}"}};

const MxSNMPVarDef PTPClockDomainTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.94.1.1.6.1.1", "Unit", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.1.6.1.2", "Number", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.94.1.1.6.1.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat PTPClockDomainTableFormats[] = {{1, "%i{n0x127l3}"}, {2, "%s{l32}"}};

const MxSNMPVarDef PTPP2PTransparentPortCFGTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.2.3.1.1", "Delay Request Interval", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat PTPP2PTransparentPortCFGTableFormats[] = {{1, "%i{n1x32l2}"}};

const MxSNMPVarDef PTPBoundaryPortInformationTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.1", "Port Role", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.3.1.1.1")},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.2", "Port DM", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.3.1.1.2")},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.3", "Port AI", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.4", "Port ART", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.5", "Port SI", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.3.1.1.5")},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.6", "Port DRIM", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.7", "Port DRIS", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.8", "Port PDRI", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.9", "Port PMPD", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.10", "Port State", SYN_INTEGER, ACC_READONLY, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PTPP2PTransparentPortInformationTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.3.2.1.1", "Port PDRI", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.2.1.2", "Port PMPD", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.3.2.1.3", "Port State", SYN_INTEGER, ACC_READONLY, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PTPE2ETransparentPortInformationTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.3.3.1.3", "Port State", SYN_INTEGER, ACC_READONLY, &Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef PTPBoundaryClockTableColumns[] = {
    {"", "Unit", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.4.1.1.1", "Identity", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.4.1.1.2", "Class", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.4.1.1.3", "Steps Removed", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.4.1.1.4", "Last Offset", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.4.1.1.5", "Mean Path Delay", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.4.1.1.6", "Enabled Ports", SYN_BITSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PTPTransparentClockTableColumns[] = {
    {"", "Unit", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.4.2.1.1", "Delay Mechanism", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.94.1.4.2.1.1")},
    {"1.3.6.1.4.1.64223.12.94.1.4.2.1.2", "Clock Identity", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.4.2.1.3", "Clock Enabled Ports", SYN_BITSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PTPBoundaryClockParentTableColumns[] = {
    {"", "Unit", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.1", "Identity", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.2", "Port Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.3", "Identity", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.4", "Clock Class", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.5", "Clock Accuracy", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.6", "Priority 1", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.94.1.5.1.1.7", "Priority 2", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PTPForeignMasterTableColumns[] = {
    {"", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.6.1.1.1", "Port Identity", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.94.1.6.1.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.4.1.64223.12.94.1.6.1.1.3", "Announce Message", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DULDTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.87.1.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.87.1.1.1.2", "Admin State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.87.1.1.1.3", "Operation State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.87.1.1.1.3")},
    {"1.3.6.1.4.1.64223.12.87.1.1.1.4", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.87.1.1.1.4")},
    {"1.3.6.1.4.1.64223.12.87.1.1.1.5", "Discovery Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.87.1.1.1.6", "Link State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.87.1.1.1.6")},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "DeviceControl1Click",
     .title = "Layer 2 Device Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = Layer2DeviceGlobalSettingsColumns},
     .timeout = 600},
    {.handler = "PacketStormControl1Click",
     .title = "Packet Storm Control Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = PacketStormControlGlobalSettingsColumns,
               .formats = PacketStormControlGlobalSettingsFormats}},
    {.handler = "PacketStormControlTable1Click",
     .title = "Packet Storm Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PacketStormControlTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = PacketStormControlTableFormats},
     .height = To(Scaled(450))},
    {.handler = "PoEState1Click",
     .title = "PoE Mode Setting",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PoEModeSettingColumns, .controlWidth = Wide(Scaled(142))},
     .height = Plus(Scaled(10))},
    {.handler = "SystemControl1Click",
     .title = "PoE System Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PoESystemSettingsColumns}},
    {.handler = "Systeminformation1Click",
     .title = "PoE System Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PoESystemInformationTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "StackingControlTable1Click",
     .title = "PoE System Stacking Control Table",
     .panel = {.kind = PanelKind::Table, .columns = PoESystemStackingControlTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "PortControl2Click",
     .title = "PoE Port Settings Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PoEPortSettingsTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = PoEPortSettingsTableFormats},
     .height = To(Scaled(450))},
    {.handler = "Portinformation4Click",
     .title = "PoE Port Information Table",
     .panel = {.kind = PanelKind::Table, .columns = PoEPortInformationTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "GlobalSettings4Click",
     .title = "Layer 2 Protocol Tunneling Settings",
     .tabs = Layer2ProtocolTunnelingSettingsTabs,
     .height = To(Fixed(450))},
    {.handler = "GlobalStateSettings1Click",
     .title = "L2 Protocol Tunnel Global State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = L2ProtocolTunnelGlobalStateSettingsColumns}},
    {.handler = "PortEntryTable1Click",
     .title = "L2 Protocol Tunnel Port Entry Table",
     .panel = {.kind = PanelKind::Table, .columns = L2ProtocolTunnelPortEntryTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "ThresholdEntryTable1Click",
     .title = "L2 Protocol Tunnel Threshold Entry Table",
     .panel =
         {.kind = PanelKind::Table, .columns = L2ProtocolTunnelThresholdEntryTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "GlobalSettings8Click",
     .title = "EPRS Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = EPRSGlobalSettingsColumns},
     .height = Plus(Scaled(20))},
    {.handler = "VLANTable5Click",
     .title = "ERPS VLAN Table",
     .panel = {.kind = PanelKind::Table,
               .columns = ERPSVLANTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(24),
               .remove = Destroy(24)}},
    {.handler = "SubRing1Click",
     .title = "ERPS Sub-Ring Settings",
     .panel = {.kind = PanelKind::Table,
               .columns = ERPSSubRingSettingsColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
    {.handler = "ConfigurationTable2Click",
     .title = "Local Loopback Configuration Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LocalLoopbackConfigurationTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "ResultTable1Click",
     .title = "Local Loopback Result Table",
     .panel = {.kind = PanelKind::Table, .columns = LocalLoopbackResultTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "GlobalSettings16Click",
     .title = "PTP Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = PTPGlobalSettingsColumns,
               .formats = PTPGlobalSettingsFormats},
     .timeout = 500},
    {.handler = "PortTable11Click",
     .title = "PTP Port Table",
     .panel = {.kind = PanelKind::Table, .columns = PTPPortTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "BoundaryPortCFGTable1Click",
     .title = "PTP Boundary Port CFG Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PTPBoundaryPortCFGTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .formats = PTPBoundaryPortCFGTableFormats}},
    {.handler = "ClockDomainTable1Click",
     .title = "PTP Clock Domain Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PTPClockDomainTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .formats = PTPClockDomainTableFormats}},
    {.handler = "p2pTransparentPortCFGTable1Click",
     .title = "PTP P2P Transparent Port CFG Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PTPP2PTransparentPortCFGTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .formats = PTPP2PTransparentPortCFGTableFormats}},
    {.handler = "PTPBoundaryPortInformationTable1Click",
     .title = "PTP Boundary Port Information Table",
     .panel =
         {.kind = PanelKind::Table, .columns = PTPBoundaryPortInformationTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "P2PTransparentPortInformationTable1Click",
     .title = "PTP P2P Transparent Port Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PTPP2PTransparentPortInformationTableColumns,
               .mode = MVT_FMV,
               .keys = 1}},
    {.handler = "E2ETransparentPortInformationTable1Click",
     .title = "PTP E2E Transparent Port Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PTPE2ETransparentPortInformationTableColumns,
               .mode = MVT_FMV,
               .keys = 1}},
    {.handler = "BoundaryClockTable1Click",
     .title = "PTP Boundary Clock Table",
     .panel = {.kind = PanelKind::Table, .columns = PTPBoundaryClockTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "TransparentClockTable1Click",
     .title = "PTP Transparent Clock Table",
     .panel = {.kind = PanelKind::Table, .columns = PTPTransparentClockTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "BoundaryClockParentTable1Click",
     .title = "PTP Boundary Clock Parent Table",
     .panel = {.kind = PanelKind::Table, .columns = PTPBoundaryClockParentTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "ForeignMasterTable1Click",
     .title = "PTP Foreign Master Table",
     .panel = {.kind = PanelKind::Table, .columns = PTPForeignMasterTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "DULDSettings1Click",
     .title = "DULD Table",
     .panel = {.kind = PanelKind::Table, .columns = DULDTableColumns, .mode = MVT_UMV, .keys = 1}},
};

const MenuEntry PacketStormControlItems[] = {
    {3, "PacketStormControl1", "Global Settings", Shown, "PacketStormControl1Click"},
    {3, "PacketStormControlTable1", "Control Table", Shown, "PacketStormControlTable1Click"},
};

const MenuEntry PoEItems[] = {
    {3, "PoEState1", "Global Settings", Hidden, "PoEState1Click"},
    {3, "SystemControl1", "System Settings", Shown, "SystemControl1Click"},
    {3, "Systeminformation1", "System Information Table", Shown, "Systeminformation1Click"},
    {3, "StackingControlTable1", "Stacking Control Table", Shown, "StackingControlTable1Click"},
    {3, "PortControl2", "Port Settings Table", Shown, "PortControl2Click"},
    {3, "Portinformation4", "Port Information Table", Shown, "Portinformation4Click"},
};

const MenuEntry L2ProtocolTunnelItems[] = {
    {3, "GlobalStateSettings1", "Global State Settings", Shown, "GlobalStateSettings1Click"},
    {3, "PortEntryTable1", "Port Entry Table", Shown, "PortEntryTable1Click"},
    {3, "ThresholdEntryTable1", "Threshold Entry Table", Shown, "ThresholdEntryTable1Click"},
};

const MenuEntry ERPSItems[] = {
    {3, "GlobalSettings8", "Global Settings", Shown, "GlobalSettings8Click"},
    {3, "VLANTable5", "VLAN Table", Shown, "VLANTable5Click"},
    {3, "SubRing1", "Sub-Ring Table", Shown, "SubRing1Click"},
};

const MenuEntry LocalLoopbackSettingsItems[] = {
    {3, "ConfigurationTable2", "Configuration Table", Shown, "ConfigurationTable2Click"},
    {3, "ResultTable1", "Result Table", Shown, "ResultTable1Click"},
};

const MenuEntry PTPItems[] = {
    {3, "GlobalSettings16", "Global Settings", Shown, "GlobalSettings16Click"},
    {3, "PortTable11", "Port Table", Shown, "PortTable11Click"},
    {3, "BoundaryPortCFGTable1", "Boundary Port CFG Table", Shown, "BoundaryPortCFGTable1Click"},
    {3, "ClockDomainTable1", "Clock Domain Table", Shown, "ClockDomainTable1Click"},
    {3, "p2pTransparentPortCFGTable1", "P2P Transparent Port CFG Table", Shown, "p2pTransparentPortCFGTable1Click"},
    {3, "PTPBoundaryPortInformationTable1", "Boundary Port Information Table", Shown,
     "PTPBoundaryPortInformationTable1Click"},
    {3, "P2PTransparentPortInformationTable1", "P2P Transparent Port Information Table", Shown,
     "P2PTransparentPortInformationTable1Click"},
    {3, "E2ETransparentPortInformationTable1", "E2E Transparent Port Information Table", Shown,
     "E2ETransparentPortInformationTable1Click"},
    {3, "BoundaryClockTable1", "Boundary Clock Table", Shown, "BoundaryClockTable1Click"},
    {3, "TransparentClockTable1", "Transparent Clock Table", Shown, "TransparentClockTable1Click"},
    {3, "BoundaryClockParentTable1", "Boundary Clock Parent Table", Shown, "BoundaryClockParentTable1Click"},
    {3, "ForeignMasterTable1", "Foreign Master Table", Shown, "ForeignMasterTable1Click"},
};

const MenuBranch Menu[] = {
    {"PacketStormControl2", PacketStormControlItems},       {"POE1", PoEItems},
    {"L2ProtocolTunnel1", L2ProtocolTunnelItems},           {"ERPS1", ERPSItems},
    {"LocalLoopbackSettings1", LocalLoopbackSettingsItems}, {"PTP1", PTPItems},
};

} // namespace
} // namespace device_tunnel_ptp_pages

PageGroup DeviceTunnelPtpPages() {
    using namespace device_tunnel_ptp_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
