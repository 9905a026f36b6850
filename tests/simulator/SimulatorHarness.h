#pragma once
// What the simulator's tests share: a kswsim started on a free port, the
// output of a command run to its end, and a bare UDP peer.

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TestProcess.h"

namespace simtest {

// A kswsim child process with the given arguments; `port` is 0 when it
// did not come up.
class Kswsim {
public:
    explicit Kswsim(std::vector<std::string> args = {});
    int port() const { return port_; }
    std::string target() const { return "127.0.0.1:" + std::to_string(port_); }
    bool signal(int number) const { return process_.signal(number); }
    // Sends `signal`, then stops the agent as the harness does (SIGTERM,
    // then SIGKILL); an agent that did not handle `signal` has died of it
    // by then. The exit status as waitpid reports it.
    int stop(int signal = SIGTERM);

private:
    testsupport::TestProcess process_;
    int port_ = 0;
};

// Runs argv (standard error folded into the output), stopped after
// RunLimitSeconds: a walk of the whole data under the sanitizers on a loaded
// machine takes more than half a minute. A run that was stopped says so at
// the end of its output. The exit status goes to `status` when given.
constexpr int RunLimitSeconds = 300;
std::string run(const std::vector<std::string>& argv, int* status = nullptr);

// The file of a fixture under tests/simulator/data, or a shipped data file.
std::string fixture(const std::string& name);
std::string shippedData(const std::string& name);

// Writes a data file of five strings of 700 bytes, 1.3.6.1.4.1.64223.99.5.1.0
// to .5.0, into `dir` and returns its path: any three of them in one reply
// pass 2048 bytes, two fit.
std::string writeLargeValues(const testsupport::TempDir& dir);

// Lines of `text`.
std::vector<std::string> lines(const std::string& text);

// A UDP socket on 127.0.0.1 that sends datagrams and collects replies.
class UdpPeer {
public:
    UdpPeer();
    ~UdpPeer();
    void send(int port, const std::vector<uint8_t>& datagram);
    // Datagrams as they arrive, up to the first one that `last` accepts, or
    // those that came by the limit when none did.
    std::vector<std::vector<uint8_t>> receiveUntil(const std::function<bool(const std::vector<uint8_t>&)>& last,
                                                   std::chrono::milliseconds limit);

private:
    int socket_ = -1;
};

} // namespace simtest
