#pragma once
#include <atomic>
#include <cstdint>

#include "gui/PollClock.h"

namespace guitest {

// The counter windows' poll clock while it lives: it stands still until the
// test moves it on, as the polls it makes say how much time passed between
// them, however long the machine took. It may be moved on while a reply is
// out (from the thread that lets the reply go).
class DrivenPollClock {
public:
    DrivenPollClock() {
        SetPollClock([this] { return Now.load(); });
    }
    ~DrivenPollClock() { SetPollClock(nullptr); }
    DrivenPollClock(const DrivenPollClock&) = delete;
    DrivenPollClock& operator=(const DrivenPollClock&) = delete;

    void Advance(uint32_t ms) { Now += ms; }
    uint32_t Ms() const { return Now.load(); }

private:
    std::atomic<uint32_t> Now = 0;
};

} // namespace guitest
