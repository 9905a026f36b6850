#pragma once
// The session: one UDP socket bound to a local address and port, through
// which requests go to agents and replies come back. Requests are blocking
// (the call returns with the reply, a time-out or an error) or take a
// completion callback that an event-loop pass runs later (eventlist.h).
// Every operation returns an integer status (snmpstatus.h); none throws.

#include <vector>

#include "netlyx/address.h"
#include "netlyx/oid.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpcallback.h"
#include "netlyx/snmpcollection.h"
#include "netlyx/snmpsync.h"
#include "netlyx/target.h"
#include "netlyx/transport.h"

// PDU types that mark the callback forms of the requests; the engine sends
// them as the protocol's tags.
enum : unsigned short {
  PDU_GET_ASYNC = 21,
  PDU_GETNEXT_ASYNC = 22,
  PDU_SET_ASYNC = 23,
  PDU_GETBULK_ASYNC = 24,
  PDU_INFORM_ASYNC = 25,
};

class Snmp : public SnmpSynchronized {
 public:
  // A session bound to every local address (IPv4 and, where the system
  // has it, IPv6) and `port`; port 0 lets the system choose. `status`
  // receives 0 or the bind failure (-2, -3, -20, -21, -22).
  Snmp(int& status, unsigned short port = 0);
  // The same, bound to the address and port of `address` (IPv4 or IPv6).
  Snmp(int& status, const UdpAddress& address);
  virtual ~Snmp();
  Snmp(const Snmp&) = delete;
  Snmp& operator=(const Snmp&) = delete;

  virtual int cancel(const unsigned long request_id);
  virtual int get(Pdu& pdu, SnmpTarget& target);
  virtual int get(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data);
  virtual int get_next(Pdu& pdu, SnmpTarget& target);
  virtual int get_next(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data);
  virtual int set(Pdu& pdu, SnmpTarget& target);
  virtual int set(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data);
  virtual int get_bulk(Pdu& pdu, SnmpTarget& target, const int non_repeaters, const int max_repetitions);
  virtual int get_bulk(Pdu& pdu, SnmpTarget& target, const int non_repeaters, const int max_repetitions,
                       SnmpCompletionCallback callback, const void* callback_data);
  virtual int trap(Pdu& pdu, SnmpTarget& target);
  virtual int report(Pdu& pdu, SnmpTarget* target);
  virtual int inform(Pdu& pdu, SnmpTarget& target);
  virtual int inform(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data);
  virtual int response(Pdu& pdu, SnmpTarget& target);
  virtual int send_raw_data(unsigned char* data, unsigned int length, UdpAddress& destination, int socket = 0);
  virtual int notify_register(const OidCollection& ids, const TargetCollection& targets,
                              SnmpCompletionCallback callback, const void* callback_data);
  virtual int notify_register(const OidCollection& ids, const TargetCollection& targets,
                              const AddressCollection& listen_addresses, SnmpCompletionCallback callback,
                              const void* callback_data);
  virtual int notify_unregister();
  virtual int get_notify_filter(OidCollection& ids, TargetCollection& targets);

  // The engine behind every request (no callback: blocking).
  int snmp_engine(Pdu& pdu, long non_repeaters, long max_repetitions, SnmpTarget& target,
                  SnmpCompletionCallback callback, const void* callback_data);

  static const char* error_msg(const int status);
  static const char* error_msg(const Oid& report_oid);

  void check_notify_timestamp(Pdu& pdu);
  SnmpCompletionCallback get_notify_callback() const { return notifyCallback_; }
  void* get_notify_callback_data() const { return notifyCallbackData_; }

  // The session's socket, for an event loop that wakes when it becomes
  // readable; -1 when the session did not open.
  int get_socket() const { return socket_; }
  int get_status() const { return constructionStatus_; }

  // Guards the SNMPv3 engine-ID table and the building of SNMPv3 messages.
  static SnmpSynchronized v3Lock;

 private:
  friend void v3CallBack(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* data);

  void init(int& status, const SnmpEndpoint& local);
  // Gives the PDU its type and runs the engine.
  int typed_request(unsigned short type, Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback = nullptr,
                    const void* callback_data = nullptr, long non_repeaters = 0, long max_repetitions = 0);
  // One pass of the engine; SNMPv3 discovery re-sends count the passes.
  int send_request(Pdu& pdu, long non_repeaters, long max_repetitions, SnmpTarget& target,
                   SnmpCompletionCallback callback, const void* callback_data, int v3_pass);

  int socket_ = -1;
  int constructionStatus_ = 0;
  SnmpCompletionCallback notifyCallback_ = nullptr;
  void* notifyCallbackData_ = nullptr;
};

// The next request id, 1000 to 32767, skipping ids still queued.
unsigned long make_request_id();

// Reads one datagram from `socket` and decodes it into `pdu`. False when
// nothing was waiting. Otherwise `status` is the receive status (0, the
// agent's error status, -24 for a v1/v2c message that does not decode (its
// request id read from its header when that decodes), -22 for what cannot
// be read, an SNMPv3 status, or 1 tooBig for a reply too large to use) and `from` the
// sender; a PDU whose request id is 0 matches no request. Only a Response,
// or an SNMPv3 report, keeps its request id: nothing else answers.
bool receive_snmp_response(int socket, Pdu& pdu, SnmpEndpoint& from, std::vector<unsigned char>& buffer, int& status);

// The wire tag that a PDU type is sent as.
unsigned short pdu_wire_type(unsigned short type);

// The status that a report's counter stands for (usmStatsWrongDigests.0 is
// 1408 and so on); 19 for a counter not in the table.
int snmp_report_status(const Oid& report_oid);

// Where a request goes: the UDP endpoint of an address of a target. False
// when the address is not an IP or UDP address.
bool snmp_endpoint_of(const GenAddress& address, unsigned short default_port, SnmpEndpoint& endpoint, int& status);
// The UDP address of an endpoint (the sender of a datagram).
UdpAddress snmp_udp_address_of(const SnmpEndpoint& endpoint);
