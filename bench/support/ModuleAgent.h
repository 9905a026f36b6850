#pragma once
// The set-up the page benchmarks share: kswsim started from the benchmark's
// own folder and the module's command line pointed at it.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "support/TestProcess.h"

// Starts kswsim serving `data` (with `more` arguments of its own, such as
// more data files or users), makes `folder` the working folder (the module
// keeps its SNMPv3 boot counter there) and gives the module the agent's
// address and port. Returns the agent's port, or 0, with the reason
// printed, when the agent does not come up.
inline int StartAgentForTheModule(testsupport::TestProcess& agent, const std::string& data,
                                  const testsupport::TempDir& folder, const std::vector<std::string>& more = {}) {
    const std::string kswsim = std::filesystem::canonical("/proc/self/exe").parent_path() / "kswsim";
    std::vector<std::string> args{kswsim, "--port", "0", "--data", data};
    args.insert(args.end(), more.begin(), more.end());
    // The agent's own log lines (refused datagrams) stay out of the results.
    if (!agent.start(args, {}, folder.file("kswsim.err"))) {
        std::fprintf(stderr, "kswsim could not be started\n");
        return 0;
    }
    const auto line = agent.waitForLine("listening on", std::chrono::seconds(30));
    if (!line) {
        std::fprintf(stderr, "kswsim did not say where it listens\n");
        return 0;
    }
    std::filesystem::current_path(folder.path());
    const std::string port = line->substr(line->rfind(':') + 1);
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + port, "/v1"});
    return std::stoi(port);
}
