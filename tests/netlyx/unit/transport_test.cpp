// The session's socket speaks to IPv4 and IPv6 peers, and tells who sent
// each datagram.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "netlyx/transport.h"
#include "netlyx/uxsnmp.h"

namespace transport_test {

namespace {

// A UDP socket bound to `ip` on a free port.
struct Peer {
  explicit Peer(const char* ip) {
    endpoint.assign(ip, 0);
    sockaddr_storage address;
    socklen_t length = 0;
    family = endpoint.isV4() ? AF_INET : AF_INET6;
    fd = socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    endpoint.toSockAddr(family, address, length);
    ok = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    endpoint.assign(reinterpret_cast<sockaddr*>(&address), length);
  }
  ~Peer() { close(fd); }
  int fd = -1;
  int family = AF_INET;
  bool ok = false;
  SnmpEndpoint endpoint;
};

bool waitReadable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 2000) == 1;
}

TEST(Endpoint, ReadsNumericAddressesOfBothFamilies) {
  SnmpEndpoint v4, v6, mapped, name;
  ASSERT_TRUE(v4.assign("10.1.2.3", 161));
  EXPECT_TRUE(v4.isV4());
  EXPECT_EQ(v4.ipText(), "10.1.2.3");
  EXPECT_EQ(v4.port(), 161);
  ASSERT_TRUE(v6.assign("fe80::1%1", 162));
  EXPECT_FALSE(v6.isV4());
  ASSERT_TRUE(mapped.assign("::ffff:10.1.2.3", 161));
  EXPECT_EQ(mapped, v4);
  EXPECT_FALSE(name.assign("not-an-address", 161));
  sockaddr_storage out;
  socklen_t length = 0;
  EXPECT_FALSE(v6.toSockAddr(AF_INET, out, length));
  EXPECT_TRUE(v4.toSockAddr(AF_INET, out, length));
}

TEST(Transport, OneSessionSocketReachesIPv4AndIPv6Peers) {
  int status = -1;
  Snmp session(status, 0);
  ASSERT_EQ(status, 0);
  const char* const peers[] = {"127.0.0.1", "::1"};
  for (const char* ip : peers) {
    Peer peer(ip);
    if (!peer.ok && !peer.endpoint.isV4()) continue;  // a system without IPv6
    ASSERT_TRUE(peer.ok) << ip;
    const unsigned char ping[] = {1, 2, 3};
    ASSERT_EQ(send_snmp_request(session.get_socket(), ping, sizeof ping, peer.endpoint), 0) << ip;
    ASSERT_TRUE(waitReadable(peer.fd)) << ip;
    sockaddr_storage sender;
    socklen_t length = sizeof sender;
    unsigned char buffer[16];
    ASSERT_EQ(recvfrom(peer.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &length), 3);
    // The answer comes back, and its sender is the peer.
    ASSERT_EQ(sendto(peer.fd, buffer, 3, 0, reinterpret_cast<sockaddr*>(&sender), length), 3);
    ASSERT_TRUE(waitReadable(session.get_socket()));
    std::vector<unsigned char> data;
    SnmpEndpoint from;
    EXPECT_EQ(receive_datagram(session.get_socket(), data, from), DatagramRead::Received);
    EXPECT_EQ(data.size(), 3u);
    EXPECT_EQ(from, peer.endpoint) << ip;
    EXPECT_EQ(receive_datagram(session.get_socket(), data, from), DatagramRead::Empty);
  }
}

TEST(Endpoint, OfATargetAddressTakesItsPortOrTheDefault) {
  struct Case {
    const char* address;
    bool ok;
    int status;
    unsigned short port;
  };
  const Case cases[] = {
      {"10.0.0.1", true, 0, 161},
      {"10.0.0.1/1161", true, 0, 1161},
      {"01:02:03:04:05:06", false, -20, 0},  // a MAC address is no transport address
  };
  for (const auto& c : cases) {
    SnmpEndpoint endpoint;
    int status = 0;
    EXPECT_EQ(snmp_endpoint_of(GenAddress(c.address), 161, endpoint, status), c.ok) << c.address;
    EXPECT_EQ(status, c.status) << c.address;
    if (c.ok) {
      EXPECT_EQ(endpoint.port(), c.port) << c.address;
      EXPECT_EQ(endpoint.ipText(), "10.0.0.1");
    }
  }
  SnmpEndpoint endpoint;
  int status = 0;
  EXPECT_FALSE(snmp_endpoint_of(GenAddress(), 161, endpoint, status));
  EXPECT_EQ(status, -12);
}

}  // namespace

}  // namespace transport_test
