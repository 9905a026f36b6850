// Requests against kswsim: blocking and asynchronous reads, table walks and
// their ends, writes, errors, drops, SNMPv3 and the destructor's wait.
#include <gtest/gtest.h>

#include <poll.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Completions.h"
#include "KswsimAgent.h"
#include "TestTables.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxException.h"
#include "framework/MxSNMPRequest.h"
#include "netlyx/bootcounter.h"
#include "netlyx/uxsnmp.h"
#include "platform/Ticks.h"
#include "vcl/Testing.h"

namespace request_agent_test {

namespace {

using namespace fwtest;

// Every row of a blocking walk as "value|value|...".
std::vector<std::string> Walk(MxSNMPRequest& request, bool& ok) {
    std::vector<std::string> rows;
    for (bool first = true; request.Read(ok, first); first = false) {
        std::string row;
        for (int i = 0; i < request.VarList.GetCount(); ++i)
            row += (i ? "|" : "") + *request.VarList.GetVar(i)->Value;
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<MxSNMPRequest> RequestFor(const MxSNMPVarDef* table, uint8_t itemType, int keys) {
    auto request = std::make_unique<MxSNMPRequest>();
    request->VarList = MxSNMPVarList(table, itemType, keys);
    return request;
}

// Collects the failures a request hands to OnError.
std::vector<MxSNMPError> Reported;
void Record(MxSNMPError* error) { Reported.push_back(*error); }

class RequestAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        UseAgent(agent.Port(), 1);
        Reported.clear();
    }

    KswsimAgent agent{AgentData()};
};

TEST_F(RequestAgentTest, AScalarGroupIsOneGetOfEveryObject) {
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    bool ok = false;
    EXPECT_FALSE(request->Read(ok, true));
    EXPECT_TRUE(ok);
    EXPECT_EQ(*request->VarList.GetVar(0)->Value, "KSW-7430-28DU test agent");
    EXPECT_EQ(*request->VarList.GetVar(1)->Value, "ksw7430");
    EXPECT_EQ(agent.Oids("get"), (std::vector<std::vector<std::string>>{{"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"}}));
}

struct WalkCase {
    const char* Name;
    const MxSNMPVarDef* Table;
    uint8_t Version;
    std::vector<std::string> Rows;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.Name; }

class WalkEndTest : public RequestAgentTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkEndTest, AWalkReturnsEveryRowAndEndsWithoutError) {
    DeviceSettings.Version = GetParam().Version;
    auto request = RequestFor(GetParam().Table, MVT_FMV, 1);
    request->OnError = Record;
    bool ok = false;
    EXPECT_EQ(Walk(*request, ok), GetParam().Rows);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Reported.empty());
    EXPECT_EQ(agent.Count("get-next"), static_cast<int>(GetParam().Rows.size()) + 1);
}

const std::vector<std::string> ThreeRows{"1|one|10", "2|two|20", "3|three|30"};
const std::vector<std::string> SparseRows{"1|a|100", "2|b|(NULL)", "3|c|300"};
const std::vector<std::string> LastRows{"4|40", "5|50"};

INSTANTIATE_TEST_SUITE_P(Tables, WalkEndTest,
                         ::testing::Values(WalkCase{"ThreeRowsV1", PortTable, 0, ThreeRows},
                                           WalkCase{"ThreeRowsV2c", PortTable, 1, ThreeRows},
                                           WalkCase{"SparseV1", SparseTable, 0, SparseRows},
                                           WalkCase{"SparseV2c", SparseTable, 1, SparseRows},
                                           WalkCase{"EmptyV1", EmptyTable, 0, {}},
                                           WalkCase{"EmptyV2c", EmptyTable, 1, {}},
                                           WalkCase{"EndOfMibV1", LastTable, 0, LastRows},
                                           WalkCase{"EndOfMibV2c", LastTable, 1, LastRows}));

TEST_F(RequestAgentTest, Counter64TravelsOverV2c) {
    auto request = RequestFor(CounterTable, MVT_FMV, 1);
    bool ok = false;
    EXPECT_EQ(Walk(*request, ok), (std::vector<std::string>{"1|10000000000", "2|18446744073709551615"}));
    EXPECT_TRUE(ok);
}

