// The request engine: checks a request, encodes it, sends it, queues it for
// its retries and, for a blocking request, waits for the reply. SNMPv3
// requests answered by a discovery report are sent again (at most three
// sends in all, blocking or not).

#include <memory>
#include <optional>

#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "netlyx/snmprequest.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3hooks.h"
#include "netlyx/vb.h"

namespace {

constexpr unsigned long kFirstRequestId = 1000;
constexpr unsigned long kLastRequestId = 32767;

const char* const kUnknownEngineIds = "1.3.6.1.6.3.15.1.1.4.0";
const char* const kNotInTimeWindows = "1.3.6.1.6.3.15.1.1.2.0";

unsigned long requestIdCounter = kLastRequestId;

// A report of a decryption error ends a request at once with this status.
constexpr int kUsmDecryptionError = 1406;

bool isCallbackType(unsigned short type) { return type >= PDU_GET_ASYNC && type <= PDU_INFORM_ASYNC; }

bool isBlockingRequestType(unsigned short type) {
  return type == PDU_GET || type == PDU_GETNEXT || type == PDU_SET || type == PDU_GETBULK || type == PDU_INFORM;
}

bool usesReadCommunity(unsigned short type) {
  switch (type) {
    case PDU_GET_ASYNC:
    case PDU_GETNEXT_ASYNC:
    case PDU_GETBULK_ASYNC:
    case PDU_INFORM_ASYNC:
    case PDU_GET:
    case PDU_GETNEXT:
    case PDU_GETBULK:
    case PDU_INFORM:
      return true;
    default:
      return false;
  }
}

Oid firstOid(const Pdu& pdu) {
  Vb vb;
  if (!pdu.get_vb(vb, 0)) return Oid();
  return vb.get_oid();
}

// After a discovery report in pass `pass`, the pass to send next, or 0
// when the report ends the request. A request that asks for the reported
// counter itself is not sent again.
int nextDiscoveryPass(int pass, const Oid& reported, const Oid& requested) {
  const bool asked = reported == requested;
  if (pass == 1 && reported == Oid(kUnknownEngineIds)) return asked ? 0 : 2;
  if (pass < 3 && reported == Oid(kNotInTimeWindows)) return asked ? 0 : 3;
  return 0;
}

// The result of a request that a report ended: a report is never a success.
int reportResult(int status, const Pdu& report) {
  if (status != 0 && status != SNMPV3_MP_OK) return status;
  return snmp_report_status(firstOid(report));
}

// What a callback-form SNMPv3 request carries through the queue, so that a
// discovery report can send it again.
struct V3CallBackData {
  Pdu request;
  long non_repeaters = 0;
  long max_repetitions = 0;
  std::unique_ptr<UTarget> target;
  SnmpCompletionCallback callback = nullptr;
  void* callback_data = nullptr;
  int pass = 1;
};

void releaseV3CallBackData(void* data) { delete static_cast<V3CallBackData*>(data); }

// The agent's engine ID: the target's, else the one learnt from an earlier
// message of that address (then also given to the target and, when it has
// none, to the PDU as context engine ID).
OctetStr knownEngineId(UTarget& target, Pdu& pdu, const SnmpEndpoint& destination) {
  OctetStr engineId;
  target.get_engine_id(engineId);
  if (engineId.len() > 0) return engineId;
  SnmpSynchronize v3(Snmp::v3Lock);
  const UdpAddress udp = snmp_udp_address_of(destination);
  if (snmp_v3_get_engine_id(engineId, OctetStr(udp.get_printable())) == SNMPV3_MP_OK) {
    target.set_engine_id(engineId);
    if (pdu.get_context_engine_id().len() == 0) pdu.set_context_engine_id(engineId);
  }
  return engineId;
}

}  // namespace

unsigned short pdu_wire_type(unsigned short type) {
  switch (type) {
    case PDU_GETNEXT_ASYNC:
    case PDU_GETNEXT:
      return PDU_GETNEXT;
    case PDU_SET_ASYNC:
    case PDU_SET:
      return PDU_SET;
    case PDU_GETBULK_ASYNC:
    case PDU_GETBULK:
      return PDU_GETBULK;
    case PDU_INFORM_ASYNC:
    case PDU_INFORM:
      return PDU_INFORM;
    case PDU_RESPONSE:
      return PDU_RESPONSE;
    case PDU_REPORT:
      return PDU_REPORT;
    default:
      return PDU_GET;
  }
}

