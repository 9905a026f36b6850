#pragma once
// The system calls of this process, all its threads, counted by the
// kernel's tracepoints (a perf event per thread and call, threads started
// later included, processes started not): the total and the few calls a reply's way takes. Needs
// the right to read tracepoints (root, or perf_event_paranoid -1); without
// it nothing is counted and Available() says so.

#include <array>
#include <cstdint>
#include <vector>

class SystemCalls {
public:
    // The calls counted apart, in the order of Counts::named.
    static constexpr std::array<const char*, 7> Named{"sendto", "recvfrom", "poll", "ppoll", "write", "read", "futex"};

    struct Counts {
        uint64_t total = 0;
        std::array<uint64_t, Named.size()> named{};
    };

    SystemCalls();
    ~SystemCalls();
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;

    bool Available() const { return !events_.empty(); }
    // Counts from zero from now on.
    void Start();
    // What was counted since Start.
    Counts Stop();

private:
    // One counter per thread for the total, then one per thread for each
    // named call.
    std::vector<int> events_;
    std::size_t threads_ = 0;
};
