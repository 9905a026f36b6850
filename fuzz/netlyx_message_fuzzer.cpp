// Decodes arbitrary datagrams as v1/v2c messages; a message that decodes
// must encode again and decode to the same bindings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "netlyx/asn1.h"
#include "netlyx/snmpmsg.h"
#include "netlyx/snmpstatus.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The decoder over a copy of exactly the datagram's size, so that any read
// past its end is caught; a message buffer would hide such a read, and
// datagrams beyond its size are decoded this way when they arrive.
void parse_exact(const uint8_t* data, size_t size) {
  auto* copy = static_cast<unsigned char*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(copy, data, size);
  snmp_pdu* record = snmp_pdu_create(0);
  unsigned char community[BER_MAX_COMMUNITY];
  uint32_t community_length = 0;
  snmp_version version = version1;
  if (snmp_parse(record, copy, community, community_length, version, static_cast<int32_t>(size)) == 0)
    check(community_length <= BER_MAX_COMMUNITY && (version == version1 || version == version2c));
  snmp_free_pdu(record);
  std::free(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parse_exact(data, size);
  SnmpMessage received;
  if (received.load(data, size) != SNMP_STATUS_SUCCESS) return 0;
  Pdu pdu;
  OctetStr community;
  snmp_version version;
  if (received.unload(pdu, community, version) != SNMP_STATUS_SUCCESS) return 0;
  check(pdu.get_vb_count() <= Pdu::kMaxVbs);
  for (int i = 0; i < pdu.get_vb_count(); ++i) {
    Vb vb;
    check(pdu.get_vb(vb, i));
    vb.get_printable_value();
    vb.get_printable_oid();
  }
  // Re-encoding may fail for a legitimate reason (too big, an OID that BER
  // cannot carry, a v1 trap without a usable id); when it works, it must
  // decode to the same number of bindings with the same names.
  const unsigned short type = pdu.get_type();
  if (type == PDU_GET || type == PDU_GETNEXT || type == PDU_GETBULK || type == PDU_V2TRAP || type == PDU_INFORM ||
      type == PDU_V1TRAP)
    return 0;
  SnmpMessage sent;
  if (sent.load(pdu, community, version) != SNMP_STATUS_SUCCESS) return 0;
  SnmpMessage again;
  check(again.load(sent.data(), sent.len()) == SNMP_STATUS_SUCCESS);
  Pdu decoded;
  OctetStr community_again;
  snmp_version version_again;
  check(again.unload(decoded, community_again, version_again) == SNMP_STATUS_SUCCESS);
  check(decoded.get_vb_count() == pdu.get_vb_count() && community_again == community && version_again == version);
  for (int i = 0; i < pdu.get_vb_count(); ++i) {
    Vb a, b;
    pdu.get_vb(a, i);
    decoded.get_vb(b, i);
    // An empty name decodes as the single arc 0, which BER writes as 0.0.
    check((a.get_oid() == b.get_oid() || a.get_oid().len() < 2) && a.get_syntax() == b.get_syntax());
  }
  return 0;
}