unsigned long make_request_id() {
  CSNMPMessageQueue& queue = snmpMessageQueue();
  SnmpSynchronize guard(queue);
  // Skips ids still waiting for their reply (while any id is free).
  unsigned long tries = kLastRequestId - kFirstRequestId + 1;
  do {
    if (++requestIdCounter > kLastRequestId) requestIdCounter = kFirstRequestId;
  } while (queue.GetEntry(requestIdCounter) && --tries > 0);
  return requestIdCounter;
}

void v3CallBack(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* data) {
  std::unique_ptr<V3CallBackData> saved(static_cast<V3CallBackData*>(data));
  if (reason != SNMP_STATUS_RESPONSE || pdu.get_type() != PDU_REPORT) {
    saved->callback(reason, session, pdu, target, saved->callback_data);
    return;
  }
  const int next = nextDiscoveryPass(saved->pass, firstOid(pdu), firstOid(saved->request));
  if (next == 0) {
    saved->callback(reportResult(0, pdu), session, pdu, target, saved->callback_data);
    return;
  }
  const int status = session->send_request(saved->request, saved->non_repeaters, saved->max_repetitions, *saved->target,
                                           saved->callback, saved->callback_data, next);
  if (status != SNMP_STATUS_SUCCESS) saved->callback(status, session, pdu, target, saved->callback_data);
}

int Snmp::snmp_engine(Pdu& pdu, long non_repeaters, long max_repetitions, SnmpTarget& target,
                      SnmpCompletionCallback callback, const void* callback_data) {
  return send_request(pdu, non_repeaters, max_repetitions, target, callback, callback_data, 1);
}

