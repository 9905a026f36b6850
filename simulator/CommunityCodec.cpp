#include "simulator/CommunityCodec.h"

#include "simulator/PduCoding.h"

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
    auto pdu = encodePdu(message.pdu);
    if (!pdu)
        return std::nullopt;
    Bytes version = berInteger(static_cast<int32_t>(message.version)), community = berOctets(message.community);
    Bytes datagram = berElement(BER_SEQUENCE, concat({&version, &community, &*pdu}));
    if (datagram.size() > capacity)
        return std::nullopt;
    return datagram;
}

} // namespace kswsim
