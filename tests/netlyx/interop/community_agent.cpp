#include "community_agent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace std::chrono_literals;

CommunityAgent::CommunityAgent() {
  testsupport::writeFile(dir_.file("snmpd.conf"),
                         "rocommunity public 127.0.0.1\n"
                         "rwcommunity private 127.0.0.1\n"
                         "dontLogTCPWrappersConnects yes\n");
}

bool CommunityAgent::start() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = testsupport::freeUdpPort();
    if (!process_.start({"snmpd", "-f", "-Lo", "-C", "-c", dir_.file("snmpd.conf"), "--persistentDir=" + dir_.path(),
                         "udp:127.0.0.1:" + std::to_string(port_)},
                        {"MIBS=", "MIBDIRS=" + dir_.path()}))
      return false;
    if (process_.waitForLine("NET-SNMP version", 10s)) return true;
    process_.stop();
  }
  return false;
}

std::optional<std::vector<unsigned char>> CommunityAgent::exchange(const unsigned char* data, size_t length) const {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_in agent{};
  agent.sin_family = AF_INET;
  agent.sin_port = htons(static_cast<uint16_t>(port_));
  agent.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::optional<std::vector<unsigned char>> answer;
  if (sendto(fd, data, length, 0, reinterpret_cast<const sockaddr*>(&agent), sizeof agent) ==
      static_cast<ssize_t>(length)) {
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, 2000) == 1) {
      std::vector<unsigned char> buffer(65536);
      const ssize_t received = recv(fd, buffer.data(), buffer.size(), 0);
      if (received >= 0) {
        buffer.resize(static_cast<size_t>(received));
        answer = std::move(buffer);
      }
    }
  }
  close(fd);
  return answer;
}
