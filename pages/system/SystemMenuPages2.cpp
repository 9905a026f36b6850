#include "pages/system/SystemMenuPages2.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "gui/EditsPanel.h"

namespace system_menu_pages2 {
namespace {

const catalogue::ConventionLists& Shared = catalogue::Enums().Conventions;

const MxSNMPVarDef RCPFileSystemTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.82.1.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.2", "Load Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.82.1.2.1.2")},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.3", "File Type", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.4", "Server User Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.5", "Server Address Type", SYN_INTEGER, ACC_READWRITE, &Shared.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.6", "Server Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.7", "Server Path File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.8", "Device Path File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.9", "Unit ID", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.10", "Boot Up Image", SYN_INTEGER, ACC_READWRITE, &Shared.TruthValue},
    {"1.3.6.1.4.1.64223.12.82.1.2.1.12", "Control", SYN_INTEGER, ACC_READWRITE, &Shared.OtherStart},
    {nullptr},
};

const MxSNMPVarDef RCPServerConfigurationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.82.1.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.82.1.3.1.2", "Address Type", SYN_INTEGER, ACC_READWRITE, &Shared.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.82.1.3.1.3", "Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.82.1.3.1.4", "User Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef FTPFileSystemTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.25.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.2", "Description ", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.3", "Load Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.25.1.3")},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.4", "Address Type", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.25.1.4")},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.5", "Address", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.6", "TCP Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.7", "Server File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.8", "Device File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.9", "User Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.10", "Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.12", "Boot Up Image", SYN_INTEGER, ACC_READWRITE, &Shared.TruthValue},
    {"1.3.6.1.4.1.64223.12.1.2.25.1.13", "Control", SYN_INTEGER, ACC_READWRITE, &Shared.OtherStart},
    {nullptr},
};

