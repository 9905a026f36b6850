#include "pages/layer2/LldpPages.h"

#include "catalogue/Catalogue.h"

namespace lldp_pages {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef LLDPBasicInformationSettingsColumns[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.5", "Notification Interval", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat LLDPBasicInformationSettingsFormats[] = {
    {0, "%i{n5x32768l5}"}, {1, "%i{n2x10l2}"}, {2, "%i{n1x10l2}"}, {3, "%i{n1x8192l4}"}, {4, "%i{n5x3600l4}"}};

const MxSNMPVarDef LLDPStatisticsInformationTableColumns[] = {
    {"1.0.8802.1.1.2.1.2.1", "Last Change Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.2", "Inserts", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.3", "Deletes", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.4", "Drops", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.5", "Ageouts", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPTXPortTableColumns[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.2.6.1.2", "Total Frames", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPRXPortTableColumns[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.2.7.1.2", "Frames Discarded Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.3", "Frames Errors", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.4", "Frames Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.5", "TLVs Discarded Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.6", "Port TLVs Unrecognized Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.7", "Port Ageouts Total", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPPortTableColumns[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.3.7.1.2", "ID Subtype", SYN_INTEGER, ACC_READONLY, OptionListOf("1.0.8802.1.1.2.1.3.7.1.2")},
    {"1.0.8802.1.1.2.1.3.7.1.3", "ID", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.7.1.4", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPManagementAddressTableColumns[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Subtype", SYN_INTEGER, ACC_NOTACCESS, OptionListOf("1.0.8802.1.1.2.1.3.8.1.1")},
    {"1.0.8802.1.1.2.1.3.8.1.2", "Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.3.8.1.3", "Length", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.8.1.4", "IF Subtype", SYN_INTEGER, ACC_READONLY, OptionListOf("1.0.8802.1.1.2.1.3.8.1.4")},
    {"1.0.8802.1.1.2.1.3.8.1.5", "IF ID", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.8.1.6", "OID", SYN_OBJECTID, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPRemoteManagementAddressTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.1", "Subtype", SYN_INTEGER, ACC_NOTACCESS, OptionListOf("1.0.8802.1.1.2.1.4.2.1.1")},
    {"1.0.8802.1.1.2.1.4.2.1.2", "Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.3", "IF Subtype", SYN_INTEGER, ACC_READONLY, OptionListOf("1.0.8802.1.1.2.1.4.2.1.3")},
    {"1.0.8802.1.1.2.1.4.2.1.4", "IF ID", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.2.1.5", "OID", SYN_OBJECTID, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPRemoteUnknownTLVTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.3.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.3.1.2", "Information", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1PortVLANStatusColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "TX Enabled", SYN_INTEGER, ACC_READWRITE, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1LocalDataTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1LocalVLANNameColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1LocalProtocolVLANTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "Supported", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "Enabled", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1LocalProtocolTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1RemoteDataColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Port VLAN ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1RemoteVLANNameTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1RemoteProtocolVLANTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "VLAN Supported", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "VLAN Enabled", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef LLDPDot1RemoteProtocolTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Protocol ID", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot3LocalPortTableColumns[] = {
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", SYN_INTEGER, ACC_READONLY,
     &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", SYN_INTEGER, ACC_READONLY,
     &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot3LocalMaxFrameSizeTableColumns[] = {
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "Max. Frame Size", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot3RemotePortTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", SYN_INTEGER, ACC_READONLY,
     &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", SYN_INTEGER, ACC_READONLY,
     &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot3RemotePowerTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4623.1.3.2.1.1")},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot3RemoteLinkAggregationTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Link Aggregation State", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Link Aggregation Port ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPDot3RemoteMaxFrameSizeTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max. Frame Size", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDSystemSettingsColumns[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.1.1", "Device Class", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.1.1")},
    {"1.0.8802.1.1.2.1.5.4795.1.1.3", "Fast Start Repeat Count", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.5.4795.1.2.2", "Hardware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.3", "Firmware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.4", "Software Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.5", "Serial Number", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.6", "Manufacturer Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.7", "Model Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.8", "Asset ID", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDPortConfigurationTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.1", "Capability Supported", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.2", "TLVs TX Enabled", SYN_OCTETSTR, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.3", "Notification Enabled", SYN_INTEGER, ACC_READWRITE, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDLocalDataMediaPolicyTableColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.1", "Application Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.2.1.1.1")},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.2", "VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.3", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.4", "Differentiated Service Code Point", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.5", "Unknown", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.6", "Tagged", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataCapabilitiesTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.1", "Capability Supported", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.2", "Capability Current", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.3", "Device Class", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.1.1.3")},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataMediaPolicyTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.1", "Application Type", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.2.1.1")},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.2", "VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.3", "Priority", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.4", "Differentiated Service Code Point", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.5", "Unknown", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.6", "Tagged", SYN_INTEGER, ACC_READONLY, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataInventoryTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.1", "Hardware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.2", "Firmware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.3", "Software Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.4", "Serial Number", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.5", "Manufacturer Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.6", "Model Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.7", "Asset ID", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataLocationTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.4.1.1", "Subtype", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.4.1.1")},
    {"1.0.8802.1.1.2.1.5.4795.1.3.4.1.2", "Information", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataXPoETableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.5.1.1", "Device Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.5.1.1")},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataXPoEPSETableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.1", "Power Av", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.2", "Power Source", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.6.1.2")},
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.3", "Priority", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.6.1.3")},
    {nullptr},
};