struct FaultCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int32_t Code;
    std::string Message;
    int Sends; // requests the agent saw, refused ones included
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Name; }

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, AFailedReadReportsTheMappedMessageOnce) {
    const FaultCase& c = GetParam();
    KswsimAgent agent(AgentData(), c.Arguments);
    ASSERT_TRUE(agent.Running());
    UseAgent(agent.Port(), 1);
    Reported.clear();
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    request->Timeout = 30;
    request->OnError = Record;
    bool ok = true;
    EXPECT_FALSE(request->Read(ok, true));
    EXPECT_FALSE(ok);
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0].Code, c.Code);
    EXPECT_EQ(Reported[0].Message, c.Message);
    EXPECT_EQ(Reported[0].ErrorCount, 1u);
    EXPECT_EQ(request->GetErrorCount(), 1u);
    EXPECT_EQ(static_cast<int>(agent.Log().size()), c.Sends);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(FaultCase{"Dropped", {"--fault", "drop:1"}, -405, "(SNMPClass) SNMP request timed out!", 2},
                      FaultCase{"GenErr",
                                {"--fault", "error:genErr@1.3.6.1.2.1.1.5"},
                                -105,
                                "(SNMP) Cannot perform operation, General Error!",
                                1},
                      FaultCase{"NoAccess",
                                {"--fault", "error:noAccess@1.3.6.1.2.1.1.1"},
                                -106,
                                "(SNMP) Cannot access variable, No Access!",
                                1}));

TEST_F(RequestAgentTest, AWriteOfSelectedColumnsSendsOnlyThemAndRestoresTheList) {
    auto request = RequestFor(PortTable, MVT_FMV, 1);
    *request->VarList.GetVar(0)->Value = "2";
    *request->VarList.GetVar(1)->Value = "uplink";
    *request->VarList.GetVar(2)->Value = "99";
    struct Provider : MxValueProvider {
        void GetValue(int position, std::string& text) override { text = position == 0 ? "trunk" : "?"; }
    } provider;
    bool ok = false;
    MxSNMPError error;
    request->Write(ok, error, false, "1", &provider);
    EXPECT_TRUE(ok) << error.Message;
    EXPECT_EQ(agent.Oids("set"), (std::vector<std::vector<std::string>>{{"1.3.6.1.4.1.99.1.1.2.2"}}));
    EXPECT_EQ(*request->VarList.GetVar(1)->Value, "uplink");
    EXPECT_EQ(*request->VarList.GetVar(2)->Value, "99");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(request->VarList.GetVar(i)->Access, PortTable[i].Access);

    auto reader = RequestFor(PortTable, MVT_FMV, 1);
    EXPECT_EQ(Walk(*reader, ok), (std::vector<std::string>{"1|one|10", "2|trunk|20", "3|three|30"}));
}

TEST_F(RequestAgentTest, AFailedWriteGoesToTheCallersRecord) {
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    request->OnError = Record;
    *request->VarList.GetVar(1)->Value = "renamed";
    request->VarList.GetVar(0)->Access = ACC_READWRITE; // the agent refuses this one
    *request->VarList.GetVar(0)->Value = "text";
    bool ok = true;
    MxSNMPError error;
    request->Write(ok, error, false, "", nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.Code, 0);
    EXPECT_EQ(error.ErrorCount, 1u);
    EXPECT_TRUE(Reported.empty());
}

TEST_F(RequestAgentTest, RowStatusCreatesAndDestroysARow) {
    auto writer = RequestFor(CreatedTable, MVT_FMV, 1);
    const auto writeRow = [&](const std::string& status) {
        *writer->VarList.GetVar(0)->Value = "7";
        *writer->VarList.GetVar(1)->Value = "new row";
        *writer->VarList.GetVar(2)->Value = status;
        bool ok = false;
        MxSNMPError error;
        writer->Write(ok, error, false, status == "6" ? "0,2" : "", nullptr);
        EXPECT_TRUE(ok) << error.Message;
    };
    bool ok = false;
    writeRow("4");
    auto reader = RequestFor(CreatedTable, MVT_FMV, 1);
    EXPECT_EQ(Walk(*reader, ok), (std::vector<std::string>{"7|new row|1"}));
    writeRow("6");
    EXPECT_EQ(Walk(*reader, ok), std::vector<std::string>{});
    EXPECT_TRUE(ok);
}

