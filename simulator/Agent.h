#pragma once
// One datagram in, the replies out: the community or SNMPv3 security
// checks, the faults that apply to the request, the answer from the MIB
// store, and the request log.

#include <chrono>
#include <csignal>
#include <functional>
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
    // The hold that keeps the replies until it ends; -1 for none. It is the
    // hold the request met: a hold ending while the request is handled
    // still lets its replies go.
    long heldIn = -1;
};

class Agent {
public:
    Agent(MibStore& store, const Faults& faults, V3Engine& engine, RequestLog& log, Communities communities);

    Handled handle(const Bytes& datagram, const std::string& peer);
    // While the flag is set (from a signal handler), nothing is answered.
    void muteWhile(const volatile std::sig_atomic_t& flag) { muted_ = &flag; }
    // The count of hold signals so far: after an odd count the hold faults
    // keep their replies, the next signal ends that hold and lets them go.
    void holdBy(const volatile std::sig_atomic_t& signals) { holdSignals_ = &signals; }
    long holdGeneration() const { return holdSignals_ ? *holdSignals_ : 0; }
    // Runs `read` before the next request whenever the count of control
    // signals has grown: a request sent after the signal meets what it read.
    void controlBy(const volatile std::sig_atomic_t& signals, std::function<void()> read) {
        controlSignals_ = &signals;
        readControl_ = std::move(read);
    }

private:
    Handled handleCommunity(const Bytes& datagram, const std::string& peer);
    Handled handleV3(const Bytes& datagram, const std::string& peer);
    Handled deliver(const AgentPdu& request, std::optional<Bytes> reply);
    bool dropped(const std::string& peer);
    bool held(const std::vector<Oid>& oids, bool isSet, long generation);
    static bool isRequest(PduType type);

    Responder responder_;
    const Faults& faults_;
    V3Engine& engine_;
    RequestLog& log_;
    Communities communities_;
    unsigned long received_ = 0;
    const volatile std::sig_atomic_t* muted_ = nullptr;
    const volatile std::sig_atomic_t* holdSignals_ = nullptr;
    const volatile std::sig_atomic_t* controlSignals_ = nullptr;
    std::sig_atomic_t controlsRead_ = 0;
    std::function<void()> readControl_;
    long touchesCountedIn_ = 0;         // the hold generation of holdTouches_
    std::vector<unsigned> holdTouches_; // requests each hold fault covered since the hold began
};

} // namespace kswsim
