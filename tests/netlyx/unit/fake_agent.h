#pragma once
// A scripted agent on 127.0.0.1 for the session's tests: it reads requests
// with the library's own message layer and answers as each test asks
// (echo, error, silence, from another address, with a wrong id, oversized).

#include <netinet/in.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "netlyx/octet.h"
#include "netlyx/pdu.h"
#include "netlyx/target.h"

class FakeAgent {
 public:
  struct Request {
    Pdu pdu;
    OctetStr community;
    snmp_version version = version1;
    sockaddr_in from{};
  };

  FakeAgent();
  ~FakeAgent();
  FakeAgent(const FakeAgent&) = delete;
  FakeAgent& operator=(const FakeAgent&) = delete;

  unsigned short port() const { return port_; }
  // "127.0.0.1/PORT"
  std::string address() const;

  // Waits up to `timeout_ms` for one request.
  bool receive(Request& request, int timeout_ms = 2000);
  // Answers with a Response carrying the request's id and bindings, each
  // given the value `value`, and `error_status`.
  void reply(const Request& request, int error_status = 0, const char* value = "value");
  // Answers with the request's own bindings and values.
  void echo(const Request& request);
  // Sends back a PDU of `type` with the request's id and bindings, each
  // given the value `value`.
  void answerAs(const Request& request, unsigned short type, const char* value);
  // The same answer sent from another socket (another source port).
  void replyFromElsewhere(const Request& request);
  // Sends raw bytes to the requester.
  void send(const Request& request, const std::vector<unsigned char>& bytes);
  // A Response of about `size` bytes carrying the request's id: one
  // binding with a long octet string. `damaged` gives the binding's name a
  // tag that no decoder takes.
  static std::vector<unsigned char> oversizedResponse(const Request& request, size_t size, bool damaged = false);
  // A Response carrying the request's id and one binding of
  // 1.3.6.1.2.1.1.1.0 whose value is the encoded `value` as it stands.
  static std::vector<unsigned char> responseCarrying(const Request& request, const std::vector<unsigned char>& value,
                                                     bool damaged = false);

  // Serves requests on a thread until stopped: `handler` decides the
  // answer of each.
  void serve(std::function<void(FakeAgent&, const Request&)> handler);
  void stop();
  int requestsSeen() const { return seen_; }

 private:
  int socket_ = -1;
  int otherSocket_ = -1;
  unsigned short port_ = 0;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<int> seen_{0};
};

// Time-out, in hundredths of a second, for requests the agent answers: long
// enough that a loaded machine never turns an answer into a time-out, and no
// cost to a test, whose answer ends the wait.
constexpr unsigned long kAnsweredTimeout = 300;

// A community target for the agent.
CTarget agentTarget(const FakeAgent& agent, snmp_version version = version2c,
                    unsigned long timeout = kAnsweredTimeout, int retries = 1);
