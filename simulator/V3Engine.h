#pragma once
// The agent's SNMPv3 engine: reads a message as the user-based security
// model asks (engine ID, user, level, digest, time window, privacy),
// answers failures with reports, and writes responses with the
// requester's security level.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "simulator/AgentPdu.h"
#include "simulator/BerElements.h"
#include "simulator/UsmUser.h"

namespace kswsim {

struct V3Request {
    AgentPdu pdu;
    const UsmUser* user = nullptr;
    int level = 1;
    int32_t msgId = 0;
    size_t maxSize = 0; // the requester's msgMaxSize
    std::string contextName;
    std::string contextEngineId; // as asked, and answered
};

struct V3Outcome {
    std::optional<V3Request> request; // to be answered
    std::optional<Bytes> report;      // to be sent back instead
    std::string refusal;              // why the request is not served
};

class V3Engine {
public:
    // Throws UserSpecError when a user's keys cannot be derived.
    V3Engine(std::string engineId, uint32_t boots, std::vector<UsmUser> users);

    V3Outcome receive(const Bytes& datagram);
    // Nothing when the response does not fit in `capacity` bytes.
    std::optional<Bytes> encodeResponse(const V3Request& request, const AgentPdu& reply, size_t capacity);

    const std::string& engineId() const { return engineId_; }
    uint32_t boots() const { return boots_; }
    int32_t engineTime() const;

    // Counters reported to requesters (usmStats and snmp MPD statistics).
    enum Stat {
        UnsupportedSecLevels,
        NotInTimeWindows,
        UnknownUserNames,
        UnknownEngineIDs,
        WrongDigests,
        DecryptionErrors,
        UnknownSecurityModels,
        InvalidMsgs,
        StatCount
    };
    uint32_t stat(Stat which) const { return stats_[which]; }

private:
    struct Received;
    const UsmUser* findUser(const std::string& name) const;
    V3Outcome report(const Received& message, Stat stat, const UsmUser* authenticatedAs, const std::string& why);
    std::optional<Bytes> encode(int32_t msgId, int level, const UsmUser* user, const std::string& userName,
                                const std::string& contextEngineId, const std::string& contextName, const AgentPdu& pdu,
                                size_t capacity);

    std::string engineId_;
    uint32_t boots_;
    std::vector<UsmUser> users_;
    std::chrono::steady_clock::time_point started_;
    uint32_t stats_[StatCount] = {};
};

} // namespace kswsim
