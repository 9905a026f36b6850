#pragma once
// Conversions between the agent's PDU and the protocol library's plain
// PDU record, which the library's BER coder reads and writes.

#include <memory>
#include <optional>

#include "netlyx/asn1.h"
#include "simulator/AgentPdu.h"

namespace kswsim {

struct PduRecordDeleter {
    void operator()(snmp_pdu* pdu) const { snmp_free_pdu(pdu); }
};
using PduRecord = std::unique_ptr<snmp_pdu, PduRecordDeleter>;

// Null when a value cannot be stored.
PduRecord toRecord(const AgentPdu& pdu);
// Nothing when the record holds a PDU type or value the agent does not take.
std::optional<AgentPdu> fromRecord(const snmp_pdu& record);

}  // namespace kswsim