int Snmp::send_request(Pdu& pdu, long non_repeaters, long max_repetitions, SnmpTarget& target,
                       SnmpCompletionCallback callback, const void* callback_data, int v3_pass) {
  // A blocking request is sent again from the caller's PDU after an SNMPv3
  // discovery report; one with a callback is sent again from its callback's
  // own copy, so that it needs none here.
  const unsigned short requestType = pdu.get_type();
  std::optional<Pdu> saved;
  if (!callback) saved = pdu;
  for (;;) {
    if (!pdu.valid()) return SNMP_STATUS_INVALID_PDU;
    const unsigned short type = pdu.get_type();
    unsigned short wire = pdu_wire_type(type);
    if (callback ? isBlockingRequestType(type) : isCallbackType(type)) return SNMP_STATUS_INVALID_CALLBACK;
    if (type == PDU_REPORT && target.get_type() == 1) return SNMP_STATUS_INVALID_TARGET;
    SnmpRequestIdentity identity;
    const int resolved = snmp_resolve_target(target, usesReadCommunity(type) || type == PDU_RESPONSE, identity);
    if (resolved != SNMP_STATUS_SUCCESS) return resolved;
    const unsigned char version = identity.version;

    SnmpEndpoint destination;
    int addressStatus = 0;
    if (!snmp_endpoint_of(identity.address, wire == PDU_INFORM ? 162 : 161, destination, addressStatus))
      return addressStatus;

    if (wire != PDU_RESPONSE && wire != PDU_REPORT) {
      set_error_index(&pdu, 0);
      // A discovery re-send keeps the request id the caller was given
      // (it goes out in a new message with a new message id), so that
      // the caller can still cancel the request by that id.
      if (v3_pass == 1) set_request_id(&pdu, make_request_id());
    }
    if (wire == PDU_GETBULK && version == version1) wire = PDU_GETNEXT;
    if (wire == PDU_GETBULK) {
      set_error_status(&pdu, static_cast<int>(non_repeaters));
      set_error_index(&pdu, static_cast<int>(max_repetitions));
    }
    pdu.set_type(wire);

    OctetStr engineId;
    if (version == version3) {
      if (!identity.user_target) return SNMP_STATUS_INVALID_TARGET;
      engineId = knownEngineId(static_cast<UTarget&>(target), pdu, destination);
    }
    SnmpMessage message;
    int status = snmp_encode(message, pdu, identity, engineId);
    if (status != 0) return status;

    {
      SnmpSynchronize guard(*this);
      if (send_snmp_request(socket_, message.data(), message.len(), destination) != 0) {
        // Nothing went out, so no answer will take the SNMPv3
        // cache row that the encoding of a request made.
        if (version == version3 && wire != PDU_RESPONSE && wire != PDU_REPORT)
          snmp_v3_delete_cache_entry(pdu.get_request_id());
        return SNMP_STATUS_TRANSPORT_FAILED;
      }
    }
    if (wire == PDU_RESPONSE || wire == PDU_REPORT) return SNMP_STATUS_SUCCESS;

    const unsigned long id = pdu.get_request_id();
    CSNMPMessageQueue& queue = snmpMessageQueue();
    if (version == version3 && isCallbackType(type)) {
      auto* data = new V3CallBackData;
      data->request = pdu;
      data->request.set_type(requestType);
      data->non_repeaters = non_repeaters;
      data->max_repetitions = max_repetitions;
      data->target.reset(static_cast<UTarget*>(target.clone()));
      data->callback = callback;
      data->callback_data = const_cast<void*>(callback_data);
      data->pass = v3_pass;
      queue.AddEntry(id, this, socket_, target, pdu, message.data(), message.len(), destination, v3CallBack, data)
          ->SetRelease(releaseV3CallBackData);
    } else {
      queue.AddEntry(id, this, socket_, target, pdu, message.data(), message.len(), destination, callback,
                     const_cast<void*>(callback_data));
    }
    if (callback) return SNMP_STATUS_SUCCESS;

    status = SNMPBlockForResponse(id, pdu);
    if (pdu.get_type() != PDU_REPORT || status == SNMP_STATUS_TIMEOUT)
      return status == SNMPV3_MP_OK ? SNMP_STATUS_SUCCESS : status;
    if (status == kUsmDecryptionError) return status;
    const int next = nextDiscoveryPass(v3_pass, firstOid(pdu), firstOid(*saved));
    if (next == 0) return reportResult(status, pdu);
    v3_pass = next;
    pdu = *saved;
    set_request_id(&pdu, id);
  }
}

int snmp_resolve_target(SnmpTarget& target, bool read_community, SnmpRequestIdentity& identity) {
  if (!target.valid() || target.get_type() == 0) return SNMP_STATUS_INVALID_TARGET;
  if (target.get_type() == 1) {
    OctetStr readCommunity, writeCommunity;
    if (!static_cast<CTarget&>(target).resolve_to_C(readCommunity, writeCommunity, identity.address, identity.timeout,
                                                    identity.retries, identity.version))
      return SNMP_STATUS_UNSUPPORTED;
    if (identity.version == version3) return SNMP_STATUS_INVALID_TARGET;
    identity.community = read_community ? readCommunity : writeCommunity;
    return SNMP_STATUS_SUCCESS;
  }
  if (target.get_type() != 2) return SNMP_STATUS_UNSUPPORTED;
  identity.user_target = true;
  if (!static_cast<UTarget&>(target).resolve_to_U(identity.security_name, identity.security_model, identity.address,
                                                  identity.timeout, identity.retries, identity.version))
    return SNMP_STATUS_UNSUPPORTED;
  if (identity.version != version3) {
    if (identity.security_model != 1 && identity.security_model != 2) return SNMP_STATUS_INVALID_TARGET;
    identity.community = identity.security_name;
  }
  return SNMP_STATUS_SUCCESS;
}

int snmp_encode(SnmpMessage& message, const Pdu& pdu, const SnmpRequestIdentity& identity, const OctetStr& engine_id) {
  const auto version = static_cast<snmp_version>(identity.version);
  if (version != version3) return message.load(pdu, identity.community, version, nullptr, nullptr, 0);
  SnmpSynchronize v3(Snmp::v3Lock);
  return message.loadv3(pdu, engine_id, identity.security_name, identity.security_model, version);
}
