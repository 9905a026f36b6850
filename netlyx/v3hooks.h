#pragma once
// Where the session hands SNMPv3 work to message processing. The session
// calls these functions; SNMPv3 message processing installs its own
// implementations (from mpInit) with snmp_v3_install_hooks. Until then, or
// for a process without SNMPv3, the session knows no engine IDs and keeps
// no request cache.

#include <cstddef>

class OctetStr;

struct SnmpV3Hooks {
  // Looks the engine ID of an agent up by its UDP address text ("ip/port").
  // Returns -1401 when found.
  int (*get_engine_id)(OctetStr& engine_id, const OctetStr& address) = nullptr;
  // Records the engine ID that a reply from host:port carried.
  int (*add_engine_id)(const OctetStr& engine_id, const OctetStr& host, int port) = nullptr;
  // Forgets what message processing keeps for a request that ended without
  // its answer (time-out, cancel, closed session).
  void (*delete_cache_entry)(unsigned long request_id) = nullptr;
  // The request that an answer too large to process answers (its cache
  // row is removed), or 0.
  unsigned long (*take_unusable_answer)(const unsigned char* data, size_t length) = nullptr;
  // The local engine ID, the authoritative engine of the traps we send.
  void (*get_local_engine_id)(OctetStr& engine_id) = nullptr;
};

void snmp_v3_install_hooks(const SnmpV3Hooks& hooks);

// The calls of the session; each does nothing without an installed hook
// (the lookup then answers -1400, not found).
int snmp_v3_get_engine_id(OctetStr& engine_id, const OctetStr& address);
int snmp_v3_add_engine_id(const OctetStr& engine_id, const OctetStr& host, int port);
void snmp_v3_delete_cache_entry(unsigned long request_id);
unsigned long snmp_v3_take_unusable_answer(const unsigned char* data, size_t length);
void snmp_v3_get_local_engine_id(OctetStr& engine_id);
