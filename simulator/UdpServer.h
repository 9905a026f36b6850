#pragma once
// The agent's UDP socket and its loop: every datagram goes to the agent,
// its replies go back to the sender, later when a fault delays them.

#include <netinet/in.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "simulator/Agent.h"

namespace kswsim {

class UdpServer {
public:
    // Binds the IPv4 address and port (0: a free port); throws
    // std::runtime_error when that fails.
    UdpServer(const std::string& address, uint16_t port);
    ~UdpServer();
    UdpServer(const UdpServer&) = delete;
    UdpServer& operator=(const UdpServer&) = delete;

    uint16_t port() const { return port_; }

    // Serves until `stop` is set (from a signal handler).
    void run(Agent& agent, const volatile std::sig_atomic_t& stop);

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        sockaddr_in to;
        Bytes datagram;
        long heldIn; // the hold generation that keeps it; -1 for none
    };

    void receive(Agent& agent);
    void sendDue(const Agent& agent);
    int pollTimeout(const Agent& agent) const;
    static bool kept(const Pending& pending, const Agent& agent) { return pending.heldIn == agent.holdGeneration(); }

    int socket_ = -1;
    uint16_t port_ = 0;
    std::vector<Pending> pending_;
    // Room for the largest datagram and one octet more, which shows one
    // too large; kept, as each request would otherwise clear 64 KB.
    Bytes inbox_ = Bytes(kMaxDatagram + 1);
};

} // namespace kswsim
