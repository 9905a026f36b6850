// kswsim's faults on demand, its request log and its handling of bad input.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "SimulatorHarness.h"
#include "simulator/CommunityCodec.h"

namespace faults_and_input_test {

using namespace simtest;
using namespace std::chrono_literals;
using kswsim::Bytes;

namespace {

const std::string kDescr = "1.3.6.1.2.1.1.1.0";

Bytes getRequest(const std::string& community, int32_t requestId, const std::string& oid = kDescr,
                 kswsim::SnmpVersion version = kswsim::SnmpVersion::V2c) {
    kswsim::CommunityMessage message{version, community, {}};
    message.pdu = {kswsim::PduType::Get, requestId, 0, 0, {{*kswsim::parseOid(oid), {}}}};
    return *kswsim::encodeCommunityMessage(message);
}

std::optional<kswsim::CommunityMessage> decode(const Bytes& datagram) {
    std::string error;
    return kswsim::decodeCommunityMessage(datagram, error);
}

// The request id of a reply; -1 for a datagram that is none.
int32_t requestIdOf(const Bytes& datagram) {
    const auto reply = decode(datagram);
    return reply ? reply->pdu.requestId : -1;
}

// Replies that the peer receives up to the first one to `requestId`.
std::vector<Bytes> repliesUpTo(UdpPeer& peer, int32_t requestId) {
    return peer.receiveUntil([&](const Bytes& datagram) { return requestIdOf(datagram) == requestId; }, 10s);
}

std::string snmpget(const Kswsim& agent, const std::string& oid, const char* timeout = "1") {
    return run({"snmpget", "-v", "2c", "-c", "quiver", "-On", "-Oq", "-t", timeout, "-r", "0", agent.target(), oid});
}

} // namespace

TEST(Faults, ErrorStatusForAPrefix) {
    Kswsim agent({"--data", fixture("rows.data"), "--fault", "error:genErr@1.3.6.1.2.1.1.5"});
    ASSERT_NE(agent.port(), 0);
    EXPECT_NE(snmpget(agent, ".1.3.6.1.2.1.1.5.0").find("genErr"), std::string::npos);
    EXPECT_EQ(snmpget(agent, ".1.3.6.1.2.1.1.7.0"), ".1.3.6.1.2.1.1.7.0 72\n");
}

std::string snmpset(const Kswsim& agent, const std::string& oid, const std::string& value) {
    return run(
        {"snmpset", "-v", "2c", "-c", "lantern", "-On", "-Oq", "-t", "3", "-r", "0", agent.target(), oid, "i", value});
}

// The control file changes what the agent does while it runs: each signal
// reads it again before the next request, its faults replace those it gave
// before, and "reset" puts back the data as loaded.
TEST(Faults, ControlFileReadAgainOnEverySignal) {
    testsupport::TempDir dir;
    const std::string control = dir.file("control");
    const std::string weight = ".1.3.6.1.2.1.1.7.0";
    testsupport::writeFile(control, "seterror:noAccess@1.3.6.1.2.1.1\n");
    Kswsim agent({"--data", fixture("rows.data"), "--control", control, "--fault", "error:genErr@1.3.6.1.2.1.2"});
    ASSERT_NE(agent.port(), 0);
    EXPECT_EQ(snmpget(agent, weight), weight + " 72\n") << "reads are answered";
    EXPECT_NE(snmpset(agent, weight, "5").find("noAccess"), std::string::npos);
    testsupport::writeFile(control, "");
    ASSERT_TRUE(agent.signal(SIGRTMIN + 2));
    EXPECT_EQ(snmpset(agent, weight, "5"), weight + " 5\n");
    EXPECT_NE(snmpget(agent, ".1.3.6.1.2.1.2.2.1.10.1").find("genErr"), std::string::npos)
        << "the command line's faults stay";
    testsupport::writeFile(control, "reset\ndrop:1\n");
    ASSERT_TRUE(agent.signal(SIGRTMIN + 2));
    EXPECT_NE(snmpget(agent, weight).find("Timeout"), std::string::npos);
    testsupport::writeFile(control, "no fault\n");
    ASSERT_TRUE(agent.signal(SIGRTMIN + 2));
    EXPECT_EQ(snmpget(agent, weight), weight + " 72\n") << "the data as loaded, a bad line skipped";
}

// A "value" line is the switch's own change: a row state no manager may
// set (notReady) is put in; a line naming no instance changes nothing.
TEST(Faults, ControlFileValueLinePutsWhatNoManagerMaySet) {
    testsupport::TempDir dir;
    const std::string control = dir.file("control");
    const std::string state = ".1.3.6.1.4.1.64223.99.2.1.6.10.0.0.1.1.97";
    Kswsim agent({"--data", fixture("rows.data"), "--control", control});
    ASSERT_NE(agent.port(), 0);
    EXPECT_NE(snmpset(agent, state, "3").find("wrongValue"), std::string::npos) << "a manager may not set notReady";
    testsupport::writeFile(control,
                           "value " + state.substr(1) + " Integer 3\nvalue 1.3.6.1.4.1.64223.99.9.0 Integer 1\n");
    ASSERT_TRUE(agent.signal(SIGRTMIN + 2));
    EXPECT_EQ(snmpget(agent, state), state + " 3\n");
    EXPECT_NE(snmpget(agent, ".1.3.6.1.4.1.64223.99.9.0").find("No Such"), std::string::npos);
}

// "copy" and "remove" lines are the switch's own changes of a table's rows:
// a row at another instance with the cells of one it has, a row gone; a
// line naming no row, or a place a row holds, changes nothing.
TEST(Faults, ControlFileCopiesAndRemovesRows) {
    testsupport::TempDir dir;
    const std::string control = dir.file("control");
    const std::string entry = "1.3.6.1.4.1.64223.99.2.1";
    const std::string row = "10.0.0.1.1.97";
    const std::string before = "10.0.0.0.1.97";
    Kswsim agent({"--data", fixture("rows.data"), "--control", control});
    ASSERT_NE(agent.port(), 0);
    testsupport::writeFile(control, "copy " + entry + " " + row + " " + before + "\ncopy " + entry + " 10.9 10.8\n");
    ASSERT_TRUE(agent.signal(SIGRTMIN + 2));
    EXPECT_EQ(snmpget(agent, "." + entry + ".3." + before), "." + entry + ".3." + before + " 161\n");
    EXPECT_EQ(snmpget(agent, "." + entry + ".6." + before), "." + entry + ".6." + before + " 1\n");
    EXPECT_NE(snmpget(agent, "." + entry + ".3.10.8").find("No Such"), std::string::npos);
    testsupport::writeFile(control, "remove " + entry + " " + row + "\ncopy " + entry + " " + before + " " + before +
                                        "\nremove " + entry + " 10.9\n");
    ASSERT_TRUE(agent.signal(SIGRTMIN + 2));
    EXPECT_NE(snmpget(agent, "." + entry + ".3." + row).find("No Such"), std::string::npos);
    EXPECT_NE(snmpget(agent, "." + entry + ".6." + row).find("No Such"), std::string::npos);
    EXPECT_EQ(snmpget(agent, "." + entry + ".4." + before), "." + entry + ".4." + before + " 10\n");
}

TEST(Faults, DataFileDirectiveAndDelay) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("slow.data"),
                           "include " + fixture("rows.data") + "\nfault delay:4000@1.3.6.1.2.1.1.7\n");
    Kswsim agent({"--data", dir.file("slow.data")});
    ASSERT_NE(agent.port(), 0);
    EXPECT_NE(snmpget(agent, ".1.3.6.1.2.1.1.7.0", "1").find("Timeout"), std::string::npos);
    EXPECT_EQ(snmpget(agent, ".1.3.6.1.2.1.1.7.0", "10"), ".1.3.6.1.2.1.1.7.0 72\n");
    // Answered within less than the delay, however loaded the machine.
    EXPECT_EQ(snmpget(agent, ".1.3.6.1.2.1.1.5.0", "3"), ".1.3.6.1.2.1.1.5.0 \"fixture\"\n") << "others are prompt";
}

