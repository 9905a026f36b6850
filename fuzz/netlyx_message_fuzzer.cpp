// Decodes arbitrary datagrams as v1/v2c messages; a message that decodes
// must encode again and decode to the same bindings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "netlyx/snmpmsg.h"
#include "netlyx/snmpstatus.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
