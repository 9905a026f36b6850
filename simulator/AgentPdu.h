#pragma once
// A request or response as the agent handles it, apart from its message
// wrapping (community or SNMPv3 header).

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/ErrorStatus.h"
#include "simulator/MibStore.h"

namespace kswsim {

// The largest UDP payload; replies are further bounded by what requesters accept.
inline constexpr size_t kMaxDatagram = 65507;

enum class PduType : uint8_t {
    Get = 0xA0,
    GetNext = 0xA1,
    Response = 0xA2,
    Set = 0xA3,
    TrapV1 = 0xA4,
    GetBulk = 0xA5,
    Inform = 0xA6,
    TrapV2 = 0xA7,
    Report = 0xA8,
};

std::string pduTypeName(PduType type);

enum class SnmpVersion : int32_t { V1 = 0, V2c = 1, V3 = 3 };

std::string versionName(SnmpVersion version);

struct AgentPdu {
    PduType type = PduType::Get;
    int32_t requestId = 0;
    int32_t errorStatus = 0; // non-repeaters in a get-bulk
    int32_t errorIndex = 0;  // max-repetitions in a get-bulk
    std::vector<Binding> bindings;
    bool operator==(const AgentPdu&) const = default;
};

// The OIDs of a request's bindings, in order.
std::vector<Oid> oidsOf(const AgentPdu& pdu);

} // namespace kswsim
