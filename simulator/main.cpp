// kswsim: a simulated KSW-7430 agent to try the module without hardware.

#include <csignal>
#include <filesystem>
#include <iostream>

#include "simulator/Agent.h"
#include "simulator/ControlFile.h"
#include "simulator/DataFile.h"
#include "simulator/Options.h"
#include "simulator/UdpServer.h"

using namespace kswsim;

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t muted = 0;
volatile std::sig_atomic_t holdSignals = 0;
volatile std::sig_atomic_t controlSignals = 0;

void onStopSignal(int) { stopRequested = 1; }
void onMuteSignal(int) { muted = !muted; }
void onHoldSignal(int) { holdSignals = holdSignals + 1; }
void onControlSignal(int) { controlSignals = controlSignals + 1; }

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    struct sigaction mute {};
    mute.sa_handler = onMuteSignal;
    sigemptyset(&mute.sa_mask);
    sigaction(SIGUSR1, &mute, nullptr);
    sigaction(SIGRTMIN + 1, &mute, nullptr);
    struct sigaction hold {};
    hold.sa_handler = onHoldSignal;
    sigemptyset(&hold.sa_mask);
    sigaction(SIGRTMIN, &hold, nullptr);
    struct sigaction control {};
    control.sa_handler = onControlSignal;
    sigemptyset(&control.sa_mask);
    sigaction(SIGRTMIN + 2, &control, nullptr);
}

// A data file as given, or, when there is no such file and the name is
// bare, the shipped file of that name.
std::string dataPath(const std::string& name) {
    if (std::filesystem::exists(name) || name.find('/') != std::string::npos)
        return name;
    return std::string(KSWSIM_DATA_DIR) + "/" + name;
}

// The engine ID the agent uses unless told otherwise: the enterprise
// number with the text format, then "kswsim".
std::string defaultEngineId() { return std::string("\x80\x00\xFA\xDF\x04kswsim", 11); }

int serve(const Options& options) {
    MibData data;
    std::vector<std::string> files = options.dataFiles;
    if (files.empty())
        files.push_back("ksw7430-28du.data");
    for (const auto& file : files)
        loadDataFile(dataPath(file), data);

    Faults faults;
    for (const auto& spec : data.faults)
        faults.add(spec);
    for (const auto& spec : options.faults)
        faults.add(spec);
    MibStore store(data);
    for (const auto& counter : faults.counters)
        store.advanceOnRead(counter.prefix, counter.step);

    std::vector<UsmUser> users;
    for (const auto& spec : options.users)
        users.push_back(parseUserSpec(spec));
    V3Engine engine(options.engineId.empty() ? defaultEngineId() : options.engineId, 1, std::move(users));

    RequestLog log(options.logPath);
    if (!log.ok())
        throw std::runtime_error("cannot write the log " + options.logPath);
    Agent agent(store, faults, engine, log, {options.readCommunity, options.writeCommunity});
    agent.muteWhile(muted);
    agent.holdBy(holdSignals);
    ControlFile control(options.controlPath, data, store, faults);
    if (!options.controlPath.empty()) {
        control.apply();
        agent.controlBy(controlSignals, [&control] { control.apply(); });
    }
    UdpServer server(options.address, options.port);
    installSignalHandlers();
    std::cout << "listening on " << options.address << ":" << server.port() << std::endl;
    server.run(agent, stopRequested);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << usageText();
            return 0;
        }
        return serve(options);
    } catch (const UsageError& error) {
        std::cerr << "kswsim: " << error.what() << '\n' << usageText();
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kswsim: " << error.what() << '\n';
        return 1;
    }
}
