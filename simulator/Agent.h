#pragma once
// One datagram in, the replies out: the community or SNMPv3 security
// checks, the faults that apply to the request, the answer from the MIB
// store, and the request log.

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "simulator/CommunityCodec.h"
#include "simulator/Faults.h"
#include "simulator/RequestLog.h"
#include "simulator/Responder.h"
#include "simulator/V3Engine.h"

namespace kswsim {

// The largest reply to an SNMPv1 or SNMPv2c request, which carries no size
// of its own: the size of the module's receive buffer.
inline constexpr size_t kCommunityReplyLimit = 2048;

struct Communities {
    std::string read;
    std::string write;
};

struct Handled {
    std::vector<Bytes> replies; // each to be sent as it is
    std::chrono::milliseconds delay{0};
};

class Agent {
public:
    Agent(MibStore& store, const Faults& faults, V3Engine& engine, RequestLog& log, Communities communities);

    Handled handle(const Bytes& datagram, const std::string& peer);
    // While the flag is set (from a signal handler), nothing is answered.
    void muteWhile(const volatile std::sig_atomic_t& flag) { muted_ = &flag; }

private:
    Handled handleCommunity(const Bytes& datagram, const std::string& peer);
    Handled handleV3(const Bytes& datagram, const std::string& peer);
    Handled deliver(const AgentPdu& request, std::optional<Bytes> reply);
    bool dropped(const std::string& peer);
    static bool isRequest(PduType type);

    Responder responder_;
    const Faults& faults_;
    V3Engine& engine_;
    RequestLog& log_;
    Communities communities_;
    unsigned long received_ = 0;
    const volatile std::sig_atomic_t* muted_ = nullptr;
};

} // namespace kswsim
