#include "VlanAgent.h"

#include <cstdio>

namespace vlantest {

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
    return agent.SetTexts(prefix, [](const guitest::LoggedBinding& binding) {
        return binding.Hex.empty() ? binding.Value : binding.Hex;
    });
}

} // namespace vlantest
