#include "SimulatorHarness.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace simtest {

using namespace std::chrono_literals;

Kswsim::Kswsim(std::vector<std::string> args) {
    args.insert(args.begin(), testsupport::binDir() + "/kswsim");
    if (!process_.start(args))
        return;
    auto line = process_.waitForLine("listening on 127.0.0.1:", std::chrono::seconds(60));
    if (line)
        port_ = std::stoi(line->substr(line->rfind(':') + 1));
}

int Kswsim::stop(int signal) {
    process_.signal(signal);
    return process_.stop();
}

namespace {

// timeout(1)'s exit status for a command it stopped.
constexpr int TimedOut = 124;

std::string quoted(const std::string& arg) {
    std::string text = "'";
    for (char c : arg)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

} // namespace

std::string run(const std::vector<std::string>& argv, int* status) {
    std::string command = "timeout " + std::to_string(RunLimitSeconds);
    for (const auto& arg : argv)
        command += " " + quoted(arg);
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    std::string output;
    char chunk[4096];
    while (size_t n = fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, n);
    int rc = pclose(pipe);
    const int exitStatus = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    if (exitStatus == TimedOut)
        output += "(stopped after " + std::to_string(RunLimitSeconds) + " s)\n";
    if (status)
        *status = exitStatus;
    return output;
}

std::string fixture(const std::string& name) { return testsupport::sourceDir() + "/tests/simulator/data/" + name; }
std::string shippedData(const std::string& name) { return testsupport::sourceDir() + "/simulator/data/" + name; }

std::string writeLargeValues(const testsupport::TempDir& dir) {
    std::string text;
    for (int n = 1; n <= 5; ++n)
        text += "1.3.6.1.4.1.64223.99.5." + std::to_string(n) + ".0 OctetString \"" + std::string(700, 'x') + "\"\n";
    std::string path = dir.file("large.data");
    testsupport::writeFile(path, text);
    return path;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

UdpPeer::UdpPeer() {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local);
}

UdpPeer::~UdpPeer() { ::close(socket_); }

void UdpPeer::send(int port, const std::vector<uint8_t>& datagram) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

std::vector<std::vector<uint8_t>> UdpPeer::receiveUntil(const std::function<bool(const std::vector<uint8_t>&)>& last,
                                                        std::chrono::milliseconds limit) {
    std::vector<std::vector<uint8_t>> datagrams;
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return datagrams;
        pollfd fd{socket_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        std::vector<uint8_t> datagram(70000);
        ssize_t size = ::recv(socket_, datagram.data(), datagram.size(), 0);
        if (size < 0)
            continue;
        datagram.resize(static_cast<size_t>(size));
        datagrams.push_back(std::move(datagram));
        if (last(datagrams.back()))
            return datagrams;
    }
}

} // namespace simtest
