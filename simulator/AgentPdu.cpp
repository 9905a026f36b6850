#include "simulator/AgentPdu.h"

namespace kswsim {

std::string pduTypeName(PduType type) {
    switch (type) {
    case PduType::Get:
        return "get";
    case PduType::GetNext:
        return "get-next";
    case PduType::Response:
        return "response";
    case PduType::Set:
        return "set";
    case PduType::TrapV1:
        return "trap";
    case PduType::GetBulk:
        return "get-bulk";
    case PduType::Inform:
        return "inform";
    case PduType::TrapV2:
        return "trap2";
    case PduType::Report:
        return "report";
    }
    return "unknown";
}

std::string versionName(SnmpVersion version) {
    switch (version) {
    case SnmpVersion::V1:
        return "v1";
    case SnmpVersion::V2c:
        return "v2c";
    case SnmpVersion::V3:
        return "v3";
    }
    return "unknown";
}

std::vector<Oid> oidsOf(const AgentPdu& pdu) {
    std::vector<Oid> oids;
    for (const auto& binding : pdu.bindings)
        oids.push_back(binding.oid);
    return oids;
}

} // namespace kswsim
