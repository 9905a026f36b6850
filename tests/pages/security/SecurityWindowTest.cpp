#include "SecurityWindowTest.h"

namespace securitytest {

namespace {

// The ports of a port list's hex digits, "-" for none.
std::string Ports(const std::string& hex) {
    std::string ports;
    for (std::size_t digit = 0; digit < hex.size(); ++digit) {
        const int value = std::stoi(hex.substr(digit, 1), nullptr, 16);
        for (int bit = 0; bit < 4; ++bit)
            if (value & (8 >> bit))
                ports += (ports.empty() ? "" : ",") + std::to_string(digit * 4 + bit + 1);
    }
    return ports.empty() ? "-" : ports;
}

} // namespace

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& entry) {
    std::vector<std::string> sets;
    for (const auto& request : agent.Requests("set")) {
        std::string line;
        for (const guitest::LoggedBinding& binding : request)
            line += (line.empty() ? "" : " ") + binding.Oid.substr(entry.size() + 1) + "=" +
                    (binding.Hex.size() == 192 ? Ports(binding.Hex) : guitest::ReadableValue(binding));
        sets.push_back(line);
    }
    return sets;
}

} // namespace securitytest
