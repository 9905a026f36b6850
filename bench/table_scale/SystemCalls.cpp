#include "bench/table_scale/SystemCalls.h"

#include <dirent.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr const char* TracingFolder = "/sys/kernel/tracing/events/";

// The tracepoint's number, or -1 when it cannot be read.
long TracepointId(const std::string& event) {
    std::ifstream file(std::string(TracingFolder) + event + "/id");
    long id = -1;
    return file >> id ? id : -1;
}

int OpenCounter(long id, pid_t thread) {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_TRACEPOINT;
    attr.config = static_cast<uint64_t>(id);
    attr.disabled = 1;
    attr.inherit = 1;
    attr.inherit_thread = 1; // not the agents and peers this process starts
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, thread, -1, -1, 0));
}

std::vector<pid_t> Threads() {
    std::vector<pid_t> threads;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.')
                threads.push_back(static_cast<pid_t>(std::atoi(entry->d_name)));
        closedir(tasks);
    }
    return threads;
}

} // namespace

SystemCalls::SystemCalls() {
    std::vector<long> ids{TracepointId("raw_syscalls/sys_enter")};
    for (const char* name : Named)
        ids.push_back(TracepointId(std::string("syscalls/sys_enter_") + name));
    const std::vector<pid_t> threads = Threads();
    for (long id : ids)
        for (pid_t thread : threads) {
            const int fd = id < 0 ? -1 : OpenCounter(id, thread);
            if (fd < 0) {
                for (int open : events_)
                    close(open);
                events_.clear();
                return;
            }
            events_.push_back(fd);
        }
    threads_ = threads.size();
}

SystemCalls::~SystemCalls() {
    for (int fd : events_)
        close(fd);
}

void SystemCalls::Start() {
    for (int fd : events_) {
        ioctl(fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
    }
}

SystemCalls::Counts SystemCalls::Stop() {
    Counts counts;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        ioctl(events_[i], PERF_EVENT_IOC_DISABLE, 0);
        uint64_t value = 0;
        if (read(events_[i], &value, sizeof value) != sizeof value)
            value = 0;
        const std::size_t kind = i / threads_;
        (kind == 0 ? counts.total : counts.named[kind - 1]) += value;
    }
    return counts;
}
