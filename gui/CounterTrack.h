#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// One poll's increase of a counter and the time it was taken.
struct CounterSample {
    uint32_t Delta = 0;
    std::string Time;
};

// A counter's value text kept to its low 32 bits, as a 32-bit counter of the
// switch is; none for a text that is no number: a value the switch did not
// give ("(NULL)", an empty cell) is never taken as 0.
std::optional<uint32_t> CounterValue(std::string_view text);

// A 32-bit counter followed from poll to poll: its value, the increase
// since the previous poll (a counter that wrapped gives its true increase),
// the largest increase with its time, and the recent increases.
class CounterTrack {
public:
    // Forgets everything; the history holds length zero samples.
    void Reset(int length);
    // Takes the value of a poll, or none where the switch gave none. The
    // first value after a reset, or after a poll without one, only gives
    // the starting value. A poll without a value has no value, no increase
    // and no sample, and leaves the peak: a value missing from one poll
    // never makes an increase of the difference to nothing. True when the
    // increase is a new peak.
    bool Take(std::optional<uint32_t> value, const std::string& time);

    std::optional<uint32_t> Current;
    std::optional<uint32_t> Delta;
    uint32_t Peak = 0;
    std::string PeakTime;
    std::deque<CounterSample> History;

private:
    std::size_t Length = 0;
};
