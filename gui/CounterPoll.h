#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MxSNMPVarDef;
class MxSNMPRequest2Edits;
class TForm;
class TStatusBar;
class TTimer;

// The counters of one row of the agent's tables (a port, an interface)
// read at once, again and again on a timer while an interval is chosen.
// A poll skips a tick while the previous one still runs; a poll that
// returns nothing is handed to OnEmpty, so what is shown can stay as it is.
// A value the switch did not give is an empty text, never "(NULL)" or 0.
class CounterPoll {
public:
    // The owner frees the binder and the timer; failures of a read go to
    // the status bar's first panel.
    CounterPoll(TForm* owner, const MxSNMPVarDef* columns, TStatusBar* status);
    ~CounterPoll();
    CounterPoll(const CounterPoll&) = delete;
    CounterPoll& operator=(const CounterPoll&) = delete;

    // The row read from now on, by its instance; "" reads nothing.
    void Watch(const std::string& instance);
    const std::string& Watched() const { return Instance; }
    // Ticks every interval; 0 stops the ticks.
    void SetInterval(unsigned milliseconds);
    unsigned Interval() const;
    bool Ticking() const;

    // Reads the counters of the row; the value texts of the columns in
    // order, empty where the switch gave no value, or none when the read
    // failed (or no row is watched).
    std::vector<std::string> Read();
    // When the last read was sent, on the poll clock (gui/PollClock.h): a
    // rate is taken over the time from one read to the next.
    uint32_t ReadAt() const { return LastReadAt; }
    // A tick: a read handed to OnPolled or OnEmpty.
    void Poll();

    // Called as the window's other read ends: when it failed, its line (the
    // one shown now) stays in the status line they share over the success of
    // the polls until the next call; a failed poll still says so.
    void KeepFailureShown(bool keep);

    std::function<void(const std::vector<std::string>& values)> OnPolled;
    std::function<void()> OnEmpty;

    MxSNMPRequest2Edits* Binder = nullptr;
    TTimer* Timer = nullptr;

private:
    const MxSNMPVarDef* Columns;
    std::string Instance;
    std::string KeptFailure;
    uint32_t LastReadAt = 0;
};
