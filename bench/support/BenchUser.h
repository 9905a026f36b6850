#pragma once
// The SNMPv3 user the benchmarks read with (SHA authentication, DES
// privacy): as kswsim is told of it, as the module's settings name it, and
// as snmpwalk is given it.

#include <string>
#include <vector>

#include "framework/MxDeviceSettings.h"

namespace benchuser {

constexpr const char* Name = "bench";
constexpr const char* AuthPassword = "benchauth1";
constexpr const char* PrivPassword = "benchpriv1";

// kswsim's arguments that make it know the user.
inline std::vector<std::string> AgentArguments() {
    return {"--user", std::string(Name) + ":sha:" + AuthPassword + ":des:" + PrivPassword};
}

// The module reads in SNMPv3 authPriv as the user, or in SNMPv2c.
inline void UseVersion(bool v3) {
    DeviceSettings.Version = v3 ? 3 : 1;
    DeviceSettings.SecurityModel = 3;
    DeviceSettings.SecurityLevel = 3;
    DeviceSettings.SecurityName = Name;
    DeviceSettings.AuthProtocol = 3;
    DeviceSettings.AuthPassword = AuthPassword;
    DeviceSettings.PrivProtocol = 2;
    DeviceSettings.PrivPassword = PrivPassword;
}

// A net-snmp tool's arguments for the same version and user.
inline std::vector<std::string> ToolSecurity(bool v3) {
    if (!v3)
        return {"-v2c", "-c", "quiver"};
    return {"-v3", "-l", "authPriv", "-u", Name, "-a", "SHA", "-A", AuthPassword, "-x", "DES", "-X", PrivPassword};
}

} // namespace benchuser
