#include "netlyx/transport.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "netlyx/snmpstatus.h"

bool SnmpEndpoint::assign(const std::string& ip, unsigned short port) {
  valid_ = false;
  address_ = sockaddr_in6{};
  // A dotted quad, as every request to an IPv4 agent names it, is taken
  // without the resolver, which cost as much as coding the request.
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  if (inet_pton(AF_INET, ip.c_str(), &v4.sin_addr) == 1) {
    v4.sin_port = htons(port);
    return assign(reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (getaddrinfo(ip.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
  const bool ok = assign(found->ai_addr, found->ai_addrlen);
  freeaddrinfo(found);
  address_.sin6_port = htons(port);
  return ok;
}

bool SnmpEndpoint::assign(const sockaddr* address, socklen_t length) {
  valid_ = false;
  address_ = sockaddr_in6{};
  address_.sin6_family = AF_INET6;
  if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    address_.sin6_port = v4->sin_port;
    address_.sin6_addr.s6_addr[10] = 0xff;
    address_.sin6_addr.s6_addr[11] = 0xff;
    std::memcpy(&address_.sin6_addr.s6_addr[12], &v4->sin_addr, 4);
    valid_ = true;
  } else if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
    std::memcpy(&address_, address, sizeof(sockaddr_in6));
    address_.sin6_flowinfo = 0;
    if (!IN6_IS_ADDR_LINKLOCAL(&address_.sin6_addr)) address_.sin6_scope_id = 0;
    valid_ = true;
  }
  return valid_;
}

bool SnmpEndpoint::isV4() const { return IN6_IS_ADDR_V4MAPPED(&address_.sin6_addr); }

std::string SnmpEndpoint::ipText() const {
  if (!valid_) return {};
  char text[INET6_ADDRSTRLEN + IF_NAMESIZE + 2] = {};
  if (isV4()) {
    inet_ntop(AF_INET, &address_.sin6_addr.s6_addr[12], text, sizeof text);
    return text;
  }
  getnameinfo(reinterpret_cast<const sockaddr*>(&address_), sizeof address_, text, sizeof text, nullptr, 0,
              NI_NUMERICHOST);
  return text;
}

bool SnmpEndpoint::toSockAddr(int family, sockaddr_storage& out, socklen_t& length) const {
  out = sockaddr_storage{};
  if (!valid_) return false;
  if (family == AF_INET6) {
    std::memcpy(&out, &address_, sizeof address_);
    length = sizeof address_;
    return true;
  }
  if (family != AF_INET || !isV4()) return false;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
  v4->sin_family = AF_INET;
  v4->sin_port = address_.sin6_port;
  std::memcpy(&v4->sin_addr, &address_.sin6_addr.s6_addr[12], 4);
  length = sizeof(sockaddr_in);
  return true;
}

bool operator==(const SnmpEndpoint& a, const SnmpEndpoint& b) {
  return a.valid_ == b.valid_ && a.address_.sin6_port == b.address_.sin6_port &&
         std::memcmp(&a.address_.sin6_addr, &b.address_.sin6_addr, sizeof a.address_.sin6_addr) == 0 &&
         a.address_.sin6_scope_id == b.address_.sin6_scope_id;
}

namespace {

int sendTo(int socket, const unsigned char* data, unsigned int length, const SnmpEndpoint& destination, int family) {
  sockaddr_storage address;
  socklen_t addressLength = 0;
  if (!destination.toSockAddr(family, address, addressLength)) return -1;
  ssize_t sent;
  do {
    sent = sendto(socket, data, length, 0, reinterpret_cast<sockaddr*>(&address), addressLength);
  } while (sent < 0 && errno == EINTR);
  return sent < 0 ? -1 : 0;
}

}  // namespace

int send_snmp_request(int socket, const unsigned char* data, unsigned int length, const SnmpEndpoint& destination) {
  // Sessions' sockets are IPv6 ones that reach IPv4 peers too, unless bound
  // to an IPv4 address or opened where there is no IPv6: those refuse an
  // IPv6 address, and are sent the IPv4 one. Trying spares asking each
  // socket its family before every datagram.
  if (sendTo(socket, data, length, destination, AF_INET6) == 0) return 0;
  if (errno != EAFNOSUPPORT || !destination.isV4()) return -1;
  return sendTo(socket, data, length, destination, AF_INET);
}

DatagramRead receive_datagram(int socket, std::vector<unsigned char>& data, SnmpEndpoint& from) {
  // Read into a buffer of the largest size kept for the thread, never
  // cleared: making `data` that large would clear all of it for every
  // datagram, most of which are a few hundred bytes.
  thread_local const std::unique_ptr<unsigned char[]> received =
      std::make_unique_for_overwrite<unsigned char[]>(SNMP_MAX_DATAGRAM);
  sockaddr_storage sender{};
  socklen_t senderLength = sizeof sender;
  ssize_t got;
  do {
    senderLength = sizeof sender;
    got = recvfrom(socket, received.get(), SNMP_MAX_DATAGRAM, MSG_DONTWAIT | MSG_TRUNC,
                   reinterpret_cast<sockaddr*>(&sender), &senderLength);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    data.clear();
    return (errno == EAGAIN || errno == EWOULDBLOCK) ? DatagramRead::Empty : DatagramRead::Failed;
  }
  if (!from.assign(reinterpret_cast<sockaddr*>(&sender), senderLength)) {
    data.clear();
    return DatagramRead::Failed;
  }
  const size_t kept = std::min(static_cast<size_t>(got), static_cast<size_t>(SNMP_MAX_DATAGRAM));
  data.assign(received.get(), received.get() + kept);
  if (static_cast<size_t>(got) > kept) return DatagramRead::Truncated;
  return got < 1 ? DatagramRead::Failed : DatagramRead::Received;
}

namespace {

int bindFailureStatus(int error) {
  switch (error) {
    case EADDRINUSE:
      return SNMP_STATUS_TRANSPORT_IN_USE;
    case EAFNOSUPPORT:
      return SNMP_STATUS_TRANSPORT_UNSUPPORTED;
    case ENOBUFS:
    case ENOMEM:
      return SNMP_STATUS_RESOURCE_UNAVAILABLE;
    case ENETUNREACH:
      return SNMP_STATUS_TRANSPORT_FAILED;
    default:
      return SNMP_STATUS_INTERNAL_ERROR;
  }
}

int openSocket(int family) {
  int fd = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd >= 0 && family == AF_INET6) {
    int v6only = 0;
    setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof v6only);
  }
  return fd;
}

}  // namespace

int snmp_open_socket(const SnmpEndpoint& local, int& status) {
  int family = local.isV4() ? AF_INET : AF_INET6;
  SnmpEndpoint bindTo = local;
  int fd = openSocket(family);
  if (fd < 0 && errno == EAFNOSUPPORT && family == AF_INET6 && local.ipText() == "::") {
    family = AF_INET;
    bindTo.assign("0.0.0.0", local.port());
    fd = openSocket(family);
  }
  if (fd < 0) {
    status = bindFailureStatus(errno);
    return -1;
  }
  sockaddr_storage address;
  socklen_t length = 0;
  if (!bindTo.toSockAddr(family, address, length) || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    status = bindFailureStatus(errno);
    close(fd);
    return -1;
  }
  status = SNMP_STATUS_SUCCESS;
  return fd;
}
