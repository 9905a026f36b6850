#include "netlyx/uxsnmp.h"

#include <unistd.h>

#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "netlyx/notifyqueue.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/v3hooks.h"

SnmpSynchronized Snmp::v3Lock;

Snmp::Snmp(int& status, unsigned short port) {
  SnmpEndpoint any;
  any.assign("::", port);
  init(status, any);
}

Snmp::Snmp(int& status, const UdpAddress& address) {
  SnmpEndpoint local;
  int endpointStatus = 0;
  if (!snmp_endpoint_of(GenAddress(address), address.get_port(), local, endpointStatus)) {
    status = constructionStatus_ = SNMP_STATUS_TRANSPORT_UNSUPPORTED;
    return;
  }
  // The IPv4 wildcard means every local address, IPv6 included.
  if (local.isV4() && local.ipText() == "0.0.0.0") local.assign("::", address.get_port());
  init(status, local);
}

void Snmp::init(int& status, const SnmpEndpoint& local) {
  socket_ = snmp_open_socket(local, status);
  constructionStatus_ = status;
}

Snmp::~Snmp() {
  if (constructionStatus_ != 0) return;
  // Outstanding requests end (callbacks get -8) before the socket number
  // can be reused by another session.
  snmpMessageQueue().DeleteSocketEntry(socket_);
  notify_unregister();
  close(socket_);
}

int Snmp::typed_request(unsigned short type, Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback,
                        const void* callback_data, long non_repeaters, long max_repetitions) {
  pdu.set_type(type);
  return snmp_engine(pdu, non_repeaters, max_repetitions, target, callback, callback_data);
}

int Snmp::get(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_GET, pdu, target); }

int Snmp::get(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
  return typed_request(PDU_GET_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::get_next(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_GETNEXT, pdu, target); }

int Snmp::get_next(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
  return typed_request(PDU_GETNEXT_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::set(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_SET, pdu, target); }

int Snmp::set(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
  return typed_request(PDU_SET_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::get_bulk(Pdu& pdu, SnmpTarget& target, const int non_repeaters, const int max_repetitions) {
  return typed_request(PDU_GETBULK, pdu, target, nullptr, nullptr, non_repeaters, max_repetitions);
}

int Snmp::get_bulk(Pdu& pdu, SnmpTarget& target, const int non_repeaters, const int max_repetitions,
                   SnmpCompletionCallback callback, const void* callback_data) {
  return typed_request(PDU_GETBULK_ASYNC, pdu, target, callback, callback_data, non_repeaters, max_repetitions);
}

int Snmp::inform(Pdu& pdu, SnmpTarget& target) {
  check_notify_timestamp(pdu);
  return typed_request(PDU_INFORM, pdu, target);
}

int Snmp::inform(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
  check_notify_timestamp(pdu);
  return typed_request(PDU_INFORM_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::response(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_RESPONSE, pdu, target); }

int Snmp::report(Pdu& pdu, SnmpTarget* target) {
  if (!target) return SNMP_STATUS_INVALID_TARGET;
  return typed_request(PDU_REPORT, pdu, *target);
}

int Snmp::cancel(const unsigned long request_id) {
  CSNMPMessageQueue& queue = snmpMessageQueue();
  SnmpSynchronize guard(queue);
  CSNMPMessage* message = queue.GetEntry(request_id);
  // Only this session's own requests can be cancelled through it.
  if (!message || message->GetSession() != this) return SNMP_STATUS_INVALID_REQID;
  const int status = queue.DeleteEntry(request_id);
  snmp_v3_delete_cache_entry(request_id);
  return status;
}

int Snmp::send_raw_data(unsigned char* data, unsigned int length, UdpAddress& destination, int socket) {
  SnmpEndpoint to;
  int status = 0;
  if (!snmp_endpoint_of(GenAddress(destination), destination.get_port(), to, status)) return SNMP_STATUS_FAILED;
  SnmpSynchronize guard(*this);
  return send_snmp_request(socket > 0 ? socket : socket_, data, length, to) == 0 ? SNMP_STATUS_SUCCESS
                                                                                 : SNMP_STATUS_FAILED;
}
