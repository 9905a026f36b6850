// The user's steps on a window that polls, with the poll clock the
// scenario drives: polls refused by the switch, paused and late.

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <thread>

#include "PollRates.h"
#include "UserScenario.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

// Longer than a window's requests take while the agent answers at once.
constexpr int PollQuietMs = 30000;
// How often the polls meet time between two steps, in percent.
constexpr int PollTimePercent = 12;
// How long a late poll's reply is kept before the clock moves on and it goes.
constexpr std::chrono::milliseconds LatePollReply{150};
// How many periods pass while a poll is paused, or before a late reply.
constexpr unsigned PeriodsAway = 2;

TButton* ButtonOf(TForm& view, std::initializer_list<const char*> captions) {
    TButton* found = nullptr;
    EachControl(view, [&](TControl& control) {
        auto* button = dynamic_cast<TButton*>(&control);
        if (!found && button && button->Showing() && button->Enabled() && WindowOf(*button) == &view)
            for (const char* caption : captions)
                if (button->Caption() == caption || button->Caption() == "&" + std::string(caption))
                    found = button;
    });
    return found;
}

const char* TimeText(UserScenario::PollTime time) {
    switch (time) {
    case UserScenario::PollTime::Refused:
        return "one refused by the switch";
    case UserScenario::PollTime::Paused:
        return "paused for two periods and started again";
    default:
        return "one answered after the clock moved two periods on";
    }
}

} // namespace

unsigned UserScenario::PollPeriod(const TForm& view) {
    unsigned period = 0;
    for (const TTimer* timer : RunningTimers(view))
        period = std::max(period, timer->Interval());
    return period;
}

void UserScenario::TickPolls(TForm& view, unsigned advanceMs) {
    PollClock.Advance(advanceMs);
    for (TTimer* timer : RunningTimers(view))
        if (WindowOpen() && view.ModalResult() == mrNone)
            vcl::testing::tick(timer);
}

bool UserScenario::PollsMeetTimeBetweenSteps(TForm& view) {
    if (&view != Views.front() || RunningTimers(view).empty() ||
        std::uniform_int_distribution<int>(0, 99)(PollStream) >= PollTimePercent)
        return false;
    const PollTime times[] = {PollTime::Refused, PollTime::Paused, PollTime::Late};
    PollsMeetTime(view, times[std::uniform_int_distribution<std::size_t>(0, std::size(times) - 1)(PollStream)]);
    return true;
}

std::optional<bool> UserScenario::PollStep(TForm& view, const AgentMood& mood, const std::string& text,
                                           const std::function<void()>& act) {
    StepOutcome step;
    Begin(step, view, mood, text);
    act();
    Finish(step);
    std::optional<bool> answered;
    for (const LoggedRequest& request : step.requests)
        if (request.pdu != "set" && Rules.IsWindows(request))
            answered = answered.value_or(true) && !request.Refused();
    return answered;
}

void UserScenario::PollsMeetTime(TForm& view, PollTime time) {
    const unsigned period = PollPeriod(view);
    // The moments of the polls that gave values, each with the moments its
    // values may have been taken at (a late reply: as it was sent, or as it came).
    std::vector<std::vector<uint32_t>> valuesAt;
    const auto taken = [&](std::optional<bool> answered, std::vector<uint32_t> at) {
        if (answered == true)
            valuesAt.push_back(std::move(at));
    };
    const auto open = [&] { return WindowOpen() && !Stuck && view.ModalResult() == mrNone; };
    const auto poll = [&](const AgentMood& mood, const std::string& text) {
        const std::optional<bool> answered = PollStep(view, mood, text, [&] { TickPolls(view, period); });
        taken(answered, {PollClock.Ms()});
        return answered;
    };
    if (!poll(AgentMood{}, "waited for a poll") || !open())
        return;
    TButton* pause = ButtonOf(view, {"Pause", "Stop"});
    TButton* start = ButtonOf(view, {"Start"});
    if (time == PollTime::Paused && (!pause || !start))
        time = PollTime::Refused;
    if (time == PollTime::Refused) {
        const RatesShown before = RatesOn(view);
        if (poll({AgentMood::RefusesReads, "genErr"}, "waited for a poll") == false && RatesOn(view) != before)
            Problem("a poll the switch refused changed the counters shown: the last good figures stay");
    } else if (time == PollTime::Paused) {
        const auto press = [&](TButton* button) {
            const std::string text = "pressed " + QuoteText(button->Caption());
            taken(PollStep(view, AgentMood{}, text, [&] { vcl::testing::click(button); }), {PollClock.Ms()});
        };
        press(pause);
        for (unsigned i = 0; i < PeriodsAway && open(); ++i)
            poll(AgentMood{}, "waited for a poll while paused");
        if (!open() || !start->Showing() || !start->Enabled())
            return;
        press(start);
    } else {
        const uint32_t sent = PollClock.Ms() + period;
        std::thread late;
        const std::optional<bool> answered =
            PollStep(view, {AgentMood::Held, ""}, "waited for a poll whose reply came two periods later", [&] {
                late = std::thread([this, period] {
                    std::this_thread::sleep_for(LatePollReply);
                    PollClock.Advance(PeriodsAway * period);
                    Agent.moods->EndHold();
                });
                TickPolls(view, period);
                WaitQuiet(*Views.front(), PollQuietMs);
                late.join();
            });
        taken(answered, {sent, sent + PeriodsAway * period});
    }
    if (!open() || !poll(AgentMood{}, "waited for a poll") || !open())
        return;
    // The rates shown come from the last two polls that gave values.
    std::vector<uint32_t> elapsed;
    if (valuesAt.size() >= 2)
        for (uint32_t from : valuesAt[valuesAt.size() - 2])
            for (uint32_t to : valuesAt.back())
                if (to > from)
                    elapsed.push_back(to - from);
    if (elapsed.empty())
        return;
    for (const std::string& problem : RateProblems(view, elapsed))
        Problem("after polls " + std::string(TimeText(time)) + ", " + problem);
}

} // namespace apptest
