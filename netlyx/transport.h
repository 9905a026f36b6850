#pragma once
// UDP transport of the session: socket addresses of IPv4 and IPv6 peers,
// sending a datagram and reading one with its sender.

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

// A peer's IP address and UDP port. IPv4 peers are kept in their
// IPv4-mapped IPv6 form, so that one value compares equal whichever socket
// family a datagram arrived on.
class SnmpEndpoint {
 public:
  SnmpEndpoint() = default;
  // From an address text (dotted IPv4, or IPv6 with an optional %zone)
  // and a port. False when the text is not a numeric address.
  bool assign(const std::string& ip, unsigned short port);
  // From what recvfrom() reported.
  bool assign(const sockaddr* address, socklen_t length);

  bool valid() const { return valid_; }
  bool isV4() const;
  unsigned short port() const { return ntohs(address_.sin6_port); }
  // The address without port: dotted quad for IPv4, else IPv6 text.
  std::string ipText() const;
  // The socket address for a socket of `family` (AF_INET or AF_INET6);
  // false when an IPv6 peer is asked for on an IPv4 socket.
  bool toSockAddr(int family, sockaddr_storage& out, socklen_t& length) const;

  friend bool operator==(const SnmpEndpoint& a, const SnmpEndpoint& b);
  friend bool operator!=(const SnmpEndpoint& a, const SnmpEndpoint& b) { return !(a == b); }

 private:
  sockaddr_in6 address_{};
  bool valid_ = false;
};

// The largest datagram the session reads: a UDP datagram's whole payload.
constexpr unsigned int SNMP_MAX_DATAGRAM = 65535;

// Sends one datagram: 0 when the socket took it, -1 otherwise.
int send_snmp_request(int socket, const unsigned char* data, unsigned int length, const SnmpEndpoint& destination);

// What one read of a socket gave.
enum class DatagramRead { Received, Empty, Failed, Truncated };

// Reads one datagram without waiting. `data` receives its bytes (at most
// SNMP_MAX_DATAGRAM; Truncated when it was longer) and `from` its sender.
DatagramRead receive_datagram(int socket, std::vector<unsigned char>& data, SnmpEndpoint& from);

// A non-blocking UDP socket bound to `local`; "::" binds every local IPv6
// and IPv4 address (IPv4 peers then appear IPv4-mapped), or every IPv4
// address on a system without IPv6. Never shares a port (no SO_REUSEADDR).
// Returns the socket, or -1 with `status` set: -21 port in use, -20 family
// not supported, -2 no buffers, -22 network unreachable, -3 anything else.
int snmp_open_socket(const SnmpEndpoint& local, int& status);
