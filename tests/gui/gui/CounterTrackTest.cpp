// A counter followed from poll to poll: increases across a wrap, the peak
// and its time, and the history kept to its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/CounterTrack.h"

namespace counter_track_test {

namespace {

struct Case {
    const char* name;
    std::vector<uint32_t> values;
    uint32_t delta;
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
                         ::testing::Values(Case{"FirstPollOnlyStarts", {500}, 0, 0, ""},
                                           Case{"WrapGivesTheTrueIncrease", {4294967290u, 5}, 11, 11, "t1"},
                                           Case{"AnEqualDeltaKeepsThePeakTime", {0, 12, 24, 30}, 6, 12, "t1"},
                                           Case{"ALargerDeltaMovesIt", {0, 12, 40}, 28, 28, "t2"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
