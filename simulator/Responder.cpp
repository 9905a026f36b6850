#include "simulator/Responder.h"

#include <algorithm>

namespace kswsim {

namespace {

AgentPdu replyTo(const AgentPdu& request) {
    AgentPdu reply;
    reply.type = PduType::Response;
    reply.requestId = request.requestId;
    return reply;
}

// The request's bindings sent back with an error (the SNMPv1 way, and
// the SNMPv2 way for sets and faults).
AgentPdu errorReply(const AgentPdu& request, ErrorStatus status, int index) {
    AgentPdu reply = replyTo(request);
    reply.errorStatus = static_cast<int32_t>(status);
    reply.errorIndex = index;
    reply.bindings = request.bindings;
    return reply;
}

// tooBig, with the request's bindings in SNMPv1 when they fit.
AgentPdu tooBigReply(const AgentPdu& request, SnmpVersion version, size_t maxSize,
                     const Responder::SizeOf& sizeOf) {
    AgentPdu tooBig = replyTo(request);
    tooBig.errorStatus = static_cast<int32_t>(ErrorStatus::tooBig);
    if (version == SnmpVersion::V1) {
        tooBig.bindings = request.bindings;
        if (sizeOf(tooBig) > maxSize) tooBig.bindings.clear();
    }
    return tooBig;
}

std::vector<Oid> oidsOf(const AgentPdu& pdu) {
    std::vector<Oid> oids;
    for (const auto& binding : pdu.bindings) oids.push_back(binding.oid);
    return oids;
}

// Where an oversized reply puts its padding: an object of no MIB.
const Oid kPaddingOid{1, 3, 6, 1, 4, 1, 64223, 99, 1, 0};

}  // namespace

AgentPdu Responder::answer(const AgentPdu& request, SnmpVersion version, size_t maxSize,
                           const SizeOf& sizeOf) {
    AgentPdu reply;
    if (auto fault = faults_.errorFor(oidsOf(request))) {
        ErrorStatus status = version == SnmpVersion::V1 ? toVersion1(fault->first, false) : fault->first;
        reply = errorReply(request, status, fault->second);
    } else {
        switch (request.type) {
        case PduType::Get: reply = get(request, version); break;
        case PduType::GetNext: reply = getNext(request, version); break;
        case PduType::GetBulk: reply = getBulk(request); break;
        default: reply = set(request, version, maxSize, sizeOf); break;  // the agent passes on requests only
        }
    }
    if (faults_.oversize) {
        pad(reply, sizeOf);
    } else {
        fitInto(reply, request, version, maxSize, sizeOf);
    }
    return reply;
}

AgentPdu Responder::get(const AgentPdu& request, SnmpVersion version) {
    AgentPdu reply = replyTo(request);
    for (size_t i = 0; i < request.bindings.size(); ++i) {
        const Oid& oid = request.bindings[i].oid;
        SimValue value = store_.get(oid);
        if (version == SnmpVersion::V1 && (value.isException() || value.type == SmiType::Counter64))
            return errorReply(request, ErrorStatus::noSuchName, static_cast<int>(i + 1));
        reply.bindings.push_back({oid, value});
    }
    return reply;
}

Binding Responder::nextOf(const Oid& oid) {
    if (auto found = store_.next(oid, false)) return *found;
    return {oid, SimValue::exception(SmiType::EndOfMibView)};
}

AgentPdu Responder::getNext(const AgentPdu& request, SnmpVersion version) {
    AgentPdu reply = replyTo(request);
    for (size_t i = 0; i < request.bindings.size(); ++i) {
        const Oid& oid = request.bindings[i].oid;
        if (version != SnmpVersion::V1) {
            reply.bindings.push_back(nextOf(oid));
            continue;
        }
        auto found = store_.next(oid, true);
        if (!found) return errorReply(request, ErrorStatus::noSuchName, static_cast<int>(i + 1));
        reply.bindings.push_back(*found);
    }
    return reply;
}

AgentPdu Responder::getBulk(const AgentPdu& request) {
    AgentPdu reply = replyTo(request);
    size_t count = request.bindings.size();
    size_t nonRepeaters = std::min(count, static_cast<size_t>(std::max(request.errorStatus, 0)));
    int32_t repetitions = std::clamp(request.errorIndex, 0, kMaxRepetitions);
    for (size_t i = 0; i < nonRepeaters; ++i) reply.bindings.push_back(nextOf(request.bindings[i].oid));

    std::vector<Oid> cursors;
    for (size_t i = nonRepeaters; i < count; ++i) cursors.push_back(request.bindings[i].oid);
    for (int32_t round = 0; round < repetitions && !cursors.empty(); ++round) {
        bool allEnded = true;
        for (auto& cursor : cursors) {
            Binding found = nextOf(cursor);
            allEnded = allEnded && found.value.type == SmiType::EndOfMibView;
            cursor = found.oid;
            reply.bindings.push_back(std::move(found));
        }
        if (allEnded) break;
    }
    return reply;
}

AgentPdu Responder::set(const AgentPdu& request, SnmpVersion version, size_t maxSize, const SizeOf& sizeOf) {
    // The reply repeats the request's bindings: a set whose reply cannot
    // be sent is refused before it changes anything.
    if (sizeOf(errorReply(request, ErrorStatus::noError, 0)) > maxSize)
        return tooBigReply(request, version, maxSize, sizeOf);
    SetOutcome outcome = store_.set(request.bindings);
    ErrorStatus status = outcome.status;
    if (version == SnmpVersion::V1) status = toVersion1(status, outcome.existingReadOnly);
    return errorReply(request, status, outcome.index);
}

void Responder::fitInto(AgentPdu& reply, const AgentPdu& request, SnmpVersion version, size_t maxSize,
                        const SizeOf& sizeOf) const {
    if (sizeOf(reply) <= maxSize) return;
    if (request.type == PduType::GetBulk) {
        // A get-bulk reply is cut short rather than refused: the most
        // bindings that fit, found by halving (sizes grow with the count).
        AgentPdu shorter = reply;
        size_t fits = 0, tooMany = reply.bindings.size();
        while (tooMany - fits > 1) {
            size_t middle = fits + (tooMany - fits) / 2;
            shorter.bindings.assign(reply.bindings.begin(), reply.bindings.begin() + static_cast<long>(middle));
            (sizeOf(shorter) <= maxSize ? fits : tooMany) = middle;
        }
        if (fits > 0) {
            reply.bindings.resize(fits);
            return;
        }
    }
    reply = tooBigReply(request, version, maxSize, sizeOf);
}

void Responder::pad(AgentPdu& reply, const SizeOf& sizeOf) const {
    size_t size = sizeOf(reply);
    if (size >= faults_.oversize) return;
    reply.bindings.push_back({kPaddingOid, SimValue::string(std::string(faults_.oversize - size, 'x'))});
}

}  // namespace kswsim
