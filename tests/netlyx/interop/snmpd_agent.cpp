#include "snmpd_agent.h"

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

bool SnmpdAgent::start() {
  // rwcommunity makes sysName.0, sysContact.0 and sysLocation.0 writable;
  // naming them in the configuration would make them read-only. Requests
  // are not logged: nobody reads the agent's output while it runs.
  testsupport::writeFile(dir_.file("snmpd.conf"),
                         "dontLogTCPWrappersConnects yes\n"
                         "rocommunity public 127.0.0.1\n"
                         "rwcommunity private 127.0.0.1\n");
  std::filesystem::create_directories(dir_.file("persist"));
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = static_cast<unsigned short>(testsupport::freeUdpPort());
    const std::string p = std::to_string(port_);
    if (!process_.start({"snmpd", "-f", "-Lo", "-C", "-c", dir_.file("snmpd.conf"),
                         "--persistentDir=" + dir_.file("persist"), "udp:127.0.0.1:" + p},
                        {"MIBS=", "MIBDIRS=" + dir_.path()}))
      return false;
    // snmpd names its version once its transports are open; it exits
    // at once when the port was taken meanwhile.
    if (process_.waitForLine("NET-SNMP version", 10s)) return true;
    process_.stop();
  }
  return false;
}

std::string SnmpdAgent::address() const { return "127.0.0.1/" + std::to_string(port_); }

std::vector<std::string> SnmpdAgent::runTool(const std::string& tool, const std::vector<std::string>& args,
                                             const std::vector<std::string>& tail) const {
  std::vector<std::string> argv{tool, "-M", dir_.path(), "-m", ""};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back("127.0.0.1:" + std::to_string(port_));
  argv.insert(argv.end(), tail.begin(), tail.end());
  testsupport::TestProcess tool_process;
  std::vector<std::string> lines;
  if (!tool_process.start(argv)) return lines;
  while (auto line = tool_process.readLine(20s)) lines.push_back(*line);
  tool_process.stop();
  return lines;
}
