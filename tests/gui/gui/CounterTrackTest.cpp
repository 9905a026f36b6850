// A counter followed from poll to poll: increases across a wrap, the peak
// and its time, the history kept to its length, a poll without a value
// making no increase, no peak and no sample, and the rate taken over the
// time that passed since the value before.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/CounterTrack.h"

namespace counter_track_test {

namespace {

constexpr unsigned Second = 1000;

// The moment of poll n, one second apart, named "tn".
PollMoment Poll(int n, unsigned period = Second) {
    return {static_cast<uint32_t>(n) * Second, period, "t" + std::to_string(n)};
}

struct Case {
    const char* name;
    std::vector<uint32_t> values;
    std::optional<uint32_t> delta;
    uint32_t peak;
    const char* peakTime;
};

class CounterTrackDeltas : public ::testing::TestWithParam<Case> {};

TEST_P(CounterTrackDeltas, FollowThePolls) {
    CounterTrack track;
    track.Reset(3);
    int poll = 0;
    for (uint32_t value : GetParam().values)
        track.Take(value, Poll(poll++));
    EXPECT_EQ(track.Delta, GetParam().delta);
    EXPECT_EQ(track.Peak, GetParam().peak);
    EXPECT_EQ(track.PeakTime, GetParam().peakTime);
}

INSTANTIATE_TEST_SUITE_P(Polls, CounterTrackDeltas,
                         ::testing::Values(Case{"FirstPollOnlyStarts", {500}, std::nullopt, 0, ""},
                                           Case{"WrapGivesTheTrueIncrease", {4294967290u, 5}, 11, 11, "t1"},
                                           Case{"AnEqualDeltaKeepsThePeakTime", {0, 12, 24, 30}, 6, 12, "t1"},
                                           Case{"ALargerDeltaMovesIt", {0, 12, 40}, 28, 28, "t2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch gave no value in the third poll: no value, no increase, no
// sample, the peak left; the fourth only starts again, the fifth increases.
TEST(CounterTrack, APollWithoutAValueMakesNoIncrease) {
    CounterTrack track;
    track.Reset(3);
    track.Take(1700, Poll(0));
    track.Take(1744, Poll(1));
    ASSERT_EQ(track.Delta, 44u);
    EXPECT_FALSE(track.Take(std::nullopt, Poll(2)));
    EXPECT_EQ(track.Current, std::nullopt);
    EXPECT_EQ(track.Delta, std::nullopt);
    EXPECT_EQ(track.Peak, 44u);
    EXPECT_EQ(track.PeakTime, "t1");
    ASSERT_EQ(track.History.size(), 3u);
    EXPECT_EQ(track.History.back().Time, "t1");
    EXPECT_FALSE(track.Take(1750, Poll(3)));
    EXPECT_EQ(track.Current, 1750u);
    EXPECT_EQ(track.Delta, std::nullopt) << "no increase from a poll without a value";
    EXPECT_EQ(track.History.back().Time, "t1");
    EXPECT_FALSE(track.Take(1760, Poll(4)));
    EXPECT_EQ(track.Delta, 10u);
    EXPECT_EQ(track.History.back().Delta, 10u);
    EXPECT_EQ(track.Peak, 44u);
}

TEST(CounterTrack, OnlyNumbersAreCounterValues) {
    EXPECT_EQ(CounterValue("1744"), 1744u);
    EXPECT_EQ(CounterValue("0"), 0u);
    EXPECT_EQ(CounterValue("4294967301"), 5u) << "kept to its low 32 bits";
    EXPECT_EQ(CounterValue("18446744073709551615"), 4294967295u);
    for (const char* text : {"", "(NULL)", "(NOTDONE)", "-1", "12a", " 12"})
        EXPECT_EQ(CounterValue(text), std::nullopt) << text;
}

TEST(CounterTrack, KeepsTheLastSamplesOfItsLength) {
    CounterTrack track;
    track.Reset(2);
    ASSERT_EQ(track.History.size(), 2u);
    EXPECT_EQ(track.History.front().Delta, 0u);
    int poll = 0;
    for (uint32_t value : {10u, 11u, 13u, 16u})
        track.Take(value, Poll(poll++));
    ASSERT_EQ(track.History.size(), 2u);
    EXPECT_EQ(track.History[0].Delta, 2u);
    EXPECT_EQ(track.History[1].Delta, 3u);
    EXPECT_EQ(track.History[1].Time, "t3");
    track.Reset(0);
    track.Take(1, Poll(0));
    track.Take(2, Poll(1));
    EXPECT_TRUE(track.History.empty());
    EXPECT_EQ(track.Delta, 1u);
}

// The rate is the increase per second of the time since the value before,
// counted in whole poll periods: a timer a little early or late changes
// nothing, a refused or paused poll in between is time that passed.
struct RateCase {
    const char* name;
    unsigned period;
    uint32_t fromMs;
    uint32_t toMs;
    uint32_t increase;
    uint32_t rate;
    // One poll period passed: the increase is a sample and may be the peak.
    bool onePeriod;
};

class CounterTrackRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(CounterTrackRates, AreOverTheTimeThatPassed) {
    const RateCase& c = GetParam();
    CounterTrack track;
    track.Reset(3);
    track.Take(1000, {c.fromMs, c.period, "before"});
    EXPECT_EQ(track.Take(1000 + c.increase, {c.toMs, c.period, "after"}), c.onePeriod && c.increase > 0);
    EXPECT_EQ(track.Delta, c.increase);
    EXPECT_EQ(track.Rate, c.rate);
    EXPECT_EQ(track.Peak, c.onePeriod ? c.increase : 0u);
    EXPECT_EQ(track.History.back().Time, c.onePeriod ? "after" : "");
}

INSTANTIATE_TEST_SUITE_P(Periods, CounterTrackRates,
                         ::testing::Values(RateCase{"OneSecond", 1000, 5000, 6000, 11, 11, true},
                                           RateCase{"FiveSecondsTruncated", 5000, 5000, 10000, 12, 2, true},
                                           RateCase{"ATimerALittleLate", 1000, 5000, 6400, 11, 11, true},
                                           RateCase{"ATimerALittleEarly", 10000, 5000, 14600, 30, 3, true},
                                           RateCase{"ARefusedPollBetween", 1000, 5000, 7000, 22, 11, false},
                                           RateCase{"PausedFiveSeconds", 1000, 5000, 11000, 66, 11, false},
                                           RateCase{"TwoPeriodsOfFive", 5000, 5000, 15000, 30, 3, false},
                                           RateCase{"TheClockWrapped", 1000, 4294966796u, 500, 11, 11, true},
                                           RateCase{"NoPeriod", 0, 5000, 9000, 7, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// After an increase over more than one period the next poll of one period
// is a sample and a peak again.
TEST(CounterTrack, APollOfOnePeriodAfterAGapIsASampleAgain) {
    CounterTrack track;
    track.Reset(3);
    track.Take(100, Poll(0));
    track.Take(111, Poll(1));
    EXPECT_FALSE(track.Take(133, Poll(3)));
    EXPECT_EQ(track.Peak, 11u);
    EXPECT_EQ(track.History.back().Time, "t1");
    EXPECT_TRUE(track.Take(145, Poll(4)));
    EXPECT_EQ(track.Rate, 12u);
    EXPECT_EQ(track.Peak, 12u);
    EXPECT_EQ(track.History.back().Time, "t4");
}

} // namespace

} // namespace counter_track_test