const MxSNMPVarDef SourceIPInterfaceTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.81.3.1.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.81.3.1.1.1")},
    {"1.3.6.1.4.1.64223.12.81.3.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {"1.3.6.1.4.1.64223.12.81.3.1.1.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.81.3.1.1.4", "IPv4 Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.81.3.1.1.5", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef EntityLastChangeTimeInformationColumns[] = {
    {"1.3.6.1.2.1.47.1.4.1", "Last Change Time", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef EntityPhysicalTableColumns[] = {
    {"1.3.6.1.2.1.47.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.1.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.3", "Vendor Type", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.4", "ContainedIn", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.5", "Class", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.47.1.1.1.1.5")},
    {"1.3.6.1.2.1.47.1.1.1.1.6", "Parent Relative Position", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.7", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.8", "Hardware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.9", "Firmware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.10", "Software Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.11", "Serial Number", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.12", "Manufacturer Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.13", "Model Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.16", "Is FRU", SYN_INTEGER, ACC_READONLY, &Shared.TruthValue},
    {nullptr},
};

const MxSNMPVarDef EntityPhysicalTable2Columns[] = {
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.3.3.1.1", "Child Index", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IfXTableColumns[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Send", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Send", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.6", "High Capability Octets Received", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.7", "High Capability Unicast Packets Received", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.8", "High Capability Multicast Packets Received", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.9", "High Capability Broadcast Packets Received", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.10", "High Capability Octets Send", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.11", "High Capability Unicast Packets Send", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.12", "High Capability Multicast Packets Send", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.13", "High Capability Broadcast Packets Send", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.31.1.1.1.16")},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", SYN_INTEGER, ACC_READONLY, &Shared.TruthValue},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IPInformationSettingsColumns[] = {
    {"1.3.6.1.2.1.4.1", "IP Forwarding", SYN_INTEGER, ACC_READWRITE, catalogue::OptionListOf("1.3.6.1.2.1.4.1")},
    {"1.3.6.1.2.1.4.2", "IP Default TTL", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.4.3", "IP In Receives", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.4", "IP In Header Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.5", "IP In Address Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.6", "IP Forward Datagrams", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.7", "IP In Unknown Protocols", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.8", "IP In Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.9", "IP In Delivers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.10", "IP Out Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.11", "IP Out Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.12", "IP Out No Routes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.13", "IP Reasm Timeout", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.14", "IP Reasm Reqds", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.15", "IP Reasm OKs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.16", "IP Reasm Fails", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.17", "IP Frag OKs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.18", "IP Frag Fails", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.19", "IP Frag Creates", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.23", "IP Routing Discards", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef UDPInformationColumns[] = {
    {"1.3.6.1.2.1.7.1", "In Datagrams", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.7.2", "Number Ports", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.7.3", "In Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.7.4", "Out Datagrams", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef TCPConnectionTableColumns[] = {
    {"1.3.6.1.2.1.6.19.1.1", "Local Address Type", SYN_INTEGER, ACC_NOTACCESS, &Shared.InetAddressType},
    {"1.3.6.1.2.1.6.19.1.2", "Local Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.6.19.1.3", "Local Port", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.6.19.1.4", "Remote Address Type", SYN_INTEGER, ACC_NOTACCESS, &Shared.InetAddressType},
    {"1.3.6.1.2.1.6.19.1.5", "Remote Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.6.19.1.6", "Remote Port", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.6.19.1.7", "State", SYN_INTEGER, ACC_READWRITE, catalogue::OptionListOf("1.3.6.1.2.1.6.19.1.7")},
    {"1.3.6.1.2.1.6.19.1.8", "Process", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef UDPTableColumns[] = {
    {"1.3.6.1.2.1.7.7.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Shared.InetAddressType},
    {"1.3.6.1.2.1.7.7.1.2", "Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.7.7.1.3", "Local Port", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.7.7.1.4", "Remote Address Type", SYN_INTEGER, ACC_NOTACCESS, &Shared.InetAddressType},
    {"1.3.6.1.2.1.7.7.1.5", "Remote Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.7.7.1.6", "Remote Port", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.7.7.1.7", "Instance", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.7.7.1.8", "Process", SYN_GUAGE, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef TCPCounterInformationColumns[] = {
    {"1.3.6.1.2.1.6.1", "Retransmitting Unacknowledged Octets Algorithm", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.6.1")},
    {"1.3.6.1.2.1.6.2", "Retransmitting Unacknowledged Octets Min", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.6.3", "Retransmitting Unacknowledged Octets Max.", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.6.4", "Max Connections", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.6.5", "Active Opens", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.6", "Passive Opens", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.7", "Attempt Fails", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.8", "Estab Resets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.9", "Current Establisted", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.6.10", "In Segments", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.11", "Out Segments", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.12", "Retrans Segments", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.14", "In Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.6.15", "Out RSTs", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SNMPCounterInformationColumns[] = {
    {"1.3.6.1.2.1.11.1", "SNMP In Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.2", "SNMP Out Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.3", "SNMP In Bad Versions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.4", "SNMP In Bad Community Names", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.5", "SNMP In Bad Community Uses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.6", "SNMP In ASN Parse Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.8", "SNMP In Too Bigs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.9", "SNMP In No Such Names", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.10", "SNMP In Bad Values", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.11", "SNMP In Read Onlys", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.12", "SNMP In General Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.13", "SNMP In Total Request Vars", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.14", "SNMP In Total Set Vars", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.15", "SNMP In Get Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.16", "SNMP In Get Nexts", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.17", "SNMP In Set Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.18", "SNMP In Get Responses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.19", "SNMP In Traps", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.20", "SNMP Out Too Bigs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.21", "SNMP Out No Such Names", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.22", "SNMP Out Bad Values", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.24", "SNMP Out General Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.25", "SNMP Out Get Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.26", "SNMP Out Get Nexts", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.27", "SNMP Out Set Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.28", "SNMP Out Get Responses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.29", "SNMP Out Traps", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Dot3StatisticsTableColumns[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.5", "Multiple Collision Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.17", "Ether ChipSet", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.10.7.2.1.19")},
    {nullptr},
};

const MxSNMPVarDef FileSystemBasicInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.3", "Server Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.4", "Server IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.5", "Server File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.7", "Device File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.8", "Load Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.18.1.1.8")},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.9", "Control Unit ID", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.10", "BootUp Image", SYN_INTEGER, ACC_READWRITE, &Shared.TruthValue},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.12", "Control", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.18.1.1.12")},
    {"1.3.6.1.4.1.64223.12.1.2.18.1.1.14", "Server Domain Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef FileSystemConfigurationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.18.5.1.1", "Unit", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.18.5.1.3", "Boot Image", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.5.1.4", "Boot Configuration", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.5.1.5", "Active Configuration", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef FileSystemSaveSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.18.3", "File Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.18.4", "Save Configuration", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.18.4")},
    {nullptr},
};

const MxSNMPVarDef FileSystemDriveInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.14.2.1.1.2", "Drive ID", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.14.2.1.1.2")},
    {"1.3.6.1.4.1.64223.12.14.2.1.1.3", "Type", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.2.1.1.4", "Size", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.2.1.1.5", "Partition", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.2.1.1.6", "FS type", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef FileSystemDriveChangeControlSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.2.3.3", "Current Directory", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DriveStackInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.2.4.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.14.2.4.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.14.2.4.1.3", "Drive ID", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.14.2.4.1.3")},
    {"1.3.6.1.4.1.64223.12.14.2.4.1.4", "Type", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.2.4.1.5", "Size", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.2.4.1.6", "Partition", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.2.4.1.7", "FS type", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef DriveControlSettingsMakeDirectoryColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.3.1", "Make Directory", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DriveControlSettingsDeleteDirectoryColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.3.2", "Delete Directory", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DriveControlSettingsDirectoryPathColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.3.3.1", "Directory Path", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DriveControlSettingsDirectoryInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.3.3.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.14.3.3.2.1.2", "Attribute", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.14.3.3.2.1.2")},
    {"1.3.6.1.4.1.64223.12.14.3.3.2.1.3", "Time", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.14.3.3.2.1.4", "Size", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const PanelEntry DriveControlSettingsTabs[] = {
    {.caption = "Make Directory", .columns = DriveControlSettingsMakeDirectoryColumns},
    {.caption = "Delete Directory", .columns = DriveControlSettingsDeleteDirectoryColumns},
    {.caption = "Directory Path", .columns = DriveControlSettingsDirectoryPathColumns},
    {.caption = "Directory Information Table",
     .kind = PanelKind::Table,
     .columns = DriveControlSettingsDirectoryInformationTableColumns,
     .mode = MVT_UMV,
     .keys = 1},
};

const MxSNMPVarDef FileControlSettingsFileRenameColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.4.1.1", "Source Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.4.1.2", "Target Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.4.1.3", "Rename Activity", SYN_INTEGER, ACC_READWRITE, &Shared.NoneStart},
    {nullptr},
};

const MxSNMPVarDef FileControlSettingsDeleteFileColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.4.2.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.4.2.2", "Option", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.14.4.2.2")},
    {"1.3.6.1.4.1.64223.12.14.4.2.3", "Activity", SYN_INTEGER, ACC_READWRITE, &Shared.NoneStart},
    {nullptr},
};

const MxSNMPVarDef FileControlSettingsCopyFileColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.5.1", "Source Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.5.2", "Destination Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.5.3", "Activity", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.14.5.3")},
    {nullptr},
};

const MxSNMPVarDef FileControlSettingsMoveFileColumns[] = {
    {"1.3.6.1.4.1.64223.12.14.6.1", "Source Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.6.4", "Destination Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.14.6.5", "Activity", SYN_INTEGER, ACC_READWRITE, &Shared.NoneStart},
    {nullptr},
};

const PanelEntry FileControlSettingsTabs[] = {
    {.caption = "File Rename", .columns = FileControlSettingsFileRenameColumns},
    {.caption = "Delete File", .kind = PanelKind::Table, .columns = FileControlSettingsDeleteFileColumns},
    {.caption = "Copy File", .columns = FileControlSettingsCopyFileColumns},
    {.caption = "Move File", .columns = FileControlSettingsMoveFileColumns},
};

const MxSNMPVarDef SystemResetColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.20", "System Reset", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.20")},
    {nullptr},
};

const MxSNMPVarDef SystemRebootColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.19", "System Reboot", SYN_INTEGER, ACC_READWRITE, &Shared.NoneStart},
    {nullptr},
};

const RowTag RCPFileSystemTableTags[] = {
    {3, TagNeverEmpty},
    {5, TagNeverEmpty},
    {6, TagNeverEmpty},
    {7, TagNeverEmpty},
};

const RowTag RCPServerConfigurationTableTags[] = {
    {2, TagNeverEmpty},
    {3, TagNeverEmpty},
};

const RowTag FTPFileSystemTableTags[] = {
    {4, TagNeverEmpty}, {6, TagNeverEmpty}, {7, TagNeverEmpty}, {8, TagNeverEmpty}, {9, TagNeverEmpty},
};

const ColumnFormat SourceIPInterfaceTableFormats[] = {
    {3, "%s{Z}", IsValidIPAddressEdit},
    {4, "%s{Z}", IsValidIPv6AddressEdit},
};

const ColumnFormat FileSystemBasicInformationTableFormats[] = {
    {3, "%s{Z}", IsValidIPv6AddressEdit},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "FileSystemTable1Click",
     .title = "RCP File System Table",
     .panel = {.kind = PanelKind::Table,
               .columns = RCPFileSystemTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .tags = RCPFileSystemTableTags},
     .timeout = 900},
    {.handler = "ServerConfigurationTable1Click",
     .title = "RCP Server Configuration Table",
     .panel = {.kind = PanelKind::Table,
               .columns = RCPServerConfigurationTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .tags = RCPServerConfigurationTableTags},
     .timeout = 900},
    {.handler = "FTPSystemTable1Click",
     .title = "FTP File System Table",
     .panel = {.kind = PanelKind::Table,
               .columns = FTPFileSystemTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .tags = FTPFileSystemTableTags},
     .timeout = 900},
    {.handler = "SourceIPInterfaceSettings1Click",
     .title = "Source IP Interface Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SourceIPInterfaceTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .formats = SourceIPInterfaceTableFormats}},
    {.handler = "LastChangeTimeInformation1Click",
     .title = "Entity Last Change Time Information",
     .panel = {.columns = EntityLastChangeTimeInformationColumns}},
    {.handler = "PhysicalTable1Click",
     .title = "Entity Physical Table",
     .panel = {.kind = PanelKind::Table,
               .columns = EntityPhysicalTableColumns,
               .mode = MVT_FMV,
               .keys = 1,
               .doubleClickCleared = true}},
    {.handler = "PhysicalContainsTable1Click",
     .title = "Entity Physical Table",
     .panel = {.kind = PanelKind::Table,
               .columns = EntityPhysicalTable2Columns,
               .mode = MVT_FMV,
               .keys = 2,
               .doubleClickCleared = true}},
    {.handler = "IFXTable1Click",
     .title = "IfX Table",
     .panel = {.kind = PanelKind::Table, .columns = IfXTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Fixed(450)),
     .counter64 = true},
    {.handler = "IPTable1Click",
     .title = "IP Information Settings",
     .panel = {.columns = IPInformationSettingsColumns}},
    {.handler = "UDPInformation1Click", .title = "UDP Information", .panel = {.columns = UDPInformationColumns}},
    {.handler = "TCPConnectionTable1Click",
     .title = "TCP Connection Table",
     .panel = {.kind = PanelKind::Table, .columns = TCPConnectionTableColumns, .mode = MVT_UMV, .keys = 6}},
    {.handler = "UDPTable2Click",
     .title = "UDP Table",
     .panel = {.kind = PanelKind::Table, .columns = UDPTableColumns, .mode = MVT_UMV, .keys = 7}},
    {.handler = "TCPCounter1Click",
     .title = "TCP Counter Information",
     .panel = {.columns = TCPCounterInformationColumns}},
    {.handler = "SNMPCounters1Click",
     .title = "SNMP Counter Information",
     .panel = {.columns = SNMPCounterInformationColumns}},
    {.handler = "dot3Statistics1Click",
     .title = "Dot3 Statistics Table",
     .panel = {.kind = PanelKind::Table, .columns = Dot3StatisticsTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "ControlStatus1Click",
     .title = "File System Basic Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = FileSystemBasicInformationTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .formats = FileSystemBasicInformationTableFormats},
     .timeout = 800},
    {.handler = "ControlProcess1Click",
     .title = "File System Configuration Table",
     .panel = {.kind = PanelKind::Table, .columns = FileSystemConfigurationTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "SaveSettings1Click",
     .title = "File System Save Settings",
     .panel = {.columns = FileSystemSaveSettingsColumns}},
    {.handler = "MediaInformation1Click",
     .title = "File System Drive Information Table",
     .panel =
         {.kind = PanelKind::Table, .columns = FileSystemDriveInformationTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "Drive1Click",
     .title = "File System Drive Change Control Settings",
     .panel = {.columns = FileSystemDriveChangeControlSettingsColumns}},
    {.handler = "DriveInfoStack1Click",
     .title = "Drive Stack Information Table",
     .panel = {.kind = PanelKind::Table, .columns = DriveStackInformationTableColumns, .mode = MVT_FMV, .keys = 2},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "DeviceControlSettings1Click",
     .title = "Drive Control Settings",
     .tabs = DriveControlSettingsTabs,
     .width = To(Fixed(600))},
    {.handler = "FileControlSettings1Click",
     .title = "File Control Settings",
     .tabs = FileControlSettingsTabs,
     .height = To(Fixed(300)),
     .width = To(Fixed(500))},
    {.handler = "DirectoryMake1Click",
     .title = "File System Make Directory",
     .panel = {.columns = DriveControlSettingsMakeDirectoryColumns}},
    {.handler = "DirectoryDelete1Click",
     .title = "File System Delete Directory",
     .panel = {.columns = DriveControlSettingsDeleteDirectoryColumns}},
    {.handler = "DirectoryPath1Click",
     .title = "File System Directory Path",
     .panel = {.columns = DriveControlSettingsDirectoryPathColumns}},
    {.handler = "DirectoryInformation1Click",
     .title = "File System Directory Information",
     .panel = {.kind = PanelKind::Table,
               .columns = DriveControlSettingsDirectoryInformationTableColumns,
               .mode = MVT_FMV,
               .keys = 1}},
    {.handler = "FileRename1Click",
     .title = "File System File Rename",
     .panel = {.columns = FileControlSettingsFileRenameColumns}},
    {.handler = "FileDelete1Click",
     .title = "File System Delete File",
     .panel = {.columns = FileControlSettingsDeleteFileColumns}},
    {.handler = "Copy1Click",
     .title = "File System Copy File",
     .panel = {.columns = FileControlSettingsCopyFileColumns}},
    {.handler = "Move1Click",
     .title = "File System Move File",
     .panel = {.columns = FileControlSettingsMoveFileColumns}},
    {.handler = "SystemReset1Click",
     .title = "System Reset",
     .panel = {.columns = SystemResetColumns, .controlWidth = Wide(Scaled(142))},
     .height = Plus(Scaled(10))},
    {.handler = "SystemReboot1Click",
     .title = "System Reboot",
     .panel = {.columns = SystemRebootColumns, .controlWidth = Wide(Scaled(142))},
     .height = Plus(Scaled(10))},
};

const ViewerEntry Viewers[] = {
    {"GeneralTable1Click", "/TIFMib_LastChangeTable"},
    {"IfTable1Click", "/TMIB_IFTable"},
    {"IFCounter1Click", "/TMIB_IFCounters"},
    {"IPCounters1Click", "/TMIB_IPCounters"},
    {"IPRouting1Click", "/TMIB_IPRouting"},
    {"IPAddressTable1Click", "/TMIB_IPAddress"},
    {"ICMPCounters1Click", "/TMIB_ICMPCounters"},
    {"UDPCounters1Click", "/TMIB_UDPCounters"},
};

const MenuEntry RCP1Items[] = {
    {3, "FileSystemTable1", "File System Table", Shown, "FileSystemTable1Click"},
    {3, "ServerConfigurationTable1", "Server Configuration Table", Shown, "ServerConfigurationTable1Click"},
};

const MenuEntry Entity1Items[] = {
    {3, "LastChangeTimeInformation1", "Last Change Time Information", Shown, "LastChangeTimeInformation1Click"},
    {3, "PhysicalTable1", "Physical Table", Shown, "PhysicalTable1Click"},
    {3, "PhysicalContainsTable1", "Physical Contains Table", Shown, "PhysicalContainsTable1Click"},
};

const MenuEntry IFMIB1Items[] = {
    {3, "GeneralTable1", "General Table", Shown, "GeneralTable1Click"},
    {3, "IFXTable1", "IfX Table", Shown, "IFXTable1Click"},
};

const MenuEntry MIBII1Items[] = {
    {3, "IfTable1", "IF Table", Shown, "IfTable1Click"},
    {3, "IFCounter1", "IF Counter Table", Shown, "IFCounter1Click"},
    {3, "IPTable1", "IP Information Settings", Shown, "IPTable1Click"},
    {3, "UDPInformation1", "UDP Information", Shown, "UDPInformation1Click"},
    {3, "IPCounters1", "IP Counter Table", Shown, "IPCounters1Click"},
    {3, "IPRouting1", "IP Routing Table", Shown, "IPRouting1Click"},
    {3, "IPAddressTable1", "IP Address Table", Shown, "IPAddressTable1Click"},
    {3, "TCPConnectionTable1", "TCP Connection Table", Shown, "TCPConnectionTable1Click"},
    {3, "UDPTable2", "UDP Table", Shown, "UDPTable2Click"},
    {3, "ICMPCounters1", "ICMP Counter Table", Shown, "ICMPCounters1Click"},
    {3, "TCPCounter1", "TCP Counter Information", Shown, "TCPCounter1Click"},
    {3, "UDPCounters1", "UDP Counter Table", Shown, "UDPCounters1Click"},
    {3, "SNMPCounters1", "SNMP Counter Information", Shown, "SNMPCounters1Click"},
};

const MenuEntry EtherLikeMIB1Items[] = {
    {3, "dot3Statistics1", "Dot3 Statistics Table", Shown, "dot3Statistics1Click"},
    {3, "dot3ControlTable1", "Dot3 Control Table", Hidden, "dot3ControlTable1Click"},
    {3, "dot3PauseTable1", "Dot3 Pause Table", Hidden, "dot3PauseTable1Click"},
};

const MenuEntry FileSystem1Items[] = {
    {3, "System2", "System", Shown, nullptr},
    {4, "ControlStatus1", "Basic Information Table", Shown, "ControlStatus1Click"},
    {4, "ControlProcess1", "Configuration Table", Shown, "ControlProcess1Click"},
    {4, "SaveSettings1", "Save Settings", Shown, "SaveSettings1Click"},
    {3, "DriveControl1", "Drive Control", Shown, nullptr},
    {4, "MediaInformation1", "Drive Information Table", Shown, "MediaInformation1Click"},
    {4, "Drive1", "Change Control Settings", Shown, "Drive1Click"},
    {4, "DriveInfoStack1", "Drive Stack Information Table", Shown, "DriveInfoStack1Click"},
    {3, "DeviceControlSettings1", "Device Control Settings", Shown, "DeviceControlSettings1Click"},
    {3, "FileControlSettings1", "File Control Settings", Shown, "FileControlSettings1Click"},
    {3, "DirectoryControl1", "Directory Control", Hidden, nullptr},
    {4, "DirectoryMake1", "Make", Shown, "DirectoryMake1Click"},
    {4, "DirectoryDelete1", "Delete", Shown, "DirectoryDelete1Click"},
    {4, "DirectoryPath1", "Path", Shown, "DirectoryPath1Click"},
    {4, "DirectoryInformation1", "Information", Shown, "DirectoryInformation1Click"},
    {3, "FileControl1", "File Control", Hidden, nullptr},
    {4, "FileRename1", "Rename", Shown, "FileRename1Click"},
    {4, "FileDelete1", "Delete", Shown, "FileDelete1Click"},
    {4, "Copy1", "Copy", Shown, "Copy1Click"},
    {4, "Move1", "Move", Shown, "Move1Click"},
};

const MenuBranch Menu[] = {
    {"RCP1", RCP1Items},
    {"Entity1", Entity1Items},
    {"IFMIB1", IFMIB1Items},
    {"MIBII1", MIBII1Items},
    {"EtherLikeMIB1", EtherLikeMIB1Items},
    {"FileSystem1", FileSystem1Items},
};

} // namespace
} // namespace system_menu_pages2

PageGroup SystemMenuPages2() {
    using namespace system_menu_pages2;
    return {.genericPages = GenericPages, .viewers = Viewers, .menu = Menu};
}
