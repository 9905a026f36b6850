#include "AgentMoods.h"

#include <chrono>
#include <csignal>

#include "simulator/ErrorStatus.h"

namespace apptest {

namespace {

// How long a slow agent keeps its replies: long enough for the user's next
// step to meet the request still out.
constexpr auto SlowReply = std::chrono::milliseconds(150);

// kswsim's signals: a hold begins or ends; the control file is read again.
const int HoldSignal = SIGRTMIN;
const int ControlSignal = SIGRTMIN + 2;

// Any error status a SET or a read may get: tooBig to inconsistentName.
std::string AnyErrorStatus(std::mt19937_64& random) {
    std::uniform_int_distribution<int32_t> status(static_cast<int32_t>(kswsim::ErrorStatus::tooBig),
                                                  static_cast<int32_t>(kswsim::ErrorStatus::inconsistentName));
    return kswsim::errorStatusName(static_cast<kswsim::ErrorStatus>(status(random)));
}

} // namespace

std::string AgentMood::Text() const {
    switch (kind) {
    case Normal:
        return "answers";
    case Slow:
        return "answers late";
    case Late:
        return "answers later than a second";
    case Held:
        return "answers once the user's next press waits for it";
    case RefusesSets:
        return "refuses SETs with " + status;
    case RefusesAll:
        return "refuses everything with " + status;
    case Silent:
        return "answers nothing (its replies are lost)";
    case LostReplies:
        return "takes SETs and loses their replies, answering reads";
    case RefusesReads:
        return "answers SETs and refuses reads with " + status;
    }
    return "";
}

AgentMood RandomMood(std::mt19937_64& random) {
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(random);
    AgentMood mood;
    if (roll < 55)
        return mood;
    mood.kind = roll < 67   ? AgentMood::Slow
                : roll < 82 ? AgentMood::RefusesSets
                : roll < 92 ? AgentMood::RefusesAll
                            : AgentMood::Silent;
    mood.status = AnyErrorStatus(random);
    return mood;
}

AgentMood RefusingSetsMood(std::mt19937_64& random) { return {AgentMood::RefusesSets, AnyErrorStatus(random)}; }

AgentMood RefusingReadsMood(std::mt19937_64& random) { return {AgentMood::RefusesReads, AnyErrorStatus(random)}; }

AgentMoods::AgentMoods(const testsupport::TestProcess& agent, std::string controlFile)
    : Agent(agent), ControlFile(std::move(controlFile)) {}

AgentMoods::~AgentMoods() { EndHold(); }

void AgentMoods::Write(const std::string& lines) {
    testsupport::writeFile(ControlFile, lines);
    Agent.signal(ControlSignal);
}

void AgentMoods::Set(const AgentMood& mood) {
    EndHold();
    switch (mood.kind) {
    case AgentMood::Normal:
        Write("");
        break;
    case AgentMood::Slow:
    case AgentMood::Late:
        Write("hold@1\n");
        Agent.signal(HoldSignal);
        // Ended from another thread: a window that waits for its reply
        // without running its event loop gets it all the same.
        Release = std::thread([&agent = Agent, after = mood.kind == AgentMood::Late ? LateReply : SlowReply] {
            std::this_thread::sleep_for(after);
            agent.signal(HoldSignal);
        });
        break;
    case AgentMood::RefusesSets:
        Write("seterror:" + mood.status + "@1\n");
        break;
    case AgentMood::RefusesAll:
        Write("error:" + mood.status + "@1\n");
        break;
    case AgentMood::Held:
        // Kept until the scenario lets them go (EndHold), as late as its
        // clicks take, however loaded the machine; at most HeldReplyAtMost,
        // for a window whose click itself waits for the reply.
        Write("hold@1\n");
        Agent.signal(HoldSignal);
        Holding = true;
        EndAsked = false;
        Release = std::thread([this] {
            std::unique_lock lock(Ending);
            Ended.wait_for(lock, HeldReplyAtMost, [this] { return EndAsked; });
            if (Holding.exchange(false))
                Agent.signal(HoldSignal);
        });
        break;
    case AgentMood::RefusesReads:
        Write("geterror:" + mood.status + "@1\n");
        break;
    case AgentMood::Silent:
    case AgentMood::LostReplies:
        // The replies are kept until the step has ended: the window meets
        // no answer, yet the agent has done what was asked, as when a reply
        // is lost on its way.
        Write(mood.kind == AgentMood::Silent ? "hold@1\n" : "sethold@1\n");
        Agent.signal(HoldSignal);
        Holding = true;
        break;
    }
}

void AgentMoods::Faults(const std::vector<std::string>& specs) {
    EndHold();
    std::string lines;
    for (const std::string& spec : specs) {
        lines += spec + "\n";
        const std::string name = spec.substr(0, spec.find_first_of(":@"));
        if (name == "hold" || name == "sethold")
            Holding = true;
    }
    Write(lines);
    if (Holding)
        Agent.signal(HoldSignal);
}

void AgentMoods::Reset() {
    EndHold();
    Write("reset\n");
}

void AgentMoods::EndHold() {
    {
        const std::lock_guard lock(Ending);
        EndAsked = true;
    }
    Ended.notify_all();
    if (Release.joinable())
        Release.join();
    if (Holding.exchange(false))
        Agent.signal(HoldSignal);
}

} // namespace apptest
