#include "support/TestProcess.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

extern char** environ;

namespace testsupport {

namespace {

// Runs the program in a child that dies with the test (a test that crashes
// must not leave an agent behind that holds the test runner's output open),
// its output to outFd and its errors to errorFd (when given), the errno of
// a failed exec to execErrorFd. vfork: the child borrows the test's memory
// until it execs, where a fork would copy the page tables of a large test
// (far larger under the sanitizers) and make the test fault on every page
// it then writes; the child therefore only makes system calls. Kept out of
// line, so that no variable of the caller lives across the vfork.
[[gnu::noinline]] pid_t startChild(char* const* args, char* const* env, int outFd, int errorFd, int execErrorFd) {
    const pid_t parent = getpid();
    const pid_t pid = vfork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        dup2(outFd, STDOUT_FILENO);
        if (errorFd >= 0)
            dup2(errorFd, STDERR_FILENO);
        execvpe(args[0], args, env);
        const int error = errno;
        (void)!write(execErrorFd, &error, sizeof error);
        _exit(127);
    }
    return pid;
}

constexpr int FirstUnprivileged = 1024;
constexpr int LastPort = 65535;

// Binds a UDP socket on 127.0.0.1 to the port (0: one the system picks) and
// closes it again: the port it had, or 0 where the port was taken.
int boundUdpPort(int port) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t len = sizeof addr;
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    close(fd);
    return bound ? ntohs(addr.sin_port) : 0;
}

std::mt19937& randomEngine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

} // namespace

TestProcess::~TestProcess() { stop(); }

bool TestProcess::start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                        const std::string& errorFile) {
    if (argv.empty() || running())
        return false;
    int errorFd = -1;
    if (!errorFile.empty()) {
        errorFd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (errorFd < 0)
            return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        if (errorFd >= 0)
            close(errorFd);
        return false;
    }

    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The extra variables take the place of ours of the same name.
    std::vector<std::string> envStrings = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& extra) {
                return std::string_view(extra).substr(0, extra.find('=') + 1) == name;
            }))
            envStrings.emplace_back(entry);
    }
    std::vector<char*> env;
    for (auto& e : envStrings)
        env.push_back(e.data());
    env.push_back(nullptr);

    // A second close-on-exec pipe carries the errno of a failed exec back.
    int execFds[2];
    if (pipe2(execFds, O_CLOEXEC) != 0) {
        close(fds[0]);
        close(fds[1]);
        if (errorFd >= 0)
            close(errorFd);
        return false;
    }
    const pid_t pid = startChild(args.data(), env.data(), fds[1], errorFd, execFds[1]);
    close(fds[1]);
    close(execFds[1]);
    if (errorFd >= 0)
        close(errorFd);
    int execError = 0;
    const bool execFailed = pid > 0 && read(execFds[0], &execError, sizeof execError) == sizeof execError;
    close(execFds[0]);
    if (pid < 0 || execFailed) {
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        close(fds[0]);
        return false;
    }
    pid_ = pid;
    outFd_ = fds[0];
    return true;
}

std::optional<std::string> TestProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        if (outFd_ < 0)
            return std::nullopt;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p{outFd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        ssize_t n = read(outFd_, chunk, sizeof chunk);
        if (n <= 0) {
            close(outFd_);
            outFd_ = -1;
            if (buffer_.empty())
                return std::nullopt;
            buffer_ += '\n';
            continue;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

std::optional<std::string> TestProcess::waitForLine(const std::string& needle, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        auto line = readLine(left);
        if (!line)
            return std::nullopt;
        if (line->find(needle) != std::string::npos)
            return line;
    }
}

bool TestProcess::signal(int number) const { return pid_ > 0 && kill(pid_, number) == 0; }

int TestProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0)
        return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + grace;
    pid_t done = 0;
    while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    if (done == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    if (outFd_ >= 0)
        close(outFd_);
    outFd_ = -1;
    return status;
}

int startKswsim(TestProcess& agent, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{binDir() + "/kswsim"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    if (!agent.start(argv))
        return 0;
    const auto line = agent.waitForLine("listening on", std::chrono::seconds(60));
    return line ? std::stoi(line->substr(line->rfind(':') + 1)) : 0;
}

int freeUdpPort() {
    const int port = boundUdpPort(0);
    if (port == 0)
        throw std::runtime_error("bind");
    return port;
}

std::pair<int, int> systemPortRange() {
    int low = 32768, high = 60999;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low >> high;
    return {low, high};
}

int keptUdpPort() {
    const auto [low, high] = systemPortRange();
    // The wider of the stretches below and above the system's range, from
    // a place of chance in it, so that tests side by side rarely meet.
    const int below = low - FirstUnprivileged;
    const int above = LastPort - high;
    const int first = below >= above ? FirstUnprivileged : high + 1;
    const int count = std::max(below, above);
    const int start = count > 0 ? std::uniform_int_distribution<int>(0, count - 1)(randomEngine()) : 0;
    for (int i = 0; i < count; ++i)
        if (const int port = boundUdpPort(first + (start + i) % count))
            return port;
    throw std::runtime_error("no UDP port outside the system's range is free");
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ksw-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

static std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::string binDir() { return envOr("KSW_BIN_DIR", "."); }
std::string sourceDir() { return envOr("KSW_SOURCE_DIR", "."); }

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace testsupport
