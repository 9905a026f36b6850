// The session's notification operations: sending traps, and registering
// for the notifications that the listener receives.

#include <ctime>

#include "netlyx/notifyqueue.h"
#include "netlyx/snmprequest.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3hooks.h"

namespace {
// Notification timestamps count hundredths of a second from this moment
// (2001-05-10 18:20:48 UTC), in seconds since 1970.
constexpr long kTimestampEpoch = 989518848;
constexpr unsigned short kTrapPort = 162;
}  // namespace

void Snmp::check_notify_timestamp(Pdu& pdu) {
  TimeTicks stamp;
  pdu.get_notify_timestamp(stamp);
  if (static_cast<unsigned long>(stamp) != 0) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const unsigned long hundredths =
      static_cast<unsigned long>((now.tv_sec - kTimestampEpoch) * 100 + now.tv_nsec / 10000000);
  pdu.set_notify_timestamp(TimeTicks(hundredths));
}

int Snmp::trap(Pdu& pdu, SnmpTarget& target) {
  if (!pdu.valid()) return SNMP_STATUS_INVALID_PDU;
  SnmpRequestIdentity identity;
  const int resolved = snmp_resolve_target(target, true, identity);
  if (resolved != SNMP_STATUS_SUCCESS) return resolved;
  set_request_id(&pdu, make_request_id());
  check_notify_timestamp(pdu);

  SnmpEndpoint destination;
  int addressStatus = 0;
  if (!snmp_endpoint_of(identity.address, kTrapPort, destination, addressStatus)) return addressStatus;
  pdu.set_type(identity.version == version1 ? PDU_V1TRAP : PDU_V2TRAP);

  OctetStr engineId;
  if (identity.version == version3) {
    if (!identity.user_target) return SNMP_STATUS_INVALID_TARGET;
    snmp_v3_get_local_engine_id(engineId);
  }
  SnmpMessage message;
  const int status = snmp_encode(message, pdu, identity, engineId);
  if (status != 0) return status;
  SnmpSynchronize guard(*this);
  return send_snmp_request(socket_, message.data(), message.len(), destination) == 0 ? SNMP_STATUS_SUCCESS
                                                                                     : SNMP_STATUS_TRANSPORT_FAILED;
}

int Snmp::notify_register(const OidCollection& ids, const TargetCollection& targets, SnmpCompletionCallback callback,
                          const void* callback_data) {
  return notify_register(ids, targets, AddressCollection(), callback, callback_data);
}

int Snmp::notify_register(const OidCollection& ids, const TargetCollection& targets,
                          const AddressCollection& listen_addresses, SnmpCompletionCallback callback,
                          const void* callback_data) {
  notifyCallback_ = callback;
  notifyCallbackData_ = const_cast<void*>(callback_data);
  CNotifyEventQueue& queue = snmpNotifyQueue();
  queue.DeleteEntry(this);
  return queue.AddEntry(this, ids, targets, listen_addresses);
}

int Snmp::notify_unregister() {
  notifyCallback_ = nullptr;
  notifyCallbackData_ = nullptr;
  snmpNotifyQueue().DeleteEntry(this);
  return SNMP_STATUS_SUCCESS;
}

int Snmp::get_notify_filter(OidCollection& ids, TargetCollection& targets) {
  CNotifyEventQueue& queue = snmpNotifyQueue();
  SnmpSynchronize guard(queue);
  if (const CNotifyEvent* registration = queue.GetEntry(this)) {
    ids = registration->ids();
    targets = registration->targets();
  }
  return SNMP_STATUS_SUCCESS;
}
