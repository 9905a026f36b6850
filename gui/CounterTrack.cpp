#include "gui/CounterTrack.h"

#include <utility>

void CounterTrack::Reset(int length) {
    Length = length > 0 ? static_cast<std::size_t>(length) : 0;
    Current = Delta = Peak = 0;
    PeakTime.clear();
    Started = false;
    History.assign(Length, CounterSample{});
}

bool CounterTrack::Take(uint32_t value, const std::string& time) {
    const uint32_t previous = Current;
    Current = value;
    if (!std::exchange(Started, true))
        return false;
    // Unsigned arithmetic is modulo 2^32: a wrap between polls comes out right.
    Delta = value - previous;
    if (Length > 0) {
        while (History.size() >= Length)
            History.pop_front();
        History.push_back({Delta, time});
    }
    if (Delta <= Peak)
        return false;
    Peak = Delta;
    PeakTime = time;
    return true;
}