// While a hold lasts (SIGRTMIN to SIGRTMIN), the replies to requests after the first touching the
// object are kept; others are answered meanwhile. The end of the hold sends
// them; a second hold counts afresh.
TEST(Faults, HeldRepliesWaitForTheEndOfTheHold) {
    const std::string held = "1.3.6.1.2.1.1.7.0";
    Kswsim agent({"--data", fixture("rows.data"), "--fault", "hold:1@1.3.6.1.2.1.1.7"});
    ASSERT_NE(agent.port(), 0);
    UdpPeer peer;
    int32_t id = 0;
    auto answered = [&](const std::vector<std::string>& oids) {
        const int32_t first = id + 1;
        for (const std::string& oid : oids)
            peer.send(agent.port(), getRequest("quiver", ++id, oid));
        // The agent answers in turn: once the last is answered, every reply not kept is.
        std::vector<int32_t> ids;
        for (const Bytes& reply : repliesUpTo(peer, id))
            ids.push_back(requestIdOf(reply) - first + 1);
        return ids;
    };
    EXPECT_EQ(answered({held, held, kDescr}), (std::vector<int32_t>{1, 2, 3})) << "no hold yet";
    for (int hold = 0; hold < 2; ++hold) {
        SCOPED_TRACE(hold);
        ASSERT_TRUE(agent.signal(SIGRTMIN));
        EXPECT_EQ(answered({held, held, kDescr}), (std::vector<int32_t>{1, 3}));
        const int32_t kept = id - 1;
        ASSERT_TRUE(agent.signal(SIGRTMIN));
        const auto released = repliesUpTo(peer, kept);
        ASSERT_EQ(released.size(), 1u);
        EXPECT_EQ(decode(released[0])->pdu.bindings[0].value.number, 72);
        EXPECT_EQ(answered({held}), (std::vector<int32_t>{1}));
    }
    // A hold begun and ended at once is seen as both: nothing is held.
    ASSERT_TRUE(agent.signal(SIGRTMIN));
    ASSERT_TRUE(agent.signal(SIGRTMIN));
    EXPECT_EQ(answered({held, held}), (std::vector<int32_t>{1, 2}));
}

