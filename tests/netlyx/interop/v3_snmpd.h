#pragma once
// net-snmp's snmpd with SNMPv3 users of its own configuration, on
// 127.0.0.1 and a free port outside the system's range, restartable there on
// the same persistent folder (so that its engine ID stays and its boot count
// grows).

#include "support/TestProcess.h"

#include <string>

struct V3User {
  const char* name;
  const char* auth;  // "MD5", "SHA" or nullptr
  const char* priv;  // "DES" or nullptr
};

inline constexpr const char* kV3AuthPassword = "authpass123";
inline constexpr const char* kV3PrivPassword = "privpass123";

// The users every agent knows: one per security level and protocol.
inline constexpr V3User kV3Users[] = {
    {"noauth", nullptr, nullptr}, {"md5auth", "MD5", nullptr}, {"shaauth", "SHA", nullptr},
    {"md5des", "MD5", "DES"},     {"shades", "SHA", "DES"},
};

class V3Snmpd {
 public:
  V3Snmpd();
  // Starts (or starts again) the agent; false when it does not answer.
  bool start();
  void stop() { process_.stop(); }
  unsigned short port() const { return port_; }
  std::string address() const { return "127.0.0.1/" + std::to_string(port_); }

 private:
  testsupport::TempDir dir_;
  testsupport::TestProcess process_;
  unsigned short port_ = 0;
};
