#include "gui/CounterTrack.h"

#include <algorithm>
#include <utility>

std::optional<uint32_t> CounterValue(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // Unsigned arithmetic is modulo 2^32: the digits of a longer value
    // leave its low 32 bits.
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value;
}

namespace {

// The whole poll periods nearest to the time from one moment to the next, at
// least one. Unsigned subtraction: a wrap of the clock comes out right.
uint64_t PeriodsBetween(uint32_t fromMs, const PollMoment& to) {
    if (to.PeriodMs == 0)
        return 1;
    const uint64_t elapsed = static_cast<uint32_t>(to.AtMs - fromMs);
    return std::max<uint64_t>(1, (elapsed + to.PeriodMs / 2) / to.PeriodMs);
}

} // namespace

void CounterTrack::Reset(int length) {
    Length = length > 0 ? static_cast<std::size_t>(length) : 0;
    Current.reset();
    Delta.reset();
    Rate.reset();
    Peak = 0;
    PeakTime.clear();
    History.assign(Length, CounterSample{});
}

bool CounterTrack::Take(std::optional<uint32_t> value, const PollMoment& moment) {
    const std::optional<uint32_t> previous = std::exchange(Current, value);
    const uint32_t previousAt = std::exchange(CurrentAt, moment.AtMs);
    Delta.reset();
    Rate.reset();
    if (!previous || !value)
        return false;
    // Unsigned arithmetic is modulo 2^32: a wrap between polls comes out right.
    const uint32_t delta = *value - *previous;
    Delta = delta;
    const uint64_t periods = PeriodsBetween(previousAt, moment);
    const uint64_t seconds = periods * moment.PeriodMs / 1000;
    Rate = seconds > 0 ? static_cast<uint32_t>(delta / seconds) : delta;
    if (periods > 1)
        return false;
    if (Length > 0) {
        while (History.size() >= Length)
            History.pop_front();
        History.push_back({delta, moment.Time});
    }
    if (delta <= Peak)
        return false;
    Peak = delta;
    PeakTime = moment.Time;
    return true;
}
