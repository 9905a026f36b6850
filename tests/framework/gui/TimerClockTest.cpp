// The shared timer clock: one clock per interval and kind while it is
// held, listeners called in the order they joined, and a timer that runs
// only while someone has joined.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/MxTimerClock.h"
#include "vcl/Testing.h"

namespace timer_clock_test {

namespace {

TEST(TimerClock, IsSharedByIntervalAndKindWhileHeld) {
    const auto clock = MxTimerClock::Of(5000, true);
    EXPECT_EQ(MxTimerClock::Of(5000, true), clock);
    EXPECT_NE(MxTimerClock::Of(3000, true), clock);
    EXPECT_NE(MxTimerClock::Of(5000, false), clock);
    EXPECT_EQ(clock->Interval(), 5000u);
    EXPECT_TRUE(clock->Coarse());
    const std::weak_ptr<MxTimerClock> released = MxTimerClock::Of(700, false);
    EXPECT_TRUE(released.expired()) << "nobody held it";
}

TEST(TimerClock, RunsWhileSomeoneHasJoinedAndCallsThemInTurn) {
    const auto clock = MxTimerClock::Of(60, false);
    EXPECT_FALSE(clock->Running());
    std::string calls;
    const int first = 0, second = 0, third = 0;
    clock->Join(&first, [&] { calls += '1'; });
    EXPECT_TRUE(clock->Running());
    clock->Join(&second, [&] {
        calls += '2';
        // Leaving during a tick: the third is not called at this one.
        clock->Leave(&third);
    });
    clock->Join(&third, [&] { calls += '3'; });
    clock->Tick();
    EXPECT_EQ(calls, "12");
    clock->Join(&first, [&] { calls += 'a'; });
    clock->Join(&third, [&] { calls += '3'; });
    clock->Tick();
    EXPECT_EQ(calls, "12a2") << "joining again replaces the listener and keeps the place";
    EXPECT_TRUE(clock->Joined(&first));
    clock->Leave(&first);
    clock->Leave(&second);
    EXPECT_FALSE(clock->Joined(&first));
    EXPECT_FALSE(clock->Running());
}

TEST(TimerClock, ItsTimerTicksTheListeners) {
    const auto clock = MxTimerClock::Of(20, false);
    int ticks = 0;
    clock->Join(&ticks, [&] { ++ticks; });
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return ticks >= 2; }, vcl::testing::ReplyLimitMs));
    clock->Leave(&ticks);
}

} // namespace

} // namespace timer_clock_test
