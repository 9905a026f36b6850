#include "VlanAgent.h"

#include <cstdio>

namespace vlantest {

std::string SwitchData(const std::string& extra) {
    return "include " + testsupport::sourceDir() + "/simulator/data/ksw7430-28du.data\n" + extra;
}

std::string Hex(const std::string& text) {
    std::string hex;
    for (unsigned char c : text) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", c);
        hex += digits;
    }
    return hex;
}

std::string Ports(std::initializer_list<int> ports) {
    std::string octets(96, '\0');
    for (int port : ports)
        octets[static_cast<std::size_t>(port - 1) / 8] |= static_cast<char>(0x80 >> ((port - 1) % 8));
    return Hex(octets);
}

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix) {
    std::vector<std::string> sets;
    for (const auto& request : agent.Requests("set")) {
        std::string line;
        for (const guitest::LoggedBinding& binding : request) {
            const std::string oid =
                binding.Oid.rfind(prefix, 0) == 0 ? binding.Oid.substr(prefix.size()) : binding.Oid;
            line += (line.empty() ? "" : " ") + oid + "=" + (binding.Hex.empty() ? binding.Value : binding.Hex);
        }
        sets.push_back(line);
    }
    return sets;
}

} // namespace vlantest
