#include "netlyx/v3hooks.h"

namespace {
SnmpV3Hooks& installed() {
  static SnmpV3Hooks hooks;
  return hooks;
}
}  // namespace

void snmp_v3_install_hooks(const SnmpV3Hooks& hooks) { installed() = hooks; }

int snmp_v3_get_engine_id(OctetStr& engine_id, const OctetStr& address) {
  auto hook = installed().get_engine_id;
  return hook ? hook(engine_id, address) : -1400;
}

int snmp_v3_add_engine_id(const OctetStr& engine_id, const OctetStr& host, int port) {
  auto hook = installed().add_engine_id;
  return hook ? hook(engine_id, host, port) : -1400;
}

void snmp_v3_delete_cache_entry(unsigned long request_id) {
  if (auto hook = installed().delete_cache_entry) hook(request_id);
}

unsigned long snmp_v3_take_unusable_answer(const unsigned char* data, size_t length) {
  auto hook = installed().take_unusable_answer;
  return hook ? hook(data, length) : 0;
}

void snmp_v3_get_local_engine_id(OctetStr& engine_id) {
  if (auto hook = installed().get_local_engine_id) hook(engine_id);
}
