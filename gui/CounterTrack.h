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

// When a poll's value was taken: the moment in milliseconds on a monotonic
// clock, the poll period then, and the time of day shown for it.
struct PollMoment {
    uint32_t AtMs = 0;
    unsigned PeriodMs = 0;
    std::string Time;
};

// A counter's value text kept to its low 32 bits, as a 32-bit counter of the
// switch is; none for a text that is no number: a value the switch did not
// give ("(NULL)", an empty cell) is never taken as 0.
std::optional<uint32_t> CounterValue(std::string_view text);

// A 32-bit counter followed from poll to poll: its value, the increase
// since the value before (a counter that wrapped gives its true increase),
// the rate per second over the time that passed since that value, the
// largest increase of one poll period with its time, and the recent
// increases of one period each.
class CounterTrack {
public:
    // Forgets everything; the history holds length zero samples.
    void Reset(int length);
    // Takes the value of a poll, or none where the switch gave none. The
    // first value after a reset, or after a poll without one, only gives
    // the starting value. A poll without a value has no value, no increase
    // and no sample, and leaves the peak: a value missing from one poll
    // never makes an increase of the difference to nothing. The time that
    // passed is counted in whole poll periods, the nearest to the moments'
    // difference (at least one), so that a timer firing a little early or
    // late changes nothing; an increase over more than one period (a poll
    // refused or paused in between) gives its rate, and is no sample and
    // no peak: it is no one period's increase. True when the increase is a
    // new peak.
    bool Take(std::optional<uint32_t> value, const PollMoment& moment);

    std::optional<uint32_t> Current;
    std::optional<uint32_t> Delta;
    std::optional<uint32_t> Rate;
    uint32_t Peak = 0;
    std::string PeakTime;
    std::deque<CounterSample> History;

private:
    std::size_t Length = 0;
    // The moment of Current.
    uint32_t CurrentAt = 0;
};