const MxSNMPVarDef LLDPMEDRemoteDataXPoEPDTableColumns[] = {
    {"", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.1", "Required", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.2", "Source", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.7.1.2")},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.3", "Priority", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.0.8802.1.1.2.1.5.4795.1.3.7.1.3")},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "ConfigInfomation1Click",
     .title = "LLDP Basic Information Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = LLDPBasicInformationSettingsColumns,
               .formats = LLDPBasicInformationSettingsFormats}},
    {.handler = "StatisticsInfomation1Click",
     .title = "LLDP Statistics Information Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPStatisticsInformationTableColumns, .mode = SVT_SV, .keys = 0}},
    {.handler = "TXPortTable1Click",
     .title = "LLDP TX Port Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPTXPortTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "RXPortTable1Click",
     .title = "LLDP RX Port Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPRXPortTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "PortTable3Click",
     .title = "LLDP Port Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPPortTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "ManagementAddressTable1Click",
     .title = "LLDP Management Address Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPManagementAddressTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "ManagementAddressTable2Click",
     .title = "LLDP Remote Management Address Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPRemoteManagementAddressTableColumns, .mode = MVT_FMV, .keys = 5}},
    {.handler = "UnknowTLVTable1Click",
     .title = "LLDP Remote Unknown TLV Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPRemoteUnknownTLVTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "PortVLAN1Click",
     .title = "LLDP-Dot1 Port VLAN Status",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1PortVLANStatusColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "LocalDataTable2Click",
     .title = "LLDP Dot1 Local Data Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1LocalDataTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "VLANName2Click",
     .title = "LLDP-Dot1 Local VLAN Name",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1LocalVLANNameColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "ProtocolVLAN3Click",
     .title = "LLDP-Dot1 Local Protocol VLAN Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1LocalProtocolVLANTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "Protocol2Click",
     .title = "LLDP-Dot1 Local Protocol Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1LocalProtocolTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "RemoteDataTable1Click",
     .title = "LLDP-Dot1 Remote Data",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1RemoteDataColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "VLANName3Click",
     .title = "LLDP-Dot1 Remote VLAN Name Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1RemoteVLANNameTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "Protocol3Click",
     .title = "LLDP-Dot1 Remote Protocol VLAN Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPDot1RemoteProtocolVLANTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "Protocol4Click",
     .title = "LLDP-Dot1 Remote Protocol Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot1RemoteProtocolTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "PortTable4Click",
     .title = "LLDP-Dot3 Local Port Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot3LocalPortTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "MaxFrameSizeTable1Click",
     .title = "LLDP-Dot3 Local Max. Frame Size Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot3LocalMaxFrameSizeTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "PortTable5Click",
     .title = "LLDP-Dot3 Remote Port Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot3RemotePortTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "PowerTable3Click",
     .title = "LLDP-Dot3 Remote Power Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPDot3RemotePowerTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "LinkAggregationTable2Click",
     .title = "LLDP-Dot3 Remote Link Aggregation Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPDot3RemoteLinkAggregationTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "MaxFrameSizeTable2Click",
     .title = "LLDP-Dot3 Remote Max. Frame Size Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPDot3RemoteMaxFrameSizeTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "Settings2Click",
     .title = "LLDP-MED System Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = LLDPMEDSystemSettingsColumns}},
    {.handler = "PortCongurationTable1Click",
     .title = "LLDP-MED Port Configuration Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPMEDPortConfigurationTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "MediaPolicyTable1Click",
     .title = "LLDP-MED Local Data Media Policy Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPMEDLocalDataMediaPolicyTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "CapabilitiesTable1Click",
     .title = "LLDP-MED Remote Data Capabilities Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataCapabilitiesTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "MediaPolicyTable2Click",
     .title = "LLDP-MED Remote Data Media Policy Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataMediaPolicyTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "InventoryTable1Click",
     .title = "LLDP-MED Remote Data Inventory Table",
     .panel =
         {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataInventoryTableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "LocationTable1Click",
     .title = "LLDP-MED Remote Data Location Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataLocationTableColumns, .mode = MVT_FMV, .keys = 4}},
    {.handler = "XPoETable1Click",
     .title = "LLDP-MED Remote Data XPoE Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataXPoETableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "XPoEPSETable1Click",
     .title = "LLDP-MED Remote Data XPoE PSE Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataXPoEPSETableColumns, .mode = MVT_FMV, .keys = 3}},
    {.handler = "XPoEPDTable1Click",
     .title = "LLDP-MED Remote Data XPoE PD Table",
     .panel = {.kind = PanelKind::Table, .columns = LLDPMEDRemoteDataXPoEPDTableColumns, .mode = MVT_FMV, .keys = 3}},
};

const MenuEntry LLDPItems[] = {
    {3, "Configuration1", "Configuration", Shown, nullptr},
    {4, "ConfigInfomation1", "Basic Information Settings", Shown, "ConfigInfomation1Click"},
    {4, "PortConfig1", "Port Configuration Table", Shown, "PortConfig1Click"},
    {4, "AddressConfig1", "Address Configuration Table", Shown, "AddressConfig1Click"},
    {3, "LLDPStatistics1", "LLDP Statistics", Shown, nullptr},
    {4, "StatisticsInfomation1", "Statistics Information Table", Shown, "StatisticsInfomation1Click"},
    {4, "TXPortTable1", "TX Port Table", Shown, "TXPortTable1Click"},
    {4, "RXPortTable1", "RX Port Table", Shown, "RXPortTable1Click"},
    {3, "LocalSystemData1", "Local System Data", Shown, nullptr},
    {4, "SystemData1", "System Data Information", Shown, "SystemData1Click"},
    {4, "PortTable3", "Port Table", Shown, "PortTable3Click"},
    {4, "ManagementAddressTable1", "Management Address Table", Shown, "ManagementAddressTable1Click"},
    {3, "RemoteSystemData1", "Remote System Data", Shown, nullptr},
    {4, "RemoteTable1", "Remote Table", Shown, "RemoteTable1Click"},
    {4, "ManagementAddressTable2", "Management Address Table", Shown, "ManagementAddressTable2Click"},
    {4, "UnknowTLVTable1", "Unknown TLV Table", Shown, "UnknowTLVTable1Click"},
    {4, "RemoteInfomation1", "Remote Infomation", Hidden, nullptr},
    {3, "LLDPDot11", "LLDP-Dot1", Shown, nullptr},
    {4, "Configuration3", "Configuration", Shown, nullptr},
    {5, "PortVLAN1", "Port VLAN Table", Shown, "PortVLAN1Click"},
    {5, "VLANName1", "VLAN Name Table", Shown, "VLANName1Click"},
    {5, "ProtocolVLAN2", "Protocol VLAN Table", Shown, "ProtocolVLAN2Click"},
    {5, "Protocol1", "Protocol Table", Shown, "Protocol1Click"},
    {4, "LocalData1", "Local Data", Shown, nullptr},
    {5, "LocalDataTable2", "Local Data Table", Shown, "LocalDataTable2Click"},
    {5, "VLANName2", "VLAN Name Table", Shown, "VLANName2Click"},
    {5, "ProtocolVLAN3", "Protocol VLAN Table", Shown, "ProtocolVLAN3Click"},
    {5, "Protocol2", "Protocol Table", Shown, "Protocol2Click"},
    {4, "RemoteData1", "Remote Data", Shown, nullptr},
    {5, "RemoteDataTable1", "Remote Data Table", Shown, "RemoteDataTable1Click"},
    {5, "VLANName3", "VLAN Name Table", Shown, "VLANName3Click"},
    {5, "Protocol3", "Protocol VLAN Table", Shown, "Protocol3Click"},
    {5, "Protocol4", "Protocol Table", Shown, "Protocol4Click"},
    {3, "LLDPDot31", "LLDP-Dot3", Shown, nullptr},
    {4, "PortConfigTable1", "Port Configuration Table", Shown, "PortConfigTable1Click"},
    {4, "LocalDataTable1", "Local Data Table", Shown, nullptr},
    {5, "PortTable4", "Port Table", Shown, "PortTable4Click"},
    {5, "PowerTable2", "Power Table", Hidden, nullptr},
    {5, "LinkAggregationTable1", "Link Aggregation Table", Shown, "LinkAggregationTable1Click"},
    {5, "MaxFrameSizeTable1", "Max. Frame Size Table", Shown, "MaxFrameSizeTable1Click"},
    {4, "RemoteTable2", "Remote Table", Shown, nullptr},
    {5, "PortTable5", "Port Table", Shown, "PortTable5Click"},
    {5, "PowerTable3", "Power Table", Shown, "PowerTable3Click"},
    {5, "LinkAggregationTable2", "Link Aggregation Table", Shown, "LinkAggregationTable2Click"},
    {5, "MaxFrameSizeTable2", "Max. Frame Size Table", Shown, "MaxFrameSizeTable2Click"},
    {3, "LLDPMED1", "LLDP-MED", Shown, nullptr},
    {4, "Settings2", "System Settings", Shown, "Settings2Click"},
    {4, "PortCongurationTable1", "Port Configuration Table", Shown, "PortCongurationTable1Click"},
    {4, "LocalData2", "Local Data", Shown, nullptr},
    {5, "MediaPolicyTable1", "Media Policy Table", Shown, "MediaPolicyTable1Click"},
    {5, "DeviceLocationInformation1", "Device Location Information", Hidden, nullptr},
    {5, "XPoEPSEPortTable1", "XPoE PSE Port Table", Hidden, nullptr},
    {4, "RemoteData2", "Remote Data", Shown, nullptr},
    {5, "CapabilitiesTable1", "Capabilities Table", Shown, "CapabilitiesTable1Click"},
    {5, "MediaPolicyTable2", "Media Policy Table", Shown, "MediaPolicyTable2Click"},
    {5, "InventoryTable1", "Inventory Table", Shown, "InventoryTable1Click"},
    {5, "LocationTable1", "Location Table", Shown, "LocationTable1Click"},
    {5, "XPoETable1", "XPoE Table", Shown, "XPoETable1Click"},
    {5, "XPoEPSETable1", "XPoE PSE Table", Shown, "XPoEPSETable1Click"},
    {5, "XPoEPDTable1", "XPoE PD Table", Shown, "XPoEPDTable1Click"},
};

const MenuBranch Menu[] = {
    {"LLDP1", LLDPItems},
};

} // namespace
} // namespace lldp_pages

PageGroup LldpPages() {
    using namespace lldp_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
