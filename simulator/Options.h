#pragma once
// The command line of kswsim.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kswsim {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string address = "127.0.0.1";
    uint16_t port = 0; // 0: any free port
    std::vector<std::string> dataFiles;
    std::string readCommunity = "quiver"; // the module's default device settings
    std::string writeCommunity = "lantern";
    std::vector<std::string> users;
    std::string engineId; // bytes; empty: the default
    std::string logPath;
    std::vector<std::string> faults;
    std::string controlPath; // faults and commands read again at each SIGRTMIN+2; empty: none
    bool help = false;
};

// Throws UsageError for an unknown option or a bad value.
Options parseOptions(const std::vector<std::string>& args);
std::string usageText();

} // namespace kswsim
