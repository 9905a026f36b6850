#pragma once
// net-snmp's snmpd as an independent peer: started on 127.0.0.1 on a free
// port with its own configuration and persistent folder, and
// net-snmp's command-line tools run against it.

#include <string>
#include <vector>

#include "support/TestProcess.h"

class SnmpdAgent {
 public:
  // Starts snmpd; false when it could not be started or did not answer.
  bool start();
  unsigned short port() const { return port_; }
  // "127.0.0.1/PORT"
  std::string address() const;

  // Runs a net-snmp tool with `args` followed by the agent's address and
  // `tail`, and returns its output lines.
  std::vector<std::string> runTool(const std::string& tool, const std::vector<std::string>& args,
                                   const std::vector<std::string>& tail = {}) const;

 private:
  testsupport::TempDir dir_;
  testsupport::TestProcess process_;
  unsigned short port_ = 0;
};
