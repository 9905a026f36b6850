#include "framework/MxTimerClock.h"

#include <algorithm>
#include <map>

#include "vcl/ExtCtrls.h"

std::shared_ptr<MxTimerClock> MxTimerClock::Of(unsigned interval, bool coarse) {
    static std::map<std::pair<unsigned, bool>, std::weak_ptr<MxTimerClock>> clocks;
    std::weak_ptr<MxTimerClock>& held = clocks[{interval, coarse}];
    std::shared_ptr<MxTimerClock> clock = held.lock();
    if (!clock) {
        clock = std::make_shared<MxTimerClock>(interval, coarse);
        held = clock;
    }
    return clock;
}

MxTimerClock::MxTimerClock(unsigned interval, bool coarse) : Timer(std::make_unique<TTimer>(nullptr)) {
    Timer->SetEnabled(false);
    Timer->SetInterval(interval);
    Timer->SetCoarse(coarse);
    Timer->OnTimer = [this](TObject*) { Tick(); };
}

MxTimerClock::~MxTimerClock() = default;

auto MxTimerClock::Find(const void* who) -> Entries::iterator {
    return std::find_if(Listeners.begin(), Listeners.end(), [who](const auto& entry) { return entry.first == who; });
}

void MxTimerClock::Join(const void* who, Listener listener) {
    const auto joined = Find(who);
    if (joined != Listeners.end()) {
        joined->second = std::move(listener);
        return;
    }
    Listeners.emplace_back(who, std::move(listener));
    Timer->SetEnabled(true);
}

void MxTimerClock::Leave(const void* who) {
    const auto joined = Find(who);
    if (joined != Listeners.end())
        Listeners.erase(joined);
    if (Listeners.empty())
        Timer->SetEnabled(false);
}

bool MxTimerClock::Joined(const void* who) const {
    return std::any_of(Listeners.begin(), Listeners.end(), [who](const auto& entry) { return entry.first == who; });
}

bool MxTimerClock::Running() const { return Timer->Enabled(); }

unsigned MxTimerClock::Interval() const { return Timer->Interval(); }

bool MxTimerClock::Coarse() const { return Timer->Coarse(); }

void MxTimerClock::Tick() {
    // A listener may drop the last hold on this clock.
    const std::shared_ptr<MxTimerClock> self = weak_from_this().lock();
    std::vector<const void*> due;
    for (const auto& [who, listener] : Listeners)
        due.push_back(who);
    for (const void* who : due) {
        const auto joined = Find(who);
        if (joined == Listeners.end())
            continue;
        const Listener listener = joined->second;
        listener();
    }
}
