// The enumeration tables of every MIB area, in building order.
#pragma once

#include "catalogue/EnumTables.h"

#include <span>

namespace catalogue {

extern const EnumArea Ieee8021xPae;
extern const EnumArea Lldp;
extern const EnumArea IpMib;
extern const EnumArea TcpMib;
extern const EnumArea Transmission;
extern const EnumArea OspfMib;
extern const EnumArea Bgp4Mib;
extern const EnumArea RmonMib;
extern const EnumArea BridgeMib;
extern const EnumArea Ripv2Mib;
extern const EnumArea MauMib;
extern const EnumArea EntityMib;
extern const EnumArea DismanPingMib;
extern const EnumArea DismanTracerouteMib;
extern const EnumArea IpMrouteStdMib;
extern const EnumArea PimStdMib;
extern const EnumArea Dot3OamMib;
extern const EnumArea MgmdStdMib;
extern const EnumArea Ospfv3Mib;
extern const EnumArea Experimental62;
extern const EnumArea SnmpFramework;
extern const EnumArea Ieee8021Cfm;
extern const EnumArea EnterpriseProduct;
extern const EnumArea EnterpriseModule1;
extern const EnumArea EnterpriseModule3;
extern const EnumArea EnterpriseModule5;
extern const EnumArea EnterpriseModule6;
extern const EnumArea EnterpriseModule7;
extern const EnumArea EnterpriseModule8;
extern const EnumArea EnterpriseModule9;
extern const EnumArea EnterpriseModule10;
extern const EnumArea EnterpriseModule11;
extern const EnumArea EnterpriseModule12;
extern const EnumArea EnterpriseModule14;
extern const EnumArea EnterpriseModule15;
extern const EnumArea EnterpriseModule19;
extern const EnumArea EnterpriseModule23;
extern const EnumArea EnterpriseModule24;
extern const EnumArea EnterpriseModule25;
extern const EnumArea EnterpriseModule26;
extern const EnumArea EnterpriseModule27;
extern const EnumArea EnterpriseModule29;
extern const EnumArea EnterpriseModule32;
extern const EnumArea EnterpriseModule35;
extern const EnumArea EnterpriseModule37;
extern const EnumArea EnterpriseModule38;
extern const EnumArea EnterpriseModule39;
extern const EnumArea EnterpriseModule41;
extern const EnumArea EnterpriseModule42;
extern const EnumArea EnterpriseModule51;
extern const EnumArea EnterpriseModule52;
extern const EnumArea EnterpriseModule53;
extern const EnumArea EnterpriseModule56;
extern const EnumArea EnterpriseModule57;
extern const EnumArea EnterpriseModule58;
extern const EnumArea EnterpriseModule60;
extern const EnumArea EnterpriseModule61;
extern const EnumArea EnterpriseModule63;
extern const EnumArea EnterpriseModule64;
extern const EnumArea EnterpriseModule65;
extern const EnumArea EnterpriseModule66;
extern const EnumArea EnterpriseModule67;
extern const EnumArea EnterpriseModule69;
extern const EnumArea EnterpriseModule70;
extern const EnumArea EnterpriseModule71;
extern const EnumArea EnterpriseModule72;
extern const EnumArea EnterpriseModule73;
extern const EnumArea EnterpriseModule74;
extern const EnumArea EnterpriseModule75;
extern const EnumArea EnterpriseModule76;
extern const EnumArea EnterpriseModule78;
extern const EnumArea EnterpriseModule81;
extern const EnumArea EnterpriseModule83;
extern const EnumArea EnterpriseModule84;
extern const EnumArea EnterpriseModule85;
extern const EnumArea EnterpriseModule86;
extern const EnumArea EnterpriseModule87;
extern const EnumArea EnterpriseModule93;
extern const EnumArea EnterpriseModule94;

// Every area above, standard MIBs first, then the enterprise MIB.
std::span<const EnumArea* const> AllMibAreas();

} // namespace catalogue
