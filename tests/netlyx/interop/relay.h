#pragma once
// A UDP socket on 127.0.0.1 that a test puts between a session and an
// agent, so that it decides which datagram goes where, and when.

#include <netinet/in.h>

#include <string>
#include <vector>

class Relay {
 public:
  struct Datagram {
    std::vector<unsigned char> bytes;
    sockaddr_in from{};
  };

  Relay();
  ~Relay();
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  // "127.0.0.1/PORT"
  std::string address() const { return "127.0.0.1/" + std::to_string(port_); }

  // Waits up to timeout_ms for the next datagram.
  bool take(Datagram& datagram, int timeout_ms);
  // Whether a datagram is waiting.
  bool waiting() const;
  void send(const Datagram& datagram, const sockaddr_in& to);

 private:
  int socket_;
  unsigned short port_ = 0;
};

// The socket address of a "127.0.0.1/PORT" text.
sockaddr_in loopback(const std::string& address);
