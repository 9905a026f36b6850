#pragma once
// Steps that the request engine and the trap sender share: reading the
// identity and destination from a target, and encoding the message.

#include "netlyx/address.h"
#include "netlyx/octet.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpmsg.h"
#include "netlyx/target.h"
#include "netlyx/transport.h"

struct SnmpRequestIdentity {
  OctetStr community;      // v1/v2c
  OctetStr security_name;  // v3
  int security_model = 0;
  GenAddress address;
  unsigned long timeout = 0;
  int retries = 0;
  unsigned char version = 0;
  bool user_target = false;
};

// Reads the target: the read or write community of a community target, the
// user of a user target (whose name is the community below SNMPv3).
// 0, -12 (invalid target, community target of SNMPv3, user target of
// another security model below SNMPv3) or -4 (unknown kind, unresolvable).
int snmp_resolve_target(SnmpTarget& target, bool read_community, SnmpRequestIdentity& identity);

// Encodes `pdu` for the identity; an SNMPv3 message uses `engine_id`.
int snmp_encode(SnmpMessage& message, const Pdu& pdu, const SnmpRequestIdentity& identity, const OctetStr& engine_id);
