// A counter followed from poll to poll: increases across a wrap, the peak
// and its time, the history kept to its length, and a poll without a value
// making no increase, no peak and no sample.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/CounterTrack.h"

namespace counter_track_test {

namespace {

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
        track.Take(value, "t" + std::to_string(poll++));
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
    track.Take(1700, "t0");
    track.Take(1744, "t1");
    ASSERT_EQ(track.Delta, 44u);
    EXPECT_FALSE(track.Take(std::nullopt, "t2"));
    EXPECT_EQ(track.Current, std::nullopt);
    EXPECT_EQ(track.Delta, std::nullopt);
    EXPECT_EQ(track.Peak, 44u);
    EXPECT_EQ(track.PeakTime, "t1");
    ASSERT_EQ(track.History.size(), 3u);
    EXPECT_EQ(track.History.back().Time, "t1");
    EXPECT_FALSE(track.Take(1750, "t3"));
    EXPECT_EQ(track.Current, 1750u);
    EXPECT_EQ(track.Delta, std::nullopt) << "no increase from a poll without a value";
    EXPECT_EQ(track.History.back().Time, "t1");
    EXPECT_FALSE(track.Take(1760, "t4"));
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
    for (uint32_t value : {10u, 11u, 13u, 16u})
        track.Take(value, std::to_string(value));
    ASSERT_EQ(track.History.size(), 2u);
    EXPECT_EQ(track.History[0].Delta, 2u);
    EXPECT_EQ(track.History[1].Delta, 3u);
    EXPECT_EQ(track.History[1].Time, "16");
    track.Reset(0);
    track.Take(1, "a");
    track.Take(2, "b");
    EXPECT_TRUE(track.History.empty());
    EXPECT_EQ(track.Delta, 1u);
}

} // namespace

} // namespace counter_track_test
