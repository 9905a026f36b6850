#pragma once
// SNMPv1 and SNMPv2c messages of the agent, coded by the protocol library.

#include <optional>
#include <string>
#include <vector>

#include "simulator/AgentPdu.h"

namespace kswsim {

using Bytes = std::vector<uint8_t>;

struct CommunityMessage {
    SnmpVersion version = SnmpVersion::V1;
    std::string community;
    AgentPdu pdu;
};

// The message, or nothing with `error` saying why.
std::optional<CommunityMessage> decodeCommunityMessage(const Bytes& datagram, std::string& error);
// Nothing when the message cannot be built within `capacity` bytes.
std::optional<Bytes> encodeCommunityMessage(const CommunityMessage& message, size_t capacity = kMaxDatagram);

} // namespace kswsim
