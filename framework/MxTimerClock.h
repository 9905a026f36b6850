#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TTimer;

// One timer whose ticks serve everyone who has joined it, so that their
// work falls on the same tick and wakes the program once for all. The
// clock of an interval is shared by all who hold it and lives while one
// does; its timer runs only while someone has joined.
class MxTimerClock : public std::enable_shared_from_this<MxTimerClock> {
public:
    using Listener = std::function<void()>;

    // The clock of this interval (in ms) and kind; a coarse clock ticks on
    // whole seconds.
    static std::shared_ptr<MxTimerClock> Of(unsigned interval, bool coarse);

    // Made by `Of`, which shares it.
    MxTimerClock(unsigned interval, bool coarse);
    ~MxTimerClock();
    MxTimerClock(const MxTimerClock&) = delete;
    MxTimerClock& operator=(const MxTimerClock&) = delete;

    // The first to join starts the timer, the last to leave stops it. One
    // who joins again keeps its place and gets the new listener.
    void Join(const void* who, Listener listener);
    void Leave(const void* who);
    bool Joined(const void* who) const;
    bool Running() const;
    unsigned Interval() const;
    bool Coarse() const;

    // One tick: every listener in the order they joined. Who leaves during
    // a tick, or joins, is not called at this tick.
    void Tick();

private:
    using Entries = std::vector<std::pair<const void*, Listener>>;
    Entries::iterator Find(const void* who);

    std::unique_ptr<TTimer> Timer;
    Entries Listeners;
};
