#include "simulator/Agent.h"

#include <algorithm>
#include <iostream>

namespace kswsim {

namespace {

bool isV3(const Bytes& datagram) {
    BerReader reader(datagram.data(), datagram.size());
    auto message = reader.enter(0x30);
    return message && message->integer() == 3;
}

size_t sizeOrMax(const std::optional<Bytes>& bytes) { return bytes ? bytes->size() : SIZE_MAX; }

} // namespace

Agent::Agent(MibStore& store, const Faults& faults, V3Engine& engine, RequestLog& log, Communities communities)
    : responder_(store, faults), faults_(faults), engine_(engine), log_(log), communities_(std::move(communities)),
      holdTouches_(faults.holds.size(), 0) {}

bool Agent::isRequest(PduType type) {
    return type == PduType::Get || type == PduType::GetNext || type == PduType::GetBulk || type == PduType::Set;
}

bool Agent::dropped(const std::string& peer) {
    ++received_;
    if (muted_ && *muted_) {
        log_.refused(peer, "muted");
        return true;
    }
    if (!faults_.dropEvery || received_ % faults_.dropEvery)
        return false;
    log_.refused(peer, "dropped by fault");
    return true;
}

Handled Agent::handle(const Bytes& datagram, const std::string& peer) {
    if (controlSignals_ && *controlSignals_ != controlsRead_) {
        controlsRead_ = *controlSignals_;
        readControl_();
    }
    if (dropped(peer))
        return {};
    return isV3(datagram) ? handleV3(datagram, peer) : handleCommunity(datagram, peer);
}

bool Agent::held(const std::vector<Oid>& oids, bool isSet, long generation) {
    if (generation % 2 == 0)
        return false;
    if (touchesCountedIn_ != generation || holdTouches_.size() != faults_.holds.size()) {
        touchesCountedIn_ = generation;
        holdTouches_.resize(faults_.holds.size());
        std::fill(holdTouches_.begin(), holdTouches_.end(), 0);
    }
    bool held = false;
    for (size_t i = 0; i < holdTouches_.size(); ++i)
        if (faults_.holdCovers(i, oids, isSet) && ++holdTouches_[i] > faults_.holds[i].answered)
            held = true;
    return held;
}

Handled Agent::deliver(const AgentPdu& request, std::optional<Bytes> reply) {
    Handled handled;
    const std::vector<Oid> oids = oidsOf(request);
    const bool isSet = request.type == PduType::Set;
    handled.delay = faults_.delayFor(oids, isSet);
    // Read once: the signal that ends the hold may come at any moment.
    const long generation = holdGeneration();
    if (held(oids, isSet, generation))
        handled.heldIn = generation;
    if (reply)
        for (unsigned copy = 0; copy < faults_.copies; ++copy)
            handled.replies.push_back(*reply);
    return handled;
}

Handled Agent::handleCommunity(const Bytes& datagram, const std::string& peer) {
    std::string error;
    auto message = decodeCommunityMessage(datagram, error);
    auto refuse = [&](const std::string& why) {
        std::cerr << "kswsim: " << peer << ": " << why << '\n';
        log_.refused(peer, why);
        return Handled{};
    };
    if (!message)
        return refuse(error);
    const AgentPdu& request = message->pdu;
    if (!isRequest(request.type))
        return refuse("not a request: " + pduTypeName(request.type));
    if (message->version == SnmpVersion::V1 && request.type == PduType::GetBulk)
        return refuse("get-bulk in SNMPv1");
    bool writer = message->community == communities_.write;
    if (!writer && message->community != communities_.read)
        return refuse("unknown community");

    CommunityMessage reply{message->version, message->community, {}};
    auto sizeOf = [&](const AgentPdu& pdu) {
        reply.pdu = pdu;
        return sizeOrMax(encodeCommunityMessage(reply));
    };
    if (request.type == PduType::Set && !writer) {
        auto status = message->version == SnmpVersion::V1 ? ErrorStatus::noSuchName : ErrorStatus::noAccess;
        reply.pdu = {PduType::Response, request.requestId, static_cast<int32_t>(status), 1, request.bindings};
    } else {
        reply.pdu = responder_.answer(request, message->version, kCommunityReplyLimit, sizeOf);
    }
    log_.request(message->version, message->community, request, reply.pdu);
    return deliver(request, encodeCommunityMessage(reply));
}

Handled Agent::handleV3(const Bytes& datagram, const std::string& peer) {
    V3Outcome outcome = engine_.receive(datagram);
    if (!outcome.request) {
        std::cerr << "kswsim: " << peer << ": " << outcome.refusal << '\n';
        log_.refused(peer, outcome.refusal);
        Handled handled;
        if (outcome.report)
            handled.replies.push_back(*outcome.report);
        return handled;
    }
    const V3Request& request = *outcome.request;
    if (!isRequest(request.pdu.type)) {
        log_.refused(peer, "not a request: " + pduTypeName(request.pdu.type));
        return {};
    }
    size_t limit = std::min(request.maxSize, kMaxDatagram);
    auto sizeOf = [&](const AgentPdu& pdu) { return sizeOrMax(engine_.encodeResponse(request, pdu, kMaxDatagram)); };
    AgentPdu reply = responder_.answer(request.pdu, SnmpVersion::V3, limit, sizeOf);
    log_.request(SnmpVersion::V3, request.user->name, request.pdu, reply);
    return deliver(request.pdu, engine_.encodeResponse(request, reply, kMaxDatagram));
}

} // namespace kswsim
