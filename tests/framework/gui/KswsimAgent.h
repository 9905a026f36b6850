#pragma once
// A kswsim agent for the framework's tests: started on a free port with a
// data file written by the test, read back through its request log.
#include <cstdint>
#include <string>
#include <vector>

#include "support/TestProcess.h"

namespace fwtest {

class KswsimAgent {
public:
    // Starts kswsim with the data text and further arguments (users,
    // faults); the test fails when it does not come up.
    explicit KswsimAgent(const std::string& data, const std::vector<std::string>& arguments = {});
    uint16_t Port() const { return port; }
    bool Running() const { return port != 0; }

    // The request log, one JSON object per line.
    std::vector<std::string> Log() const;
    // Logged requests of a kind ("get", "get-next", "set").
    int Count(const std::string& pdu) const;
    // The binding OIDs of every logged request of a kind, in order.
    std::vector<std::vector<std::string>> Oids(const std::string& pdu) const;

private:
    testsupport::TempDir dir;
    testsupport::TestProcess process;
    uint16_t port = 0;
};

// Opens the global session once per test program (boot counter in a
// temporary folder) and points the default DeviceSettings at the agent.
void UseAgent(uint16_t port, uint8_t version);

// A user argument for kswsim: NAME:AUTH:AUTHPASS:PRIV:PRIVPASS.
std::string UserArgument(const std::string& name, const std::string& auth, const std::string& authPassword,
                         const std::string& priv, const std::string& privPassword);

} // namespace fwtest