struct V3Case {
    const char* Name;
    const char* Auth;
    int32_t AuthProtocol;
    const char* Priv;
    int32_t PrivProtocol;
};

void PrintTo(const V3Case& c, std::ostream* os) { *os << c.Name; }

class V3Test : public ::testing::TestWithParam<V3Case> {};

TEST_P(V3Test, AUserReadsWithItsKeysAndAWrongPasswordIsReported) {
    const V3Case& c = GetParam();
    KswsimAgent agent(AgentData(), {"--user", UserArgument("operator", c.Auth, "authentic8", c.Priv, "private88")});
    ASSERT_TRUE(agent.Running());
    UseAgent(agent.Port(), 3);
    DeviceSettings.SecurityModel = 3;
    DeviceSettings.SecurityLevel = c.PrivProtocol == 1 ? 2 : 3;
    DeviceSettings.SecurityName = "operator";
    DeviceSettings.AuthProtocol = c.AuthProtocol;
    DeviceSettings.AuthPassword = "authentic8";
    DeviceSettings.PrivProtocol = c.PrivProtocol;
    DeviceSettings.PrivPassword = "private88";
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    bool ok = false;
    request->Read(ok, true);
    EXPECT_TRUE(ok);
    EXPECT_EQ(*request->VarList.GetVar(1)->Value, "ksw7430");

    Reported.clear();
    auto wrong = RequestFor(SystemGroup, SVT_SV, 0);
    wrong->Security.AuthPassword = "not-the-password";
    wrong->Timeout = 30;
    wrong->OnError = Record;
    wrong->Read(ok, true);
    EXPECT_FALSE(ok);
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0].Code, -308);
    EXPECT_EQ(Reported[0].Message, "(SNMPv3USM) Authentication failure!");
}

INSTANTIATE_TEST_SUITE_P(Users, V3Test,
                         ::testing::Values(V3Case{"Md5", "md5", 2, "none", 1}, V3Case{"Sha", "sha", 3, "none", 1},
                                           V3Case{"Md5Des", "md5", 2, "des", 2}, V3Case{"ShaDes", "sha", 3, "des", 2},
                                           V3Case{"Md5Idea", "md5", 2, "idea", 9},
                                           V3Case{"ShaIdea", "sha", 3, "idea", 9}));

TEST_F(RequestAgentTest, AnAsynchronousReadCompletesFromTheEventProcessor) {
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    Completions completions;
    bool ok = false;
    request->ReadAsync(ok, &Completions::Done, &completions, true);
    ASSERT_TRUE(ok);
    EXPECT_EQ(request->Outstanding, 1);
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return completions.Count == 1; }));
    EXPECT_EQ(request->Outstanding, 0);
    EXPECT_EQ(completions.Last.Code, 0);
    EXPECT_EQ(completions.Last.Finished, 1);
    EXPECT_EQ(completions.Last.AgentAddress, "127.0.0.1");
    EXPECT_EQ(completions.Last.AgentPort, agent.Port());
    EXPECT_EQ(*request->VarList.GetVar(1)->Value, "ksw7430");
}

// An idle module does not wake up: the tick rests too while nothing waits.
TEST_F(RequestAgentTest, TheTickAndTheSocketWakePassesOnlyWhileARequestWaits) {
    _SnmpEventProcessor& processor = DeviceSettings.EventProcessor;
    vcl::testing::runFor(50);
    EXPECT_FALSE(processor.Listening());
    EXPECT_FALSE(processor.Timer->Enabled());
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    Completions completions;
    bool ok = false;
    request->ReadAsync(ok, &Completions::Done, &completions, true);
    EXPECT_TRUE(processor.Listening());
    EXPECT_TRUE(processor.Timer->Enabled());
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return completions.Count == 1; }));
    vcl::testing::runFor(50);
    EXPECT_FALSE(processor.Listening());
    EXPECT_FALSE(processor.Timer->Enabled());
    EXPECT_TRUE(processor.Running());
}

