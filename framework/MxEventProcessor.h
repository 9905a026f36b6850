#pragma once
#include <memory>

class TObject;
class TTimer;
class TSocketNotifier;

// Lets the protocol library deliver replies, time-outs and retries on the
// GUI thread: a pass runs every 20 ms and, so that a walk is not bound to
// the tick, also as soon as the global session's socket becomes readable
// while requests wait on it: a readable socket runs one pass that takes
// the reply in and lets its completion send the next request. Passes never
// overlap: a tick or a readable socket during a pass (a completion that
// runs a message loop of its own) silences the timer and the notifier
// until the pass has ended.
class _SnmpEventProcessor {
public:
    static constexpr unsigned IntervalMs = 20;

    _SnmpEventProcessor();
    ~_SnmpEventProcessor();
    _SnmpEventProcessor(const _SnmpEventProcessor&) = delete;
    _SnmpEventProcessor& operator=(const _SnmpEventProcessor&) = delete;

    // Enables the timer (and the socket notifier of the global session).
    void Start();
    void Stop();
    bool Running() const { return Started; }

    // Without the socket notifier passes run on the tick alone.
    void SetUseSocketNotifier(bool use);

    // One tick: runs a pass unless one is already running.
    void OnTimer(TObject* sender);

    // Called when a request has been sent: replies wake a pass from now on.
    void RequestSent();
    // Whether a readable socket wakes a pass now. Only while requests wait:
    // a stray datagram that nobody reads must not wake passes endlessly.
    bool Listening() const;

    // The timer, created on the first Start (the GUI toolkit must be up).
    TTimer* Timer = nullptr;

private:
    // `readable`: the notifier found the session's socket readable.
    void RunPass(bool readable);
    void Arm(bool enabled);
    void Listen(bool listen);

    std::unique_ptr<TTimer> OwnedTimer;
    std::unique_ptr<TSocketNotifier> Notifier;
    bool Started = false;
    bool InPass = false;
    bool UseNotifier = true;
};
