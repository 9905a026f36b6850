#include "gui/PollClock.h"

#include <utility>

#include "platform/Ticks.h"

namespace {

std::function<uint32_t()>& TestClock() {
    static std::function<uint32_t()> clock;
    return clock;
}

} // namespace

uint32_t PollClockMs() { return TestClock() ? TestClock()() : GetTickCount(); }

void SetPollClock(std::function<uint32_t()> clock) { TestClock() = std::move(clock); }