// What the event processor's timer and socket notifier were doing while a
// completion ran, and after a tick came during it (as one does in a message
// loop that a completion runs).
struct PassState {
    int Count = 0;
    bool TimerEnabled = false;
    bool Listening = false;
    bool TimerAfterTick = true;
    bool ListeningAfterTick = true;
    static void Done(void* self, MxSNMPError*, MxSNMPVarList*) {
        auto* state = static_cast<PassState*>(self);
        _SnmpEventProcessor& processor = DeviceSettings.EventProcessor;
        ++state->Count;
        state->TimerEnabled = processor.Timer->Enabled();
        state->Listening = processor.Listening();
        processor.OnTimer(processor.Timer);
        state->TimerAfterTick = processor.Timer->Enabled();
        state->ListeningAfterTick = processor.Listening();
    }
};

// A pass leaves the timer and the notifier as they are: turned off and on
// again around every reply, they cost the event loop a wake-up each. A tick
// during the pass runs no pass of its own and silences both until the pass
// has ended.
TEST_F(RequestAgentTest, APassLeavesTheTimerAndTheSocketAloneUntilATickComesDuringIt) {
    _SnmpEventProcessor& processor = DeviceSettings.EventProcessor;
    ASSERT_NE(processor.Timer, nullptr);
    EXPECT_EQ(processor.Timer->Interval(), 20u);
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    PassState state;
    bool ok = false;
    request->ReadAsync(ok, &PassState::Done, &state, true);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return state.Count == 1; }));
    EXPECT_TRUE(state.TimerEnabled);
    EXPECT_TRUE(state.Listening);
    EXPECT_FALSE(state.TimerAfterTick);
    EXPECT_FALSE(state.ListeningAfterTick);
    EXPECT_FALSE(processor.Timer->Enabled()) << "nothing waits after the pass";
    // The next request wakes the tick again.
    request->ReadAsync(ok, &PassState::Done, &state, true);
    EXPECT_TRUE(processor.Timer->Enabled());
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return state.Count == 2; }));
}

TEST_F(RequestAgentTest, ATickWithoutASessionDeliversNothingAndKeepsTheTimerGoing) {
    _SnmpEventProcessor& processor = DeviceSettings.EventProcessor;
    auto request = RequestFor(SystemGroup, SVT_SV, 0);
    Completions completions;
    bool ok = false;
    request->ReadAsync(ok, &Completions::Done, &completions, true);
    ASSERT_TRUE(ok);
    pollfd reply{GlobalSession->get_socket(), POLLIN, 0};
    ASSERT_EQ(poll(&reply, 1, 5000), 1) << "the agent did not answer";
    Snmp* const session = GlobalSession;
    GlobalSession = nullptr;
    processor.OnTimer(processor.Timer);
    GlobalSession = session;
    EXPECT_EQ(completions.Count, 0);
    EXPECT_TRUE(processor.Timer->Enabled());
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return completions.Count == 1; }));
}

// A completion that runs a message loop of its own holds every further
// completion back until it returns, also that of a request it sent itself.
struct NestedCompletions {
    MxSNMPRequest* Second = nullptr;
    std::vector<std::string> Log;

    static void First(void* self, MxSNMPError*, MxSNMPVarList*) {
        auto* nested = static_cast<NestedCompletions*>(self);
        nested->Log.push_back("first begins");
        bool ok = false;
        nested->Second->ReadAsync(ok, &NestedCompletions::Next, nested, true);
        EXPECT_TRUE(ok);
        const bool early = vcl::testing::waitUntil([&] { return nested->Log.size() > 1; }, 500);
        nested->Log.push_back(early ? "second ran inside the first" : "first ends");
    }
    static void Next(void* self, MxSNMPError*, MxSNMPVarList*) {
        static_cast<NestedCompletions*>(self)->Log.push_back("second");
    }
};

