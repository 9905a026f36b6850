// Reading replies and notifications from a socket, and the conversions
// between the library's addresses and the transport's endpoints.

#include <limits>
#include <memory>
#include <string>

#include "netlyx/asn1.h"
#include "netlyx/snmpmsg.h"
#include "netlyx/snmpreceive.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3hooks.h"

namespace {

// What a datagram decodes to, whichever its version.
struct Received {
  Pdu pdu;
  snmp_version version = version1;
  OctetStr community;
  OctetStr engine_id;
  OctetStr security_name;
  long security_model = 0;
};

// A v1/v2c datagram larger than a message buffer (an agent answers 50
// bindings of long texts with several kilobytes) is decoded in place.
bool decodeLarge(const std::vector<unsigned char>& datagram, Received& in) {
  if (datagram.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  std::unique_ptr<snmp_pdu, void (*)(snmp_pdu*)> record(snmp_pdu_create(0), snmp_free_pdu);
  if (!record) return false;
  unsigned char community[BER_MAX_COMMUNITY];
  uint32_t communityLength = 0;
  if (snmp_parse(record.get(), datagram.data(), community, communityLength, in.version,
                 static_cast<int32_t>(datagram.size())) != SNMP_STATUS_SUCCESS)
    return false;
  in.community.set_data(community, communityLength);
  Pdu_from_snmp_pdu(*record, in.pdu);
  return true;
}

// Reads and decodes one datagram. False when nothing was waiting; else
// `status` is 0 or why the datagram cannot be used.
bool readMessage(int socket, std::vector<unsigned char>& buffer, SnmpEndpoint& from, Received& in, int& status) {
  switch (receive_datagram(socket, buffer, from)) {
    case DatagramRead::Empty:
      return false;
    case DatagramRead::Failed:
      status = SNMP_STATUS_TRANSPORT_FAILED;
      return true;
    case DatagramRead::Truncated:
      status = SNMP_STATUS_DATAGRAM_TOO_LONG;
      return true;
    case DatagramRead::Received:
      break;
  }
  SnmpMessage message;
  status = message.load(buffer.data(), buffer.size());
  if (status == SNMP_STATUS_DATAGRAM_TOO_LONG) {
    if (decodeLarge(buffer, in)) status = 0;
    return true;
  }
  if (status != 0) return true;
  if (message.is_v3_message()) {
    UdpAddress sender = snmp_udp_address_of(from);
    status = message.unloadv3(in.pdu, in.version, in.engine_id, in.security_name, in.security_model, sender);
    if (status == SNMPV3_MP_OK) status = 0;
    if (status != 0) return true;
    SnmpSynchronize v3(Snmp::v3Lock);
    snmp_v3_add_engine_id(in.engine_id, OctetStr(from.ipText().c_str()), from.port());
    return true;
  }
  status = message.unload(in.pdu, in.community, in.version) == 0 ? 0 : SNMP_STATUS_FAILED;
  return true;
}

// A reply too large to use still ends its request: the request id is read
// from a v1/v2c message's header, or found through an SNMPv3 message's id,
// so that the request can be told so.
Pdu tooBigReply(const std::vector<unsigned char>& datagram) {
  Pdu reply;
  unsigned long id = snmp_peek_request_id(datagram.data(), datagram.size());
  if (id == 0) id = snmp_v3_take_unusable_answer(datagram.data(), datagram.size());
  set_request_id(&reply, id);
  set_error_status(&reply, SNMP_ERROR_TOO_BIG);
  reply.set_type(PDU_RESPONSE);
  return reply;
}

// A v1/v2c reply that does not decode (a value longer than its type allows)
// is refused whole, but its header may still name the request it answers,
// so that the request can end as answered badly rather than unanswered.
Pdu malformedReply(const std::vector<unsigned char>& datagram) {
  Pdu reply;
  set_request_id(&reply, snmp_peek_request_id(datagram.data(), datagram.size()));
  reply.set_type(PDU_RESPONSE);
  return reply;
}

// A request reflected at us, a notification or, below SNMPv3, a report
// carries a request id too, but answers nothing.
bool answersRequest(const Received& in) {
  const unsigned short type = in.pdu.get_type();
  return type == PDU_RESPONSE || (type == PDU_REPORT && in.version == version3);
}

}  // namespace

bool receive_snmp_response(int socket, Pdu& pdu, SnmpEndpoint& from, std::vector<unsigned char>& buffer, int& status) {
  Received in;
  if (!readMessage(socket, buffer, from, in, status)) return false;
  if (status == SNMP_STATUS_DATAGRAM_TOO_LONG) {
    pdu = tooBigReply(buffer);
    status = SNMP_ERROR_TOO_BIG;
    return true;
  }
  if (status == SNMP_STATUS_FAILED) {
    pdu = malformedReply(buffer);
    status = SNMP_STATUS_MALFORMED_REPLY;
    return true;
  }
  pdu = in.pdu;
  if (!answersRequest(in)) set_request_id(&pdu, 0);
  if (status == 0) status = pdu.get_error_status();
  return true;
}

int receive_snmp_notification(int socket, Pdu& pdu, SnmpTarget** sender) {
  *sender = nullptr;
  std::vector<unsigned char> buffer;
  SnmpEndpoint from;
  Received in;
  int status = 0;
  if (!readMessage(socket, buffer, from, in, status)) return SNMP_STATUS_FAILED;
  if (status == SNMP_STATUS_DATAGRAM_TOO_LONG) return SNMP_STATUS_FAILED;
  if (status != 0) return status;
  pdu = in.pdu;
  const UdpAddress address = snmp_udp_address_of(from);
  if (in.version == version3) {
    auto* user = new UTarget(address, in.security_name, static_cast<int>(in.security_model));
    user->set_engine_id(in.engine_id);
    *sender = user;
  } else {
    auto* community = new CTarget(address, in.community, in.community);
    community->set_version(in.version);
    *sender = community;
  }
  return SNMP_STATUS_SUCCESS;
}

bool snmp_endpoint_of(const GenAddress& address, unsigned short default_port, SnmpEndpoint& endpoint, int& status) {
  if (!address.valid()) {
    status = SNMP_STATUS_INVALID_TARGET;
    return false;
  }
  const addr_type kind = address.get_type();
  if (kind != type_ip && kind != type_udp) {
    status = SNMP_STATUS_TRANSPORT_UNSUPPORTED;
    return false;
  }
  // The address's own bytes, the IPv4 address and a UDP address's port
  // after it, rather than its text printed and parsed again at each request.
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  unsigned char* ip = reinterpret_cast<unsigned char*>(&v4.sin_addr);
  for (int i = 0; i < 4; ++i) ip[i] = address[i];
  unsigned short port = kind == type_udp ? static_cast<unsigned short>(address[4] * 256 + address[5]) : 0;
  if (port == 0) port = default_port;
  v4.sin_port = htons(port);
  if (!endpoint.assign(reinterpret_cast<const sockaddr*>(&v4), sizeof v4)) {
    status = SNMP_STATUS_RESOURCE_UNAVAILABLE;
    return false;
  }
  return true;
}

UdpAddress snmp_udp_address_of(const SnmpEndpoint& endpoint) {
  UdpAddress address(endpoint.ipText().c_str());
  address.set_port(endpoint.port());
  return address;
}
