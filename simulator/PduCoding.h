#pragma once
// The agent's PDU on the wire: decoded through the protocol library's
// plain PDU record, encoded element by element with its BER primitives
// (with no size limit of their own, so that a fault can send a reply
// larger than any requester takes).

#include <memory>
#include <optional>

#include "netlyx/asn1.h"
#include "simulator/AgentPdu.h"
#include "simulator/BerElements.h"

namespace kswsim {

struct PduRecordDeleter {
    void operator()(snmp_pdu* pdu) const { snmp_free_pdu(pdu); }
};
using PduRecord = std::unique_ptr<snmp_pdu, PduRecordDeleter>;

// The PDU element (tag = PDU type), or nothing when a binding cannot be encoded.
std::optional<Bytes> encodePdu(const AgentPdu& pdu);
// Nothing when the record holds a PDU type or value the agent does not take.
std::optional<AgentPdu> fromRecord(const snmp_pdu& record);

} // namespace kswsim
