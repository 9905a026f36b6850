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
AgentPdu tooBigReply(const AgentPdu& request, SnmpVersion version, size_t maxSize, const Responder::SizeOf& sizeOf) {
    AgentPdu tooBig = replyTo(request);
    tooBig.errorStatus = static_cast<int32_t>(ErrorStatus::tooBig);
    if (version == SnmpVersion::V1) {
        tooBig.bindings = request.bindings;
        if (sizeOf(tooBig) > maxSize)
            tooBig.bindings.clear();
    }
    return tooBig;
}

// The fewest octets a binding takes on the wire: three headers, one
// octet per sub-identifier after the first two, and the value's content.
size_t leastEncodedSize(const Binding& binding) {
    auto oidOctets = [](const Oid& oid) { return oid.size() > 1 ? oid.size() - 1 : 0; };
    const SimValue& value = binding.value;
    size_t content = 1;
    switch (value.type) {
    case SmiType::OctetString:
    case SmiType::IpAddress:
    case SmiType::Opaque:
        content = value.octets.size();
        break;
    case SmiType::ObjectId:
        content = oidOctets(value.oid);
        break;
    default:
        if (value.type == SmiType::Null || value.isException())
            content = 0;
        break;
    }
    return 6 + oidOctets(binding.oid) + content;
}

// The bindings of a reply, gathered only while they may still fit: once
// they pass the limit no reply can carry them all, so a request never
// costs more than its reply can hold.
class BoundedReply {
public:
    BoundedReply(const AgentPdu& request, size_t limit) : reply_(replyTo(request)), limit_(limit) {}
    // False once the bindings cannot all fit.
    bool add(Binding binding) {
        least_ += leastEncodedSize(binding);
        reply_.bindings.push_back(std::move(binding));
        return least_ <= limit_;
    }
    AgentPdu take() { return std::move(reply_); }

private:
    AgentPdu reply_;
    size_t limit_;
    size_t least_ = 0;
};

// Where an oversized reply puts its padding: an object of no MIB.
const Oid kPaddingOid{1, 3, 6, 1, 4, 1, 64223, 99, 1, 0};

} // namespace

AgentPdu Responder::answer(const AgentPdu& request, SnmpVersion version, size_t maxSize, const SizeOf& sizeOf) {
    // A padded reply goes past the requester's limit, but not past a datagram.
    size_t limit = faults_.oversize ? kMaxDatagram : maxSize;
    AgentPdu reply;
    if (auto fault = faults_.errorFor(oidsOf(request), request.type == PduType::Set)) {
        ErrorStatus status = version == SnmpVersion::V1 ? toVersion1(fault->first, false) : fault->first;
        reply = errorReply(request, status, fault->second);
    } else {
        switch (request.type) {
        case PduType::Get:
            reply = get(request, version, limit);
            break;
        case PduType::GetNext:
            reply = getNext(request, version, limit);
            break;
        case PduType::GetBulk:
            reply = getBulk(request, limit);
            break;
        default:
            reply = set(request, version, limit, sizeOf);
            break; // the agent passes on requests only
        }
    }
    if (faults_.oversize) {
        pad(reply, sizeOf);
    } else {
        fitInto(reply, request, version, maxSize, sizeOf);
    }
    return reply;
}

AgentPdu Responder::get(const AgentPdu& request, SnmpVersion version, size_t limit) {
    BoundedReply reply(request, limit);
    for (size_t i = 0; i < request.bindings.size(); ++i) {
        const Oid& oid = request.bindings[i].oid;
        SimValue value = faults_.isAbsent(oid) ? SimValue::exception(SmiType::NoSuchInstance) : store_.get(oid);
        if (version == SnmpVersion::V1 && (value.isException() || value.type == SmiType::Counter64))
            return errorReply(request, ErrorStatus::noSuchName, static_cast<int>(i + 1));
        if (!reply.add({oid, std::move(value)}))
            break;
    }
    return reply.take();
}

std::optional<Binding> Responder::presentAfter(const Oid& oid, bool skipCounter64) {
    std::optional<Binding> found = store_.next(oid, skipCounter64);
    while (found && faults_.isAbsent(found->oid))
        found = store_.next(found->oid, skipCounter64);
    return found;
}

Binding Responder::nextOf(const Oid& oid) {
    if (auto found = presentAfter(oid, false))
        return *found;
    return {oid, SimValue::exception(SmiType::EndOfMibView)};
}

AgentPdu Responder::getNext(const AgentPdu& request, SnmpVersion version, size_t limit) {
    BoundedReply reply(request, limit);
    for (size_t i = 0; i < request.bindings.size(); ++i) {
        const Oid& oid = request.bindings[i].oid;
        std::optional<Binding> found = version == SnmpVersion::V1 ? presentAfter(oid, true) : nextOf(oid);
        if (!found)
            return errorReply(request, ErrorStatus::noSuchName, static_cast<int>(i + 1));
        if (!reply.add(std::move(*found)))
            break;
    }
    return reply.take();
}

AgentPdu Responder::getBulk(const AgentPdu& request, size_t limit) {
    BoundedReply reply(request, limit);
    size_t count = request.bindings.size();
    size_t nonRepeaters = std::min(count, static_cast<size_t>(std::max(request.errorStatus, 0)));
    int32_t repetitions = std::clamp(request.errorIndex, 0, kMaxRepetitions);
    for (size_t i = 0; i < nonRepeaters; ++i)
        if (!reply.add(nextOf(request.bindings[i].oid)))
            return reply.take();

    std::vector<Oid> cursors;
    for (size_t i = nonRepeaters; i < count; ++i)
        cursors.push_back(request.bindings[i].oid);
    for (int32_t round = 0; round < repetitions && !cursors.empty(); ++round) {
        bool allEnded = true;
        for (auto& cursor : cursors) {
            Binding found = nextOf(cursor);
            allEnded = allEnded && found.value.type == SmiType::EndOfMibView;
            cursor = found.oid;
            if (!reply.add(std::move(found)))
                return reply.take();
        }
        if (allEnded)
            break;
    }
    return reply.take();
}

AgentPdu Responder::set(const AgentPdu& request, SnmpVersion version, size_t limit, const SizeOf& sizeOf) {
    // The reply repeats the request's bindings: a set whose reply cannot
    // be sent is refused before it changes anything.
    if (sizeOf(errorReply(request, ErrorStatus::noError, 0)) > limit)
        return tooBigReply(request, version, limit, sizeOf);
    SetOutcome outcome = store_.set(request.bindings);
    ErrorStatus status = outcome.status;
    if (version == SnmpVersion::V1)
        status = toVersion1(status, outcome.existingReadOnly);
    return errorReply(request, status, outcome.index);
}

void Responder::fitInto(AgentPdu& reply, const AgentPdu& request, SnmpVersion version, size_t maxSize,
                        const SizeOf& sizeOf) const {
    if (sizeOf(reply) <= maxSize)
        return;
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
    if (size >= faults_.oversize)
        return;
    reply.bindings.push_back({kPaddingOid, SimValue::string(std::string(faults_.oversize - size, 'x'))});
}

} // namespace kswsim
