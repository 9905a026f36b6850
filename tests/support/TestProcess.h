#pragma once
// A child process for tests: started with an argument vector (no shell),
// its standard output read line by line with a deadline, stopped with
// SIGTERM (then SIGKILL) when the object goes away.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class TestProcess {
public:
    TestProcess() = default;
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;
    ~TestProcess();

    // Starts argv[0] (looked up on PATH when it has no slash). Returns false
    // when the program could not be started. The child has our environment
    // with `extraEnv`'s "NAME=value" entries in place of ours of the same
    // name. With `errorFile` the child's
    // standard error is appended to that file instead of going to ours.
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
               const std::string& errorFile = {});

    // Next line of the child's standard output, without its newline, or
    // nothing when the deadline passes or the child closed its output.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    // Reads lines until one contains `needle`; returns that line.
    std::optional<std::string> waitForLine(const std::string& needle, std::chrono::milliseconds timeout);

    // Sends SIGTERM, waits up to `grace`, then SIGKILL. Returns the exit
    // status as waitpid reports it, or -1 when no child runs.
    int stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

    // Sends the signal to the running child (SIGRTMIN+1, SIGRTMIN: kswsim's
    // mute and hold); false when no child runs.
    bool signal(int number) const;

    bool running() const { return pid_ > 0; }
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    int outFd_ = -1;
    std::string buffer_;
};

// Starts the tests' kswsim with the arguments that follow its name and
// waits until it says where it listens: its port, or 0 where it did not
// start or did not say so.
int startKswsim(TestProcess& agent, const std::vector<std::string>& arguments);

// A UDP port on 127.0.0.1 that was free a moment ago.
int freeUdpPort();

// The ports the system hands out to sockets bound to port 0 (its ephemeral
// range), first and last.
std::pair<int, int> systemPortRange();

// A UDP port on 127.0.0.1 that was free a moment ago, outside the system's
// range: no socket takes it unless told to, so that an agent stopped there
// can start there again (a port of the range may be taken in between by any
// socket bound to port 0).
int keptUdpPort();

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Folder of the build's programs (kswsim, ksw7430) and of the sources.
std::string binDir();
std::string sourceDir();

// Writes `text` to `path`, replacing it.
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

} // namespace testsupport
