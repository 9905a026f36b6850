#include "relay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

Relay::Relay() : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof local;
  if (bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
      getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) == 0)
    port_ = ntohs(local.sin_port);
}

Relay::~Relay() { close(socket_); }

bool Relay::take(Datagram& datagram, int timeout_ms) {
  pollfd readable{socket_, POLLIN, 0};
  if (poll(&readable, 1, timeout_ms) != 1) return false;
  datagram.bytes.resize(65535);
  socklen_t length = sizeof datagram.from;
  const ssize_t n = recvfrom(socket_, datagram.bytes.data(), datagram.bytes.size(), 0,
                             reinterpret_cast<sockaddr*>(&datagram.from), &length);
  if (n <= 0) return false;
  datagram.bytes.resize(static_cast<size_t>(n));
  return true;
}

bool Relay::waiting() const {
  pollfd readable{socket_, POLLIN, 0};
  return poll(&readable, 1, 0) == 1;
}

void Relay::send(const Datagram& datagram, const sockaddr_in& to) {
  sendto(socket_, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

sockaddr_in loopback(const std::string& address) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(static_cast<unsigned short>(std::stoul(address.substr(address.find('/') + 1))));
  return to;
}
