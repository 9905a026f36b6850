#include "app/MenuTree.h"

// The menu bar and the second level of every menu. Deeper levels belong
// to the page groups, which add them under these items.

namespace {

const MenuEntry Bar[] = {
    {1, "System1", "System", Shown, nullptr},
    {1, "Management1", "Management", Shown, nullptr},
    {1, "Layer21", "Layer 2 ", Shown, nullptr},
    {1, "Layer31", "Layer 3", Shown, nullptr},
    {1, "QoS1", "QoS ", Shown, nullptr},
    {1, "ACL1", "ACL", Shown, nullptr},
    {1, "SecurityManagement1", "Security ", Shown, "SecurityManagement1Click"},
    {1, "NetworkApplication1", "Network Application", Shown, nullptr},
    {1, "OAM1", "OAM", Shown, nullptr},
    {1, "Monitoring1", "Monitoring", Shown, nullptr},
    {1, "Help1", "Help", Shown, nullptr},
    {1, "Refresh1", "Refresh", Shown, "RefreshPanel1Click"},
};

const MenuEntry System[] = {
    {2, "Information3", "System Information Settings", Shown, "Information3Click"},
    {2, "AgentManagement1", "Agent Management", Shown, nullptr},
    {2, "PortConfiguration1", "Port Configuration", Shown, nullptr},
    {2, "SystemLog1", "System Log", Shown, nullptr},
    {2, "TimeRange2", "Time Range", Shown, nullptr},
    {2, "TimeManagement1", "Time Management", Shown, nullptr},
    {2, "RCP1", "RCP", Shown, nullptr},
    {2, "FTPSystemTable1", "FTP File System Table", Shown, "FTPSystemTable1Click"},
    {2, "SourceIPInterfaceSettings1", "Source IP Interface Table", Shown, "SourceIPInterfaceSettings1Click"},
    {2, "Entity1", "Entity", Shown, nullptr},
    {2, "IFMIB1", "IF-MIB", Shown, nullptr},
    {2, "MIBII1", "MIB II", Shown, nullptr},
    {2, "EtherLikeMIB1", "EtherLike-MIB", Shown, nullptr},
    {2, "FileSystem1", "File System", Shown, nullptr},
    {2, "SaveChanges1", "Save Changes", Hidden, nullptr},
    {2, "SystemReset1", "System Reset", Shown, "SystemReset1Click"},
    {2, "SystemReboot1", "System Reboot", Shown, "SystemReboot1Click"},
    {2, "udptable1", "udptable", Hidden, nullptr},
};

const MenuEntry Management[] = {
    {2, "ARP1", "ARP", Shown, nullptr},
    {2, "ARPManagement1", "Gratuitous ARP", Shown, nullptr},
    {2, "IPv6NeighborCache2", "IPv6 Neighbor Cache", Shown, nullptr},
    {2, "SingleIP1", "Single IP", Shown, nullptr},
    {2, "VACM1", "SNMPv3", Shown, nullptr},
    {2, "TelnetSettings1", "Telnet/Web Settings", Shown, "TelnetSettings1Click"},
};

const MenuEntry Layer2[] = {
    {2, "DeviceControl1", "Layer 2 Device Global Settings", Shown, "DeviceControl1Click"},
    {2, "VLAN1", "VLAN", Shown, nullptr},
    {2, "QinQ1", "Q-in-Q", Shown, nullptr},
    {2, "SpanningTree1", "Spanning Tree (STP)", Shown, nullptr},
    {2, "LinkAggregation1", "Link Aggregation", Shown, nullptr},
    {2, "FDB1", "FDB", Shown, nullptr},
    {2, "IGMPProxy1", "IGMP Proxy", Shown, nullptr},
    {2, "IGMPSnooping1", "IGMP Snooping", Shown, nullptr},
    {2, "MLDProxy1", "MLD Proxy", Shown, nullptr},
    {2, "MLDSnooping1", "MLD Snooping", Shown, nullptr},
    {2, "MulticastFilter2", "Multicast Filter ", Shown, nullptr},
    {2, "IPMulticastVLANReplication1", "IP Multicast VLAN Replication ", Hidden, nullptr},
    {2, "PacketStormControl2", "Packet Storm Control", Shown, nullptr},
    {2, "N8023ad1", "802.3ad", Hidden, nullptr},
    {2, "POE1", "PoE", Shown, nullptr},
    {2, "LLDP1", "LLDP", Shown, nullptr},
    {2, "GlobalSettings4", "BPDU Protocol Tunneling Settings", Hidden, "GlobalSettings4Click"},
    {2, "L2ProtocolTunnel1", "L2 Protocol Tunnel", Shown, nullptr},
    {2, "ERPS1", "ERPS", Shown, nullptr},
    {2, "LocalLoopbackSettings1", "Local Loopback Settings ", Hidden, nullptr},
    {2, "NLB1", "NLB Multicast FDB Table", Shown, "NLB1Click"},
    {2, "PTP1", "PTP", Shown, nullptr},
    {2, "DULDSettings1", "DULD Table", Shown, "DULDSettings1Click"},
};

const MenuEntry Layer3[] = {
    {2, "DeviceCtrl1", "Device Control", Shown, "DeviceCtrl1Click"},
    {2, "MD5Information1", "MD5 Information ", Hidden, nullptr},
    {2, "IPManagement1", "IP Management", Shown, nullptr},
    {2, "DNSRelay1", "DNS Relay", Shown, nullptr},
    {2, "DNSResolver1", "DNS Resolver", Shown, nullptr},
    {2, "DHCPBOOTPRelay1", "DHCP/BOOTP Relay", Hidden, nullptr},
    {2, "RouteRedistributionTable1", "Route Redistribution Table", Shown, "RouteRedistributionTable1Click"},
    {2, "RoutePreferenceTable1", "Route Preference Settings", Shown, "RoutePreferenceTable1Click"},
    {2, "CIDR1", "CIDR", Shown, nullptr},
    {2, "MD5InformationTable1", "MD5 Information Table", Shown, "MD5InformationTable1Click"},
    {2, "IPv6StaticRoute1", "IPv6 Static Route Table", Shown, "IPv6StaticRoute1Click"},
    {2, "PolicyRoute1", "Policy Route Table", Shown, "PolicyRoute1Click"},
    {2, "IPAddressFilter1", "IP Address Filter", Hidden, nullptr},
    {2, "CDIRRFC20961", "CDIR (RFC2096)", Hidden, nullptr},
    {2, "RIPTimeSettings1", "RIP Time Settings", Shown, "RIPTimeSettings1Click"},
    {2, "RIP2RFC17241", "RIP2 Settings", Shown, "RIP2RFC17241Click"},
    {2, "RIPng1", "RIPng Settings", Shown, "RIPng1Click"},
    {2, "OSPF1", "OSPF", Shown, nullptr},
    {2, "OSPFv31", "OSPFv3", Shown, nullptr},
    {2, "OSPFECMPManagement1", "OSPF ECMP Management", Shown, "OSPFECMPManagement1Click"},
    {2, "VRRP1", "VRRP ", Shown, nullptr},
    {2, "BGP41", "BGP4", Shown, nullptr},
    {2, "IGMPv31", "IGMPv3", Shown, nullptr},
    {2, "MLD1", "MLD", Shown, nullptr},
    {2, "DVMRPInterfaceTable1", "DVMRP Interface Table", Shown, "DVMRPInterfaceTable1Click"},
    {2, "DVMRP1", "DVMRP", Shown, "DVMRP1Click"},
    {2, "PIM1", "PIM", Shown, nullptr},
    {2, "PIMforIPv61", "PIM for IPv6", Shown, nullptr},
    {2, "IPMulticastRoute1", "IP Multicast Route", Shown, nullptr},
};

const MenuEntry QoS[] = {
    {2, "QOSControl1", "HOL Prevention Settings", Shown, "QOSControl1Click"},
    {2, "BandwidthControl1", "Bandwidth Control ", Shown, nullptr},
    {2, "N8021p1", "802.1p", Shown, nullptr},
    {2, "DSCP1", "DSCP", Hidden, nullptr},
    {2, "ScheduleSettings1", "Schedule Settings", Shown, nullptr},
    {2, "N2", "-", Hidden, nullptr},
    {2, "SRED2", "SRED", Hidden, nullptr},
};

const MenuEntry Acl[] = {
    {2, "ACLInformation1", "Global Settings", Shown, "ACLInformation1Click"},
    {2, "N101", "-", Shown, nullptr},
    {2, "Perimetra1", "Perimetra Table", Shown, "Perimetra1Click"},
    {2, "N102", "-", Shown, nullptr},
    {2, "ACLFlowMeterInformation1", "ACL Flow Meter Information", Hidden, nullptr},
    {2, "ACLRate1", "Rate Table", Shown, "ACLRate1Click"},
    {2, "PacketContentMaskTable1", "Packet Content Mask Table", Hidden, "PacketContentMaskTable1Click"},
    {2, "N103", "-", Shown, nullptr},
    {2, "AccessProfileList1", "Access Profile List (ACL)", Shown, nullptr},
    {2, "CPUAccessProfileList1", "CPU Access Profile List (CPU ACL)", Shown, nullptr},
    {2, "EgressACL1", "Egress ACL", Shown, nullptr},
    {2, "N104", "-", Hidden, nullptr},
    {2, "IPMACBindingEthernetMask1", "IP-MAC Binding Ethernet Mask", Hidden, "IPMACBindingEthernetMask1Click"},
    {2, "IPMACBindingEthernetRule1", "IP-MAC Binding Ethernet Rule", Hidden, "IPMACBindingEthernetRule1Click"},
    {2, "IPMACBindingIPMask1", "IP-MAC Binding IP Mask", Hidden, "IPMACBindingIPMask1Click"},
    {2, "IPMACBindingIPRule1", "IP-MAC Binding IP Rule", Hidden, "IPMACBindingIPRule1Click"},
    {2, "CPUInterfaceFiltering1", "CPU Interface Filtering", Hidden, nullptr},
};

const MenuEntry Security[] = {
    {2, "Auth1", "Authentication Mode Settings", Shown, "Auth1Click"},
    {2, "N8021X1", "802.1X", Shown, nullptr},
    {2, "RADIUS1", "RADIUS", Shown, nullptr},
    {2, "IPMACBind1", "IP-MAC-Port Binding (IMPB)", Shown, nullptr},
    {2, "MACBasedAccessControl1", "MAC-based Access Control (MAC)", Shown, nullptr},
    {2, "WebBasedAccessControl1", "Web-based Access Control (WAC)", Shown, nullptr},
    {2, "VPACManagement1", "Verified Portal Access Control (VPAC)", Shown, nullptr},
    {2, "CompoundAuthentication1", "Compound Authentication ", Shown, nullptr},
    {2, "PortSecurity1", "Port Security", Shown, nullptr},
    {2, "ARPSpoofingPrevent1", "ARP Spoofing Prevention Table", Shown, "ARPSpoofingPrevent1Click"},
    {2, "BPDUProtection1", "BPDU Protection", Shown, nullptr},
    {2, "LoopbackDetection1", "Loopback Detection ", Shown, nullptr},
    {2, "TrafficSegmentationTable1", "Traffic Segmentation Table ", Shown, "TrafficSegmentationTable1Click"},
    {2, "NetBIOSFiltering1", "NetBIOS Filtering", Shown, nullptr},
    {2, "DHCPServerScreening1", "DHCP Server Screening", Shown, nullptr},
    {2, "AccessAuthenticationControl1", "Access Authentication Control (AAC)", Shown, nullptr},
    {2, "SSL1", "SSL", Shown, nullptr},
    {2, "SSH1", "SSH", Shown, nullptr},
    {2, "TrustedHost1", "Trusted Host", Shown, nullptr},
    {2, "WardexEngine1", "Wardex Engine", Shown, nullptr},
};

const MenuEntry NetworkApplication[] = {
    {2, "DHCPRelayManagement1", "DHCP Relay Management", Shown, nullptr},
    {2, "DHCPServer1", "DHCP Management", Shown, nullptr},
    {2, "SMTP1", "SMTP", Shown, nullptr},
    {2, "PPPoE1", "PPPoE Circuit ID Insertion", Shown, "PPPoE1Click"},
};

const MenuEntry Oam[] = {
    {2, "CFMManagement1", "CFM ", Shown, nullptr},
    {2, "N8023OAM1", "Dot3 OAM", Shown, nullptr},
    {2, "PortCableDiagnostics1", "Port Cable Diagnostics Table", Shown, "PortCableDiagnostics1Click"},
};

const MenuEntry Monitoring[] = {
    {2, "Utilization1", "Utilization", Shown, nullptr},
    {2, "Statistics3", "Statistics", Hidden, nullptr},
    {2, "sFlow1", "sFlow", Shown, nullptr},
    {2, "PingTest1", "Ping", Shown, "PingTest1Click"},
    {2, "TraceRoute1", "Trace Route", Shown, nullptr},
    {2, "Mirror1", "Mirror", Shown, nullptr},
    {2, "DeviceManagement1", "Device Management", Shown, nullptr},
    {2, "Menu_RMON", "RMON", Shown, nullptr},
};

const MenuEntry Help[] = {
    {2, "Help2", "Help", Shown, "Help2Click"},
    {2, "About1", "About", Shown, "About1Click"},
    {2, "Test", "Test", Hidden, nullptr},
};

const MenuGroup Groups[] = {
    {"System1", System},
    {"Management1", Management},
    {"Layer21", Layer2},
    {"Layer31", Layer3},
    {"QoS1", QoS},
    {"ACL1", Acl},
    {"SecurityManagement1", Security},
    {"NetworkApplication1", NetworkApplication},
    {"OAM1", Oam},
    {"Monitoring1", Monitoring},
    {"Help1", Help},
};

} // namespace

std::span<const MenuEntry> MenuBarEntries() { return Bar; }
std::span<const MenuGroup> MenuGroups() { return Groups; }
