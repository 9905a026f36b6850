#include "simulator/UdpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kswsim {

namespace {

constexpr int kIdlePollMs = 200; // how often the loop looks at the stop flag

std::string peerText(const sockaddr_in& from) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(from.sin_port));
}

} // namespace

UdpServer::UdpServer(const std::string& address, uint16_t port) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1)
        throw std::runtime_error("not an IPv4 address: " + address);
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::string error = std::strerror(errno);
        ::close(socket_);
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " + error);
    }
    socklen_t length = sizeof local;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length);
    port_ = ntohs(local.sin_port);
}

UdpServer::~UdpServer() {
    if (socket_ >= 0)
        ::close(socket_);
}

int UdpServer::pollTimeout(const Agent& agent) const {
    // A held reply is not waited for: the signal that lets it go ends the poll.
    auto next = std::chrono::steady_clock::time_point::max();
    for (const Pending& p : pending_)
        if (!kept(p, agent))
            next = std::min(next, p.due);
    if (next == std::chrono::steady_clock::time_point::max())
        return kIdlePollMs;
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long>(wait.count(), 0, kIdlePollMs));
}

void UdpServer::run(Agent& agent, const volatile std::sig_atomic_t& stop) {
    while (!stop) {
        pollfd fd{socket_, POLLIN, 0};
        int ready = ::poll(&fd, 1, pollTimeout(agent));
        if (ready > 0 && (fd.revents & POLLIN))
            receive(agent);
        sendDue(agent);
    }
}

void UdpServer::receive(Agent& agent) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    ssize_t size = ::recvfrom(socket_, inbox_.data(), inbox_.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (size < 0)
        return;
    const Bytes datagram(inbox_.begin(), inbox_.begin() + size);
    Handled handled = agent.handle(datagram, peerText(from));
    auto due = std::chrono::steady_clock::now() + handled.delay;
    for (auto& reply : handled.replies)
        pending_.push_back({due, from, std::move(reply), handled.heldIn});
}

void UdpServer::sendDue(const Agent& agent) {
    auto now = std::chrono::steady_clock::now();
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [&](const Pending& p) { return p.due > now || kept(p, agent); });
    for (auto it = due; it != pending_.end(); ++it)
        ::sendto(socket_, it->datagram.data(), it->datagram.size(), 0, reinterpret_cast<const sockaddr*>(&it->to),
                 sizeof it->to);
    pending_.erase(due, pending_.end());
}

} // namespace kswsim