TEST_F(RequestAgentTest, ACompletionThatPumpsMessagesHoldsTheNextOneBack) {
    auto first = RequestFor(SystemGroup, SVT_SV, 0);
    auto second = RequestFor(SystemGroup, SVT_SV, 0);
    NestedCompletions nested;
    nested.Second = second.get();
    bool ok = false;
    first->ReadAsync(ok, &NestedCompletions::First, &nested, true);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return nested.Log.size() == 3; }));
    EXPECT_EQ(nested.Log, (std::vector<std::string>{"first begins", "first ends", "second"}));
    EXPECT_EQ(second->Outstanding, 0);
}

// An agent that answers after a delay, and a read sent to it.
struct DelayedRead {
    explicit DelayedRead(int delayMs, int32_t timeout)
        : agent(AgentData(), {"--fault", "delay:" + std::to_string(delayMs)}) {
        UseAgent(agent.Port(), 1);
        request = Send(completions, timeout);
    }
    // Another read of the same values; the agent answers it after the ones
    // sent before.
    static std::unique_ptr<MxSNMPRequest> Send(Completions& completions, int32_t timeout) {
        auto sent = RequestFor(SystemGroup, SVT_SV, 0);
        sent->Timeout = timeout;
        bool ok = false;
        sent->ReadAsync(ok, &Completions::Done, &completions, true);
        EXPECT_TRUE(ok);
        return sent;
    }
    // Destroys the request; returns how long that took.
    uint32_t Destroy() {
        const uint32_t start = GetTickCount();
        request.reset();
        return GetTickCount() - start;
    }

    KswsimAgent agent;
    Completions completions;
    std::unique_ptr<MxSNMPRequest> request;
};

// The reply, not the bound, ends the wait (however late a loaded machine
// lets it come).
TEST(RequestLifetimeTest, DestroyingARequestWaitsForADelayedReply) {
    DelayedRead read(400, 100);
    EXPECT_LT(read.Destroy(), MxSNMPRequest::WaitLimitMs);
    EXPECT_EQ(read.completions.Count, 1);
}

TEST(RequestLifetimeTest, AReplyAfterTheBoundedWaitCannotReachTheFreedRequest) {
    // The reply comes well after the bounded wait, on a loaded machine too.
    constexpr uint32_t delayMs = MxSNMPRequest::WaitLimitMs + 3000;
    DelayedRead read(static_cast<int>(delayMs), 2000);
    // Its answer comes after the first one's: once it is in, so is the first.
    Completions behind;
    const auto follower = DelayedRead::Send(behind, 2000);
    const uint32_t waited = read.Destroy();
    EXPECT_GE(waited, MxSNMPRequest::WaitLimitMs - 100);
    EXPECT_LT(waited, delayMs) << "the wait did not last until the reply";
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return behind.Count == 1; }, 30000));
    EXPECT_EQ(behind.Last.Code, 0) << "answered, not timed out";
    EXPECT_EQ(read.completions.Count, 0) << "the first reply found nothing to call";
}

TEST(SessionStartTest, TheBootCounterAdvancesWithEveryStart) {
    testsupport::TempDir dir;
    const std::string file = dir.file(BootCounterFileName);
    const auto boots = [&] {
        unsigned int count = 0;
        getBootCounter(file.c_str(), reinterpret_cast<const unsigned char*>(LocalEngineId), 20, count);
        return count;
    };
    StartSnmpSession(dir.path());
    ASSERT_NE(GlobalSession, nullptr);
    EXPECT_EQ(boots(), 1u);
    EXPECT_TRUE(DeviceSettings.EventProcessor.Running());
    EXPECT_EQ(DeviceSettings.ReadCommunity, "quiver");
    EXPECT_EQ(DeviceSettings.Timeout, 100);
    StartSnmpSession(dir.path());
    EXPECT_EQ(boots(), 2u);
}

TEST(SessionStartTest, ABootCounterThatCannotBeSavedStopsStartUp) {
    testsupport::TempDir dir;
    try {
        StartSnmpSession(dir.path() + "/missing/folder");
        FAIL() << "start-up went on";
    } catch (const MxException& e) {
        EXPECT_EQ(e.HelpContext, -508);
    }
    EXPECT_FALSE(DeviceSettings.EventProcessor.Running());
    StartSnmpSession(dir.path()); // the tests after this one need the ticks
    EXPECT_TRUE(DeviceSettings.EventProcessor.Running());
}

} // namespace

} // namespace request_agent_test