// The queued mute signal: a request between two goes unanswered, and two
// sent one right after the other leave the agent answering.
TEST(Faults, MuteTogglesOnEverySignal) {
    testsupport::TempDir dir;
    Kswsim agent({"--data", fixture("rows.data"), "--log", dir.file("requests.log")});
    ASSERT_NE(agent.port(), 0);
    UdpPeer peer;
    ASSERT_TRUE(agent.signal(SIGRTMIN + 1));
    peer.send(agent.port(), getRequest("quiver", 1));
    // Every signal sent before a request is seen before it, not so one sent
    // after it: the second waits until the agent has turned the first away.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (testsupport::readFile(dir.file("requests.log")).find("\"refused\":\"muted\"") == std::string::npos)
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request was not turned away";
    ASSERT_TRUE(agent.signal(SIGRTMIN + 1));
    peer.send(agent.port(), getRequest("quiver", 2));
    std::vector<int32_t> answered;
    for (const Bytes& reply : repliesUpTo(peer, 2))
        answered.push_back(requestIdOf(reply));
    EXPECT_EQ(answered, std::vector<int32_t>{2});
    ASSERT_TRUE(agent.signal(SIGRTMIN + 1));
    ASSERT_TRUE(agent.signal(SIGRTMIN + 1));
    peer.send(agent.port(), getRequest("quiver", 3));
    EXPECT_EQ(repliesUpTo(peer, 3).size(), 1u);
}

TEST(Faults, DropEveryNthRequest) {
    Kswsim agent({"--data", fixture("rows.data"), "--fault", "drop:3"});
    ASSERT_NE(agent.port(), 0);
    UdpPeer peer;
    for (int id = 1; id <= 7; ++id)
        peer.send(agent.port(), getRequest("quiver", id));
    // The agent answers in turn: once the seventh is answered, so are all before it.
    std::vector<int32_t> answered;
    for (const Bytes& reply : repliesUpTo(peer, 7))
        answered.push_back(requestIdOf(reply));
    EXPECT_EQ(answered, (std::vector<int32_t>{1, 2, 4, 5, 7}));
}

TEST(Faults, DuplicateAndOversizedReplies) {
    Kswsim agent({"--data", fixture("rows.data"), "--fault", "duplicate:3", "--fault", "oversize:5000"});
    ASSERT_NE(agent.port(), 0);
    UdpPeer peer;
    peer.send(agent.port(), getRequest("quiver", 77));
    peer.send(agent.port(), getRequest("quiver", 78));
    auto replies = repliesUpTo(peer, 78);
    ASSERT_EQ(replies.size(), 4u) << "three of the first request, then the second's";
    replies.pop_back();
    EXPECT_EQ(replies[0], replies[2]);
    EXPECT_GE(replies[0].size(), 5000u);
    auto reply = decode(replies[0]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->pdu.requestId, 77);
    EXPECT_EQ(reply->pdu.bindings[0].value.octets, "fixture agent");
}

