#include "v3_snmpd.h"

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

V3Snmpd::V3Snmpd() {
  // rwuser without naming sysLocation.0 in the configuration keeps it
  // writable.
  // Unlogged connections keep the agent from filling an unread pipe.
  std::string config = "dontLogTCPWrappersConnects yes\n";
  for (const V3User& user : kV3Users) {
    config += std::string("createUser ") + user.name;
    if (user.auth) config += std::string(" ") + user.auth + " " + kV3AuthPassword;
    if (user.priv) config += std::string(" ") + user.priv + " " + kV3PrivPassword;
    config += std::string("\nrwuser ") + user.name + (user.priv ? " priv" : user.auth ? " auth" : " noauth") + "\n";
  }
  testsupport::writeFile(dir_.file("snmpd.conf"), config);
  std::filesystem::create_directories(dir_.file("persist"));
  // The agent keeps its engine ID and counts its boots in this file; it
  // is read only when named.
  testsupport::writeFile(dir_.file("persist/snmpd.conf"), "");
}

bool V3Snmpd::start() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (port_ == 0 || attempt > 0) port_ = static_cast<unsigned short>(testsupport::keptUdpPort());
    if (!process_.start(
            {"snmpd", "-f", "-Lo", "-C", "-c", dir_.file("snmpd.conf") + "," + dir_.file("persist/snmpd.conf"),
             "--persistentDir=" + dir_.file("persist"), "udp:127.0.0.1:" + std::to_string(port_)},
            {"MIBS=", "MIBDIRS=" + dir_.path()}))
      return false;
    if (process_.waitForLine("NET-SNMP version", 10s)) return true;
    process_.stop();
  }
  return false;
}
