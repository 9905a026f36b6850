#pragma once
#include <cstdint>
#include <functional>

// The clock the counter windows time their polls by, in milliseconds on a
// monotonic clock: a rate is the increase over the time from one poll to
// the next. The platform's ticks, unless a test drives a clock of its own,
// so that the time between its polls is what the test says, not how long
// the machine took.
uint32_t PollClockMs();
// The clock from now on; none: the platform's ticks again.
void SetPollClock(std::function<uint32_t()> clock);
