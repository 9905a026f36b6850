#pragma once
// How kswsim answers during one step of a user's scenario: as usual, late,
// later than any wait of the module's own (within the request's time-out),
// once the scenario lets its replies go, refusing SETs or every request with
// an error status, or not at all; taking SETs and losing their replies while
// it answers reads; or answering SETs and refusing reads (a write taken, the
// read after it failed). The agent reads its control file again at
// each change (kswsim --control).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/TestProcess.h"

namespace apptest {

struct AgentMood {
    enum Kind : uint8_t { Normal, Slow, Late, Held, RefusesSets, RefusesAll, Silent, LostReplies, RefusesReads };
    Kind kind = Normal;
    std::string status; // the refusals' error status
    std::string Text() const;
    // Whether the agent answers every request of the step without an error.
    bool Answers() const { return kind == Normal || kind == Slow || kind == Late || kind == Held; }
    // Whether the reply to a SET or a read of the step reaches the window,
    // refusals aside.
    bool Answers(bool set) const { return kind == LostReplies ? !set : kind != Silent; }
    // Whether the agent keeps replies past the window's wait: it has done
    // what was asked, and the window never learns it.
    bool LosesReplies() const { return kind == Silent || kind == LostReplies; }
};

// How long a late agent keeps its replies: past every wait of the module's
// own that is shorter than a request's time-out (the longest, a second).
constexpr std::chrono::milliseconds LateReply{1200};
// The requests' time-out during a late agent's step (hundredths of a
// second): a late reply comes well within it, however loaded the machine.
constexpr int32_t LateTimeout = 500;
// How long a held agent keeps its replies at most: the scenario lets them go
// itself, well before; this ends the hold only for a window that waits for
// the reply within a click, and stays well within LateTimeout.
constexpr std::chrono::milliseconds HeldReplyAtMost{2000};

// Mostly normal; a refusal with any error status a SET can get.
AgentMood RandomMood(std::mt19937_64& random);
// Refusing SETs with any error status.
AgentMood RefusingSetsMood(std::mt19937_64& random);
// Answering SETs and refusing reads with any error status.
AgentMood RefusingReadsMood(std::mt19937_64& random);

class AgentMoods {
public:
    AgentMoods(const testsupport::TestProcess& agent, std::string controlFile);
    ~AgentMoods();
    AgentMoods(const AgentMoods&) = delete;
    AgentMoods& operator=(const AgentMoods&) = delete;

    // The agent answers in the mood from now on; a slow one keeps every
    // reply for a moment, however long the window waits for it, a late one
    // longer than the window's own waits, a held one until EndHold.
    void Set(const AgentMood& mood);
    // The agent shows these faults (kswsim's fault specs) from its next
    // request on; a hold among them keeps its replies until the mood is set
    // again or the hold ended.
    void Faults(const std::vector<std::string>& specs);
    // The agent's objects back as it loaded them, and it answers as usual,
    // from its next request on (before a mood set after it takes effect).
    void Reset();
    // The replies still kept go out now (a silent agent's too late for the
    // window, which has given them up).
    void EndHold();

private:
    void Write(const std::string& lines);

    const testsupport::TestProcess& Agent;
    const std::string ControlFile;
    // Ends a slow agent's hold a moment after it began, a held one's at the latest.
    std::thread Release;
    // A silent or held agent's hold lasts until it is ended, once: by
    // EndHold or, for a held one, by Release.
    std::atomic<bool> Holding = false;
    std::mutex Ending;
    std::condition_variable Ended;
    bool EndAsked = false;
};

} // namespace apptest