TEST(Faults, CountersAdvanceOnEveryRead) {
    Kswsim agent({"--data", fixture("rows.data"), "--fault", "counter:7@1.3.6.1.2.1.2.2.1.10"});
    ASSERT_NE(agent.port(), 0);
    EXPECT_EQ(snmpget(agent, ".1.3.6.1.2.1.2.2.1.10.1"), ".1.3.6.1.2.1.2.2.1.10.1 107\n");
    EXPECT_EQ(snmpget(agent, ".1.3.6.1.2.1.2.2.1.10.1"), ".1.3.6.1.2.1.2.2.1.10.1 114\n");
}

TEST(Faults, BadSpecStopsStartUp) {
    int status = 0;
    std::string out = run({testsupport::binDir() + "/kswsim", "--fault", "explode"}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("unknown fault 'explode'"), std::string::npos) << out;
}

TEST(BadInput, BadDataLineStopsStartUpWithFileAndLine) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("bad.data"), "1.3.6.1.2.1.1.1.0 OctetString \"ok\"\n1.3.6.1.2.1.1.2.0 Integer x\n");
    int status = 0;
    std::string out = run({testsupport::binDir() + "/kswsim", "--data", dir.file("bad.data")}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find(dir.file("bad.data") + ":2: bad Integer value 'x'"), std::string::npos) << out;
}

TEST(BadInput, BadOptionsStopStartUp) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--port", "65536"}, 2, "bad port '65536'"},
        {{"--address", "localhost"}, 1, "not an IPv4 address: localhost"},
        {{"--data", "/nonexistent/agent.data"}, 1, "/nonexistent/agent.data: cannot be read"},
        {{"--user", "alice:md5:short:none:"}, 1, "passwords need at least 8 characters"},
        {{"--engine-id", "0x8000"}, 2, "an engine ID has 5 to 32 bytes in hex"},
        {{"--log", "/nonexistent/requests.log"}, 1, "cannot write the log /nonexistent/requests.log"},
        {{"--community-read"}, 2, "--community-read needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{testsupport::binDir() + "/kswsim"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        int status = 0;
        std::string out = run(argv, &status);
        EXPECT_EQ(status, c.status) << c.args[0] << ": " << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.args[0] << ": " << out;
        EXPECT_EQ(out.find("listening on"), std::string::npos) << c.args[0];
    }
}

TEST(BadInput, MalformedDatagramsAreLoggedAndIgnored) {
    testsupport::TempDir dir;
    Kswsim agent({"--data", fixture("rows.data"), "--log", dir.file("requests.log")});
    ASSERT_NE(agent.port(), 0);
    UdpPeer peer;
    std::mt19937 random(7);
    Bytes valid = getRequest("quiver", 5);
    for (int i = 0; i < 300; ++i) {
        Bytes junk = valid;
        if (i % 3 == 0)
            junk.resize(random() % junk.size());
        for (int flips = 0; flips < 3 && !junk.empty(); ++flips)
            junk[random() % junk.size()] = static_cast<uint8_t>(random());
        peer.send(agent.port(), junk);
    }
    // The junk may have filled the agent's socket buffer, where the kernel
    // drops what comes next: ask until the agent answers, which it does
    // once it has read all of the junk.
    int32_t probe = 1000;
    bool drained = false;
    for (int round = 0; round < 20 && !drained; ++round) {
        peer.send(agent.port(), getRequest("quiver", ++probe));
        const auto replies = peer.receiveUntil([&](const Bytes& d) { return requestIdOf(d) == probe; }, 1s);
        drained = !replies.empty() && requestIdOf(replies.back()) == probe;
    }
    ASSERT_TRUE(drained) << "the agent still answers";
    peer.send(agent.port(), {});
    peer.send(agent.port(), getRequest("quiver", 6, kDescr, static_cast<kswsim::SnmpVersion>(2)));
    peer.send(agent.port(), getRequest("wrong", 7));
    peer.send(agent.port(), getRequest("quiver", 8));
    const auto replies = repliesUpTo(peer, 8);
    ASSERT_EQ(replies.size(), 1u) << "nothing for the refused ones";
    EXPECT_EQ(requestIdOf(replies[0]), 8);
    std::string log = testsupport::readFile(dir.file("requests.log"));
    EXPECT_NE(log.find("\"refused\":\"unknown community\""), std::string::npos);
    EXPECT_NE(log.find("\"refused\":\"unsupported SNMP version\""), std::string::npos);
    EXPECT_NE(log.find("\"refused\":\"malformed message\""), std::string::npos);
}

