#include "gui/CounterTrack.h"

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

void CounterTrack::Reset(int length) {
    Length = length > 0 ? static_cast<std::size_t>(length) : 0;
    Current.reset();
    Delta.reset();
    Peak = 0;
    PeakTime.clear();
    History.assign(Length, CounterSample{});
}

bool CounterTrack::Take(std::optional<uint32_t> value, const std::string& time) {
    const std::optional<uint32_t> previous = std::exchange(Current, value);
    Delta.reset();
    if (!previous || !value)
        return false;
    // Unsigned arithmetic is modulo 2^32: a wrap between polls comes out right.
    const uint32_t delta = *value - *previous;
    Delta = delta;
    if (Length > 0) {
        while (History.size() >= Length)
            History.pop_front();
        History.push_back({delta, time});
    }
    if (delta <= Peak)
        return false;
    Peak = delta;
    PeakTime = time;
    return true;
}
