#pragma once
#include <cstdint>
#include <deque>
#include <string>

// One poll's increase of a counter and the time it was taken.
struct CounterSample {
    uint32_t Delta = 0;
    std::string Time;
};

// A 32-bit counter followed from poll to poll: its value, the increase
// since the previous poll (a counter that wrapped gives its true increase),
// the largest increase with its time, and the recent increases.
class CounterTrack {
public:
    // Forgets everything; the history holds length zero samples.
    void Reset(int length);
    // Takes the value of a poll. The first poll after a reset only gives
    // the starting value: nothing else changes. True when the increase is
    // a new peak.
    bool Take(uint32_t value, const std::string& time);

    uint32_t Current = 0;
    uint32_t Delta = 0;
    uint32_t Peak = 0;
    std::string PeakTime;
    std::deque<CounterSample> History;

private:
    std::size_t Length = 0;
    bool Started = false;
};