TEST(RequestLog, RecordsWhatWasAskedAndAnswered) {
    testsupport::TempDir dir;
    Kswsim agent({"--data", fixture("rows.data"), "--log", dir.file("requests.log")});
    ASSERT_NE(agent.port(), 0);
    run({"snmpset", "-v", "1", "-c", "lantern", "-t", "1", "-r", "0", agent.target(), ".1.3.6.1.2.1.1.5.0", "s", "a\"b",
         ".1.3.6.1.2.1.1.7.0", "i", "5"});
    run({"snmpget", "-v", "2c", "-c", "quiver", "-t", "1", "-r", "0", agent.target(), ".1.3.6.1.2.1.1.99.0"});
    auto entries = lines(testsupport::readFile(dir.file("requests.log")));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].find("\"version\":\"v1\",\"community\":\"lantern\",\"pdu\":\"set\""), std::string::npos);
    EXPECT_NE(entries[0].find("\"bindings\":[{\"oid\":\"1.3.6.1.2.1.1.5.0\",\"type\":\"OctetString\","
                              "\"value\":\"a\\\"b\",\"hex\":\"612262\"},{\"oid\":\"1.3.6.1.2.1.1.7.0\","
                              "\"type\":\"Integer\",\"value\":\"5\"}],\"error_status\":\"noError\""),
              std::string::npos)
        << entries[0];
    EXPECT_NE(entries[1].find("\"pdu\":\"get\""), std::string::npos);
    EXPECT_NE(entries[1].find("\"bindings\":[{\"oid\":\"1.3.6.1.2.1.1.99.0\"}]"), std::string::npos) << entries[1];
    EXPECT_EQ(entries[0].rfind("{\"time\":\"", 0), 0u);
}

TEST(RequestLog, NamesTheUserAndTheGetBulkCounts) {
    testsupport::TempDir dir;
    Kswsim agent({"--data", fixture("rows.data"), "--log", dir.file("requests.log"), "--user",
                  "walker:md5:authpass1:des:privpass1"});
    ASSERT_NE(agent.port(), 0);
    run({"snmpbulkget",
         "-v",
         "3",
         "-l",
         "authPriv",
         "-u",
         "walker",
         "-a",
         "MD5",
         "-A",
         "authpass1",
         "-x",
         "DES",
         "-X",
         "privpass1",
         "-t",
         "1",
         "-r",
         "0",
         "-Cn1",
         "-Cr3",
         agent.target(),
         ".1.3.6.1.2.1.1.1.0",
         ".1.3.6.1.2.1.1.5.0"});
    std::string log = testsupport::readFile(dir.file("requests.log"));
    EXPECT_NE(log.find("\"refused\":\"unknown engine ID\""), std::string::npos) << "the discovery: " << log;
    EXPECT_NE(log.find("\"version\":\"v3\",\"user\":\"walker\",\"pdu\":\"get-bulk\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"non_repeaters\":1,\"max_repetitions\":3,\"bindings\":[{\"oid\":\"1.3.6.1.2.1.1.1.0\"},"
                       "{\"oid\":\"1.3.6.1.2.1.1.5.0\"}],\"error_status\":\"noError\""),
              std::string::npos)
        << log;
}

TEST(Lifecycle, EndsCleanlyOnSigtermAndSigint) {
    for (int signal : {SIGTERM, SIGINT}) {
        Kswsim agent({"--data", fixture("rows.data")});
        ASSERT_NE(agent.port(), 0);
        int status = agent.stop(signal);
        EXPECT_TRUE(WIFEXITED(status)) << strsignal(signal) << ": " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << strsignal(signal);
    }
}

} // namespace faults_and_input_test
