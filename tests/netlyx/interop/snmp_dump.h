#pragma once
// Messages captured with net-snmp's tools in debug mode (-d): each
// "Sending" or "Received" block of hexadecimal dump lines is one message.

#include <string>
#include <vector>

struct DumpedMessage {
  bool sent;  // sent by the tool (a request), else received from the agent
  std::vector<unsigned char> bytes;
};

// The messages of a fixture file under tests/netlyx/interop/fixtures/.
std::vector<DumpedMessage> read_dump(const std::string& fixture);
