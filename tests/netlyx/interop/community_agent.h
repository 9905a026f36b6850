#pragma once
// net-snmp's snmpd on 127.0.0.1 and a free port, answering the community
// "public" read-only and "private" read-write, and a plain UDP exchange
// with it for messages that this library encodes.

#include <optional>
#include <string>
#include <vector>

#include "support/TestProcess.h"

class CommunityAgent {
 public:
  CommunityAgent();
  // Starts the agent; false when it does not come up.
  bool start();
  // Sends one datagram and waits up to two seconds for the answer.
  std::optional<std::vector<unsigned char>> exchange(const unsigned char* data, size_t length) const;

 private:
  testsupport::TempDir dir_;
  testsupport::TestProcess process_;
  int port_ = 0;
};
