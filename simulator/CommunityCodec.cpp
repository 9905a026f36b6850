#include "simulator/CommunityCodec.h"

#include "simulator/PduRecord.h"

namespace kswsim {

std::optional<CommunityMessage> decodeCommunityMessage(const Bytes& datagram, std::string& error) {
    PduRecord record(snmp_pdu_create(0));
    unsigned char community[BER_MAX_COMMUNITY];
    uint32_t communityLength = 0;
    snmp_version version = version1;
    int status = snmp_parse(record.get(), datagram.data(), community, communityLength, version,
                            static_cast<int32_t>(datagram.size()));
    if (status == -50) {
        error = "unsupported SNMP version";
        return std::nullopt;
    }
    if (status != 0) {
        error = "malformed message";
        return std::nullopt;
    }
    auto pdu = fromRecord(*record);
    if (!pdu) {
        error = "unsupported PDU or value";
        return std::nullopt;
    }
    CommunityMessage message;
    message.version = version == version1 ? SnmpVersion::V1 : SnmpVersion::V2c;
    message.community.assign(reinterpret_cast<const char*>(community), communityLength);
    message.pdu = std::move(*pdu);
    return message;
}

std::optional<Bytes> encodeCommunityMessage(const CommunityMessage& message, size_t capacity) {
    PduRecord record = toRecord(message.pdu);
    if (!record) return std::nullopt;
    Bytes packet(capacity);
    auto length = static_cast<int32_t>(capacity);
    if (snmp_build(record.get(), packet.data(), &length, static_cast<int32_t>(message.version),
                   reinterpret_cast<const unsigned char*>(message.community.data()),
                   static_cast<int32_t>(message.community.size())) != 0)
        return std::nullopt;
    packet.resize(static_cast<size_t>(length));
    return packet;
}

}  // namespace kswsim
