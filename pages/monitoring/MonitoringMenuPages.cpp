#include "pages/monitoring/MonitoringMenuPages.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"

namespace monitoring_menu_pages {
namespace {

const catalogue::ConventionLists& Shared = catalogue::Enums().Conventions;

const MxSNMPVarDef CPUUtilizationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.6.1", "Utilization In 5 sec", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.6.2", "Utilization In 1 min", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.6.3", "Utilization In 5 min", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PortUtilizationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.8.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.1.8.1.2", "TX", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.8.1.3", "RX", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.8.1.4", "Utilization", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DRAMUtilizationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.9.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.1.9.1.2", "Total DRAM", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.9.1.3", "Used DRAM", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.9.1.4", "Utilization", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef FlashUtilizationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.1.10.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.1.10.1.2", "Total Flash", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.10.1.3", "Used Flash", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.10.1.4", "Utilization", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef HistoricalPacketsCounterColumns[] = {
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.2", "Time", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.66.2.1.1.1.2")},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.3", "Type", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.66.2.1.1.1.3")},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.4", "Packets TX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.5", "Bytes TX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.6", "Packets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.7", "Bytes RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.8", "0-64 RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.9", "65-127 RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.10", "128-255 Rx", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.11", "256-511 RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.12", "512-1023 RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.13", "1024-1518 RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.14", "Unicast RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.15", "Multicast RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.16", "Broadcast RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.17", "Start Time", SYN_DATETIME, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.1.1.18", "End Time", SYN_DATETIME, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef HistoricalErrorCounterColumns[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Time", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Type", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.1", "Fragment RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.2", "Jabber Packets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.3", "Oversize Packets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.4", "Undersize Packets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.5", "Alignment Errors RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.6", "Unknown Control Packets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.7", "Collision TX", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.8", "Droped Packets", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.9", "Error Start Time", SYN_DATETIME, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.1.2.1.10", "Error End Time", SYN_DATETIME, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef HistoricalUtilizationColumns[] = {
    {" ", "Time", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Type", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.66.2.2.1.1.1", "CPU Utilization", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.2.1.1.2", "Memory Utilization", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.2.1.1.3", "Utilization Start Time", SYN_DATETIME, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.66.2.2.1.1.4", "Utilization End Time", SYN_DATETIME, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SFlowGeneralInformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.36.1.1", "Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.36.1.2", "Agent Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.36.1.3", "Agent State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.36.1.7", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SFlowReceiverTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.36.1.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.2", "Owner", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.3", "Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.4", "Maximum Datagram Size", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.5", "Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.6", "Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {"1.3.6.1.4.1.64223.12.36.1.4.1.8", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef SFlowFlowSamplerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.36.1.5.1.1", "Data Source", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.36.1.5.1.3", "Receiver", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.36.1.5.1.4", "Packet Sampling RX Rate", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.5.1.5", "Maximum Header Size", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.5.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {"1.3.6.1.4.1.64223.12.36.1.5.1.7", "Packet Sampling TX Rate", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef SFlowCounterPollerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.36.1.6.1.1", "Data Source", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.36.1.6.1.3", "Receiver", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.36.1.6.1.4", "Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.36.1.6.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef MaxConcurrentRequestsColumns[] = {
    {"1.3.6.1.2.1.80.1.1", "Max. Concurrent Requests", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PingControlTableColumns[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.80.1.2.1.3", "Target Address Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.80.1.2.1.3")},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.6", "Timeout", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.80.1.2.1.17", "Descriptive Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.18", "Source Address Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.80.1.2.1.18")},
    {"1.3.6.1.2.1.80.1.2.1.19", "Source Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef PingResultsTableColumns[] = {
    {" ", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {" ", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.80.1.3.1.1", "Operation State", SYN_INTEGER, ACC_READONLY, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.80.1.3.1.2")},
    {"1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.4", "Min Rtt", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.5", "Max. Rtt", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef MaxConcurrentRequests2Columns[] = {
    {"1.3.6.1.2.1.81.1.1", "Max. Concurrent Requests", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef TraceRouteControlTableColumns[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.81.1.2.1.3", "Target Address Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.81.1.2.1.3")},
    {"1.3.6.1.2.1.81.1.2.1.4", "Target Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.7", "Timeout", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.9", "Port", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.10", "Max. TTL", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.21", "Admin Status", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.81.1.2.1.22", "Descriptive Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.25", "Create Hops Entries", SYN_INTEGER, ACC_READWRITE, &Shared.TruthValue},
    {"1.3.6.1.2.1.81.1.2.1.27", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef TraceRouteResultsTableColumns[] = {
    {" ", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {" ", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.81.1.3.1.1", "Operation State", SYN_INTEGER, ACC_READONLY, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.81.1.3.1.4")},
    {"1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.7", "Test Successes", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef TraceRouteHopsTableColumns[] = {
    {" ", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {" ", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.81.1.5.1.1", "Hop Index", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.81.1.5.1.2", "IP Target Address Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.81.1.5.1.2")},
    {"1.3.6.1.2.1.81.1.5.1.3", "IP Target Address", SYN_INETADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.5.1.4", "Min Rtt", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.5.1.5", "Max. Rtt", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.5.1.6", "Average Rtt", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.5.1.7", "Rtt Sum of Squares", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.5.1.8", "Sent Probes", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.81.1.5.1.9", "Probe Responses", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RSPANGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.68.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef RSPANInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.68.2.1", "Max. Supported Entry", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.68.2.2", "Current Number of Entries", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DeviceInformationColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.1.1", "Total Number of Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.1.2", "Number of Port in Use", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.1.1", "Protocol Capability", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.1.1")},
    {"1.3.6.1.4.1.64223.12.1.1.3", "Console State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.1.3")},
    {"1.3.6.1.4.1.64223.12.1.1.5", "Firmware Download State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.1.5")},
    {"1.3.6.1.4.1.64223.12.1.1.7", "Dual Image State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.1.7")},
    {nullptr},
};

const MxSNMPVarDef AlarmInformationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.3.1", "New Root", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.2.1.3.2", "Topology Change", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef UnitInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.1", "Stacking Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.2", "Max. Supported Units", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.3", "Number of Units", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef UnitTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.1", "Management ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.3", "Start Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.4", "Port Range", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.5", "Led Status", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.6", "Control Mode", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.9.4.1.6")},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.7", "Current Mode", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.9.4.1.7")},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.8", "Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.9", "Module Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.10", "Prom Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.11", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.12", "Hardware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.13", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.14", "User Set State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.9.4.1.14")},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.15", "Exist State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.9.4.1.15")},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.16", "Box ID", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.9.4.1.16")},
    {"1.3.6.1.4.1.64223.12.11.1.9.4.1.17", "Serial Number", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PowerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.6.1.1", "Unit Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.6.1.2", "ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.6.1.3", "State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.6.1.3")},
    {nullptr},
};

const MxSNMPVarDef FanTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.7.1.1", "Unit Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.11.1.7.1.2", "ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.11.1.7.1.3", "Status", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.7.1.3")},
    {"1.3.6.1.4.1.64223.12.11.1.7.1.4", "Postion", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.7.1.4")},
    {"1.3.6.1.4.1.64223.12.11.1.7.1.5", "Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.7.1.6", "Speed", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PowerSavingSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.11.1", "Power Saving State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.11.1.11.2", "Length Detection State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef TemperatureTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.8.1.1", "Unit Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.11.1.8.1.2", "Current Temperature (Celsius)", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.8.1.3", "High Warning Temperature Threshold (Celsius)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.11.1.8.1.4", "Low Warning Temperature Threshold (Celsius)", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef TemperatureControlSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.12.1", "Trap State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.11.1.12.2", "Log State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef ExternalAlarmTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.10.1.1", "Channel", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.11.1.10.1.2", "Message", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.11.1.10.1.3", "State", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef RMONProbeNetConfigurationTableColumns[] = {
    {" ", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.16.19.11.1.1", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.16.19.11.1.2", "Subnet Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.16.19.11.1.3", "Row Status", SYN_INTEGER, ACC_READONLY, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef RMONProbeNetDefaultGatewaySettingsColumns[] = {
    {"1.3.6.1.2.1.16.19.12", "Default Gateway", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat SFlowReceiverTableFormats[] = {
    {7, "%s{Z}", IsValidIPv6AddressEdit},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "CpuUtilization1Click",
     .title = "CPU Utilization Table",
     .panel = {.columns = CPUUtilizationTableColumns}},
    {.handler = "PortUtilization1Click",
     .title = "Port Utilization Table",
     .panel = {.kind = PanelKind::Table, .columns = PortUtilizationTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "DRAM1Click",
     .title = "DRAM Utilization Table",
     .panel = {.kind = PanelKind::Table, .columns = DRAMUtilizationTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Fixed(300)),
     .timeout = 800},
    {.handler = "FLASHUtilization2Click",
     .title = "Flash Utilization Table",
     .panel = {.kind = PanelKind::Table, .columns = FlashUtilizationTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Fixed(300)),
     .timeout = 800},
    {.handler = "Historical1Click",
     .title = "Historical Packets Counter",
     .panel = {.kind = PanelKind::Table, .columns = HistoricalPacketsCounterColumns, .mode = MVT_FMV, .keys = 3},
     .counter64 = true},
    {.handler = "HistoricalErrorCounter1Click",
     .title = "Historical Error Counter",
     .panel = {.kind = PanelKind::Table, .columns = HistoricalErrorCounterColumns, .mode = MVT_FMV, .keys = 3},
     .counter64 = true},
    {.handler = "HistoricalUtilization1Click",
     .title = "Historical Utilization",
     .panel = {.kind = PanelKind::Table, .columns = HistoricalUtilizationColumns, .mode = MVT_FMV, .keys = 2},
     .counter64 = true},
    {.handler = "GeneralInformation4Click",
     .title = "sFlow General Information Settings",
     .panel = {.columns = SFlowGeneralInformationSettingsColumns}},
    {.handler = "Receiver1Click",
     .title = "sFlow Receiver Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SFlowReceiverTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(6),
               .remove = Destroy(6),
               .formats = SFlowReceiverTableFormats}},
    {.handler = "FlowSampler1Click",
     .title = "sFlow Flow Sampler Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SFlowFlowSamplerTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4)}},
    {.handler = "CounterPoller1Click",
     .title = "sFlow Counter Poller Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SFlowCounterPollerTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(3),
               .remove = Destroy(3)}},
    {.handler = "MaxConcurrentRequests1Click",
     .title = "Max Concurrent Requests",
     .panel = {.columns = MaxConcurrentRequestsColumns}},
    {.handler = "PingControlTable1Click",
     .title = "Ping Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = PingControlTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(10),
               .remove = Destroy(10)}},
    {.handler = "PingResultsTable1Click",
     .title = "Ping Results Table",
     .panel = {.kind = PanelKind::Table, .columns = PingResultsTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "MaxConcurrentRequests2Click",
     .title = "Max Concurrent Requests",
     .panel = {.columns = MaxConcurrentRequests2Columns}},
    {.handler = "ControlTable7Click",
     .title = "Trace Route Control Table",
     .panel = {.kind = PanelKind::Table,
               .columns = TraceRouteControlTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(11),
               .remove = Destroy(11)}},
    {.handler = "ResultsTable1Click",
     .title = "Trace Route Results Table",
     .panel = {.kind = PanelKind::Table, .columns = TraceRouteResultsTableColumns, .mode = MVT_UMV, .keys = 2}},
    {.handler = "HopsTable1Click",
     .title = "Trace Route Hops Table",
     .panel = {.kind = PanelKind::Table, .columns = TraceRouteHopsTableColumns, .mode = MVT_UMV, .keys = 3}},
    {.handler = "RSPANStateSettings1Click",
     .title = "RSPAN Global Settings",
     .panel = {.columns = RSPANGlobalSettingsColumns}},
    {.handler = "RSPANInformation1Click", .title = "RSPAN Information", .panel = {.columns = RSPANInformationColumns}},
    {.handler = "DeviceInformation1Click",
     .title = "Device Information",
     .panel = {.columns = DeviceInformationColumns}},
    {.handler = "AlarmControl1Click",
     .title = "Alarm Information Settings",
     .panel = {.columns = AlarmInformationSettingsColumns}},
    {.handler = "Unitinformation1Click", .title = "Unit Information", .panel = {.columns = UnitInformationColumns}},
    {.handler = "UnitTable1Click",
     .title = "Unit Table",
     .panel = {.kind = PanelKind::Table, .columns = UnitTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "PowerTable1Click",
     .title = "Power Table",
     .panel = {.kind = PanelKind::Table, .columns = PowerTableColumns, .mode = MVT_FMV, .keys = 1},
     .height = To(Scaled(450))},
    {.handler = "FanTable1Click",
     .title = "Fan Table",
     .panel =
         {.kind = PanelKind::Table, .columns = FanTableColumns, .mode = MVT_FMV, .keys = 2, .doubleClickCleared = true},
     .height = To(Scaled(450))},
    {.handler = "PowerSavingSettings1Click",
     .title = "Power Saving Settings",
     .panel = {.columns = PowerSavingSettingsColumns},
     .timeout = 500},
    {.handler = "Temperature1Click",
     .title = "Temperature Table",
     .panel = {.kind = PanelKind::Table, .columns = TemperatureTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "TemperatureControlSettings1Click",
     .title = "Temperature Control Settings",
     .panel = {.columns = TemperatureControlSettingsColumns},
     .timeout = 500},
    {.handler = "AlarmTable1Click",
     .title = "External Alarm Table",
     .panel = {.kind = PanelKind::Table, .columns = ExternalAlarmTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "NetConfiguration1Click",
     .title = "RMON Probe Net Configuration Table",
     .panel = {.kind = PanelKind::Table, .columns = RMONProbeNetConfigurationTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "NetDefaultGateway1Click",
     .title = "RMON Probe Net Default Gateway Settings",
     .panel = {.columns = RMONProbeNetDefaultGatewaySettingsColumns}},
};

const ViewerEntry Viewers[] = {
    {"Statistics1Click", "/TRmon_Statistics"},
    {"History1Click", "/TRmon_History"},
    {"AlarmEvent1Click", "/TRmon_AlarmEvent"},
};

const MenuEntry Utilization1Items[] = {
    {3, "CpuUtilization1", "CPU Utilization Information", Shown, "CpuUtilization1Click"},
    {3, "PortUtilization1", "Port Utilization Table", Shown, "PortUtilization1Click"},
    {3, "DRAM1", "DRAM Utilization Table", Shown, "DRAM1Click"},
    {3, "FLASHUtilization2", "Flash Utilization Table", Shown, "FLASHUtilization2Click"},
};

const MenuEntry Statistics3Items[] = {
    {3, "HistoricalCounter1", "Historical Counter", Shown, nullptr},
    {4, "Historical1", "Historical Packets Counter", Shown, "Historical1Click"},
    {4, "HistoricalErrorCounter1", "Historical Error Counter", Shown, "HistoricalErrorCounter1Click"},
    {4, "HistoricalUtilization1", "Historical Utilization", Shown, "HistoricalUtilization1Click"},
};

const MenuEntry sFlow1Items[] = {
    {3, "GeneralInformation4", "General Information Settings", Shown, "GeneralInformation4Click"},
    {3, "Receiver1", "Receiver Table", Shown, "Receiver1Click"},
    {3, "FlowSampler1", "Flow Sampler Table", Shown, "FlowSampler1Click"},
    {3, "CounterPoller1", "Counter Poller Table", Shown, "CounterPoller1Click"},
};

const MenuEntry PingTest1Items[] = {
    {3, "MaxConcurrentRequests1", "Max Concurrent Requests", Shown, "MaxConcurrentRequests1Click"},
    {3, "PingControlTable1", "Control Table", Shown, "PingControlTable1Click"},
    {3, "PingResultsTable1", "Results Table", Shown, "PingResultsTable1Click"},
};

const MenuEntry TraceRoute1Items[] = {
    {3, "MaxConcurrentRequests2", "Max Concurrent Requests\n", Shown, "MaxConcurrentRequests2Click"},
    {3, "ControlTable7", "Control Table", Shown, "ControlTable7Click"},
    {3, "ResultsTable1", "Results Table", Shown, "ResultsTable1Click"},
    {3, "HopsTable1", "Hops Table", Shown, "HopsTable1Click"},
};

const MenuEntry Mirror1Items[] = {
    {3, "PortMirrorTable1", "Port Mirror Settings", Shown, "PortMirrorTable1Click"},
    {3, "RSPAN1", "RSPAN", Shown, nullptr},
    {4, "RSPANStateSettings1", "Global Settings", Shown, "RSPANStateSettings1Click"},
    {4, "RSPANInformation1", "Information", Shown, "RSPANInformation1Click"},
    {4, "RSPANTable1", "Information Table", Shown, "RSPANTable1Click"},
};

const MenuEntry DeviceManagement1Items[] = {
    {3, "DeviceInformation1", "Device Information", Shown, "DeviceInformation1Click"},
    {3, "AlarmControl1", "Alarm Information Settings", Hidden, "AlarmControl1Click"},
    {3, "Test1", "Basic Information", Shown, "Test1Click"},
    {3, "Unitinformation1", "Unit Information", Shown, "Unitinformation1Click"},
    {3, "UnitTable1", "Unit Table", Shown, "UnitTable1Click"},
    {3, "PowerTable1", "Power Table", Shown, "PowerTable1Click"},
    {3, "FanTable1", "Fan Table", Shown, "FanTable1Click"},
    {3, "PowerSavingSettings1", "Power Saving Settings", Shown, "PowerSavingSettings1Click"},
    {3, "Temperature1", "Temperature Table", Shown, "Temperature1Click"},
    {3, "TemperatureControlSettings1", "Temperature Control Settings", Shown, "TemperatureControlSettings1Click"},
    {3, "AlarmTable1", "Alarm Table", Hidden, "AlarmTable1Click"},
    {3, "RefreshPanel1", "Refresh Panel", Hidden, "RefreshPanel1Click"},
};

const MenuEntry Menu_RMONItems[] = {
    {3, "Statistics1", "Statistics Table", Shown, "Statistics1Click"},
    {3, "History1", "History Table", Shown, "History1Click"},
    {3, "AlarmEvent1", "Alarm/Event Table", Shown, "AlarmEvent1Click"},
    {3, "ProbeConfiguration1", "Probe Configuration", Shown, nullptr},
    {4, "ProbeBasicInformation1", "Probe Basic Information Settings", Shown, "ProbeBasicInformation1Click"},
    {4, "NetConfiguration1", "Net Configuration Table", Shown, "NetConfiguration1Click"},
    {4, "NetDefaultGateway1", "Net Default Gateway Settings", Shown, "NetDefaultGateway1Click"},
};

const MenuBranch Menu[] = {
    {"Utilization1", Utilization1Items},
    {"Statistics3", Statistics3Items},
    {"sFlow1", sFlow1Items},
    {"PingTest1", PingTest1Items},
    {"TraceRoute1", TraceRoute1Items},
    {"Mirror1", Mirror1Items},
    {"DeviceManagement1", DeviceManagement1Items},
    {"Menu_RMON", Menu_RMONItems},
};

} // namespace
} // namespace monitoring_menu_pages

PageGroup MonitoringMenuPages() {
    using namespace monitoring_menu_pages;
    return {.genericPages = GenericPages, .viewers = Viewers, .menu = Menu};
}
