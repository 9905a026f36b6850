// kswsim against net-snmp's command-line tools as independent peers.

#include <gtest/gtest.h>

#include <algorithm>

#include "SimulatorHarness.h"
#include "simulator/DataFile.h"
#include "simulator/MibStore.h"

namespace net_snmp_peer_test {

using namespace simtest;

namespace {

const std::string kRow = "1.3.6.1.4.1.64223.99.2.1"; // fixture table entry
const std::string kNewRow = ".10.0.0.2.1.98";        // instance 10.0.0.2 / "b"

// The OIDs of the "OID value" lines of a tool run with numeric OIDs and
// bare values (not the line that marks the end of the MIB).
std::vector<std::string> oidsOf(const std::string& output) {
    std::vector<std::string> oids;
    for (const auto& line : lines(output)) {
        if (line.empty() || line[0] != '.' || line.find("No more variables") != std::string::npos)
            continue;
        oids.push_back(line.substr(1, line.find(' ') - 1));
    }
    return oids;
}

// The end of a tool's output: why a walk stopped, when it stopped early.
std::string endOf(const std::string& output) {
    return output.substr(output.size() - std::min<size_t>(output.size(), 300));
}

// Every OID of a data file, in walk order, skipping Counter64 when asked.
std::vector<std::string> walkOfData(const std::string& file, bool skipCounter64) {
    kswsim::MibData data;
    kswsim::loadDataFile(file, data);
    kswsim::MibStore store(data);
    std::vector<std::string> oids;
    kswsim::Oid at{0};
    while (auto found = store.next(at, skipCounter64)) {
        oids.push_back(kswsim::oidText(found->oid));
        at = found->oid;
    }
    return oids;
}

// A community-based tool run: numeric OIDs, bare values. A walk of the
// whole data is a few thousand round trips, and on a loaded machine one of
// the replies may come late: the tools wait 5 s and try three times.
std::string tool(const std::string& name, const Kswsim& agent, const std::string& community, const std::string& version,
                 std::initializer_list<std::string> args) {
    std::vector<std::string> argv{name,  "-v", version, "-c", community, "-On",
                                  "-Oq", "-t", "5",     "-r", "2",       agent.target()};
    argv.insert(argv.end(), args);
    return run(argv);
}

} // namespace

TEST(NetSnmpPeer, WalksMatchTheDefaultData) {
    Kswsim agent;
    ASSERT_NE(agent.port(), 0);
    std::string file = shippedData("ksw7430-28du.data");
    auto all = walkOfData(file, false);
    ASSERT_GT(all.size(), 600u);
    std::string out = tool("snmpwalk", agent, "quiver", "2c", {".1"});
    EXPECT_EQ(oidsOf(out), all) << endOf(out);
    out = tool("snmpbulkwalk", agent, "quiver", "2c", {"-Cr50", ".1"});
    EXPECT_EQ(oidsOf(out), all) << endOf(out);
    out = tool("snmpwalk", agent, "quiver", "1", {".1"});
    EXPECT_EQ(oidsOf(out), walkOfData(file, true)) << "SNMPv1 walks pass Counter64 objects by\n" << endOf(out);
}

TEST(NetSnmpPeer, StackDataServesTheUnitTable) {
    Kswsim agent({"--data", shippedData("ksw7430-stack.data")});
    ASSERT_NE(agent.port(), 0);
    std::string out = tool("snmpwalk", agent, "quiver", "2c", {".1.3.6.1.4.1.64223.12.11.1.9.4.1.9"});
    auto found = lines(out);
    ASSERT_EQ(found.size(), 12u) << out;
    EXPECT_EQ(found[0], ".1.3.6.1.4.1.64223.12.11.1.9.4.1.9.1 \"KSW-7430-28DU\"");
    EXPECT_EQ(found[3], ".1.3.6.1.4.1.64223.12.11.1.9.4.1.9.4 \"KSW-7430-52R\"");
    EXPECT_EQ(found[11], ".1.3.6.1.4.1.64223.12.11.1.9.4.1.9.12 \"NOT_EXIST\"");
    EXPECT_EQ(tool("snmpget", agent, "quiver", "2c", {".1.3.6.1.4.1.64223.12.11.1.9.6.0"}),
              ".1.3.6.1.4.1.64223.12.11.1.9.6.0 1\n");
}

TEST(NetSnmpPeer, SetsAreAtomic) {
    Kswsim agent({"--data", fixture("rows.data")});
    ASSERT_NE(agent.port(), 0);
    std::string out =
        tool("snmpset", agent, "lantern", "2c", {".1.3.6.1.2.1.1.5.0", "s", "changed", ".1.3.6.1.2.1.1.1.0", "s", "x"});
    EXPECT_NE(out.find("notWritable"), std::string::npos) << out;
    EXPECT_NE(out.find("Failed object: .1.3.6.1.2.1.1.1.0"), std::string::npos) << out;
    out =
        tool("snmpset", agent, "lantern", "2c", {".1.3.6.1.2.1.1.5.0", "s", "changed", ".1.3.6.1.2.1.1.7.0", "s", "x"});
    EXPECT_NE(out.find("wrongType"), std::string::npos) << out;
    auto get = [&] { return tool("snmpget", agent, "quiver", "2c", {".1.3.6.1.2.1.1.5.0"}); };
    EXPECT_EQ(get(), ".1.3.6.1.2.1.1.5.0 \"fixture\"\n") << "refused sets change nothing";

    out = tool("snmpset", agent, "lantern", "1", {".1.3.6.1.2.1.1.5.0", "s", "v1", ".1.3.6.1.2.1.1.7.0", "s", "x"});
    EXPECT_NE(out.find("badValue"), std::string::npos) << out;
    out =
        tool("snmpset", agent, "lantern", "2c", {".1.3.6.1.2.1.1.5.0", "s", "changed", ".1.3.6.1.2.1.1.7.0", "i", "4"});
    EXPECT_EQ(get(), ".1.3.6.1.2.1.1.5.0 \"changed\"\n") << out;
}

TEST(NetSnmpPeer, RowStatusCreatesAndDestroysRows) {
    Kswsim agent({"--data", fixture("rows.data")});
    ASSERT_NE(agent.port(), 0);
    std::string status = "." + kRow + ".6" + kNewRow, port = "." + kRow + ".3" + kNewRow;
    std::string out = tool("snmpset", agent, "lantern", "2c", {status, "i", "4"});
    EXPECT_NE(out.find("inconsistentValue"), std::string::npos) << "the port is required: " << out;
    out = tool("snmpset", agent, "lantern", "2c", {status, "i", "4", port, "i", "1812"});
    EXPECT_EQ(lines(out).size(), 2u) << out;
    std::string walk = tool("snmpwalk", agent, "quiver", "2c", {"." + kRow});
    EXPECT_NE(walk.find("." + kRow + ".4" + kNewRow + " 10"), std::string::npos) << "default filled in: " << walk;
    EXPECT_NE(walk.find(status + " 1"), std::string::npos) << walk;

    out = tool("snmpset", agent, "lantern", "2c", {status, "i", "6"});
    walk = tool("snmpwalk", agent, "quiver", "2c", {"." + kRow});
    EXPECT_EQ(walk.find(kNewRow), std::string::npos) << walk;
    EXPECT_EQ(lines(walk).size(), 4u) << "the fixture's own row stays: " << walk;
}

TEST(NetSnmpPeer, CommunitiesDecideAccess) {
    Kswsim agent({"--data", fixture("rows.data"), "--community-read", "r3ad", "--community-write", "wr1te"});
    ASSERT_NE(agent.port(), 0);
    EXPECT_EQ(tool("snmpget", agent, "r3ad", "2c", {".1.3.6.1.2.1.1.7.0"}), ".1.3.6.1.2.1.1.7.0 72\n");
    EXPECT_EQ(tool("snmpget", agent, "wr1te", "2c", {".1.3.6.1.2.1.1.7.0"}), ".1.3.6.1.2.1.1.7.0 72\n");
    // An unknown community gets no answer.
    std::string out =
        run({"snmpget", "-v", "2c", "-c", "quiver", "-t", "1", "-r", "0", agent.target(), ".1.3.6.1.2.1.1.7.0"});
    EXPECT_NE(out.find("Timeout"), std::string::npos) << out;
    out = tool("snmpset", agent, "r3ad", "2c", {".1.3.6.1.2.1.1.7.0", "i", "1"});
    EXPECT_NE(out.find("noAccess"), std::string::npos) << out;
}

TEST(NetSnmpPeer, Version3UsersWithDes) {
    Kswsim agent({"--data", fixture("rows.data"), "--user", "md5des:md5:authpass1:des:privpass1", "--user",
                  "shades:sha:authpass2:des:privpass2", "--user", "shaonly:sha:authpass3:none:"});
    ASSERT_NE(agent.port(), 0);
    struct Case {
        std::vector<std::string> security;
        std::string expected;
    } cases[] = {
        {{"-l", "authPriv", "-u", "md5des", "-a", "MD5", "-A", "authpass1", "-x", "DES", "-X", "privpass1"},
         ".1.3.6.1.2.1.1.7.0 72\n"},
        {{"-l", "authPriv", "-u", "shades", "-a", "SHA", "-A", "authpass2", "-x", "DES", "-X", "privpass2"},
         ".1.3.6.1.2.1.1.7.0 72\n"},
        {{"-l", "authNoPriv", "-u", "shaonly", "-a", "SHA", "-A", "authpass3"}, ".1.3.6.1.2.1.1.7.0 72\n"},
        {{"-l", "authNoPriv", "-u", "shaonly", "-a", "SHA", "-A", "authpass3", "-E", "0x8000FADF04636F6E74657874"},
         ".1.3.6.1.2.1.1.7.0 72\n"},
        {{"-l", "noAuthNoPriv", "-u", "shaonly"}, "Unsupported security level"},
        {{"-l", "authNoPriv", "-u", "md5des", "-a", "MD5", "-A", "authpass1"}, "Unsupported security level"},
        {{"-l", "authPriv", "-u", "shaonly", "-a", "SHA", "-A", "authpass3", "-x", "DES", "-X", "privpass3"},
         "Unsupported security level"},
        {{"-l", "authPriv", "-u", "md5des", "-a", "MD5", "-A", "wrongpass", "-x", "DES", "-X", "privpass1"},
         "Authentication failure"},
        {{"-l", "authNoPriv", "-u", "nobody", "-a", "MD5", "-A", "authpass1"}, "Unknown user name"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{"snmpget", "-v", "3", "-On", "-Oq", "-t", "1", "-r", "0"};
        argv.insert(argv.end(), c.security.begin(), c.security.end());
        argv.insert(argv.end(), {agent.target(), ".1.3.6.1.2.1.1.7.0"});
        std::string out = run(argv);
        EXPECT_NE(out.find(c.expected), std::string::npos) << c.security[3] << ": " << out;
    }
    std::vector<std::string> set{"snmpset",
                                 "-v",
                                 "3",
                                 "-On",
                                 "-Oq",
                                 "-t",
                                 "1",
                                 "-r",
                                 "0",
                                 "-l",
                                 "authPriv",
                                 "-u",
                                 "md5des",
                                 "-a",
                                 "MD5",
                                 "-A",
                                 "authpass1",
                                 "-x",
                                 "DES",
                                 "-X",
                                 "privpass1",
                                 agent.target(),
                                 ".1.3.6.1.2.1.1.5.0",
                                 "s",
                                 "secret name"};
    EXPECT_EQ(run(set), ".1.3.6.1.2.1.1.5.0 \"secret name\"\n");
}

TEST(NetSnmpPeer, DefaultDataServesVersion3Walks) {
    Kswsim agent({"--user", "walker:md5:authpass1:des:privpass1"});
    ASSERT_NE(agent.port(), 0);
    std::string out = run({"snmpwalk",  "-v", "3",        "-On", "-Oq",       "-t",           "5",   "-r",
                           "2",         "-l", "authPriv", "-u",  "walker",    "-a",           "MD5", "-A",
                           "authpass1", "-x", "DES",      "-X",  "privpass1", agent.target(), ".1"});
    EXPECT_EQ(oidsOf(out), walkOfData(shippedData("ksw7430-28du.data"), false)) << endOf(out);
}

TEST(NetSnmpPeer, GivenAddressPortEngineIdAndShippedFileName) {
    const int port = testsupport::keptUdpPort();
    Kswsim agent({"--address", "127.0.0.1", "--port", std::to_string(port), "--engine-id", "0x8000FADF0461626364",
                  "--data", "ksw7430-stack.data", "--user", "walker:sha:authpass1:des:privpass1"});
    ASSERT_EQ(agent.port(), port);
    auto get = [&](const char* engineId) {
        return run({"snmpget",
                    "-v",
                    "3",
                    "-On",
                    "-Oq",
                    "-t",
                    "1",
                    "-r",
                    "0",
                    "-e",
                    engineId,
                    "-l",
                    "authPriv",
                    "-u",
                    "walker",
                    "-a",
                    "SHA",
                    "-A",
                    "authpass1",
                    "-x",
                    "DES",
                    "-X",
                    "privpass1",
                    agent.target(),
                    ".1.3.6.1.4.1.64223.12.11.1.9.6.0"});
    };
    EXPECT_EQ(get("0x8000FADF0461626364"), ".1.3.6.1.4.1.64223.12.11.1.9.6.0 1\n")
        << "the stack file, found by its bare name, under the given engine ID";
    EXPECT_EQ(get("0x8000FADF046B7377").find(".1.3.6.1.4.1.64223.12.11.1.9.6.0"), std::string::npos)
        << "keys localised to another engine ID do not get through";
}

TEST(NetSnmpPeer, RepliesStayWithinTheMessageSize) {
    testsupport::TempDir dir;
    Kswsim agent({"--data", writeLargeValues(dir)});
    ASSERT_NE(agent.port(), 0);
    std::string out =
        tool("snmpget", agent, "quiver", "2c",
             {".1.3.6.1.4.1.64223.99.5.1.0", ".1.3.6.1.4.1.64223.99.5.2.0", ".1.3.6.1.4.1.64223.99.5.3.0"});
    EXPECT_NE(out.find("tooBig"), std::string::npos) << out;
    out = tool("snmpbulkget", agent, "quiver", "2c", {"-Cr5", ".1.3.6.1.4.1.64223.99.5"});
    EXPECT_EQ(oidsOf(out), (std::vector<std::string>{"1.3.6.1.4.1.64223.99.5.1.0", "1.3.6.1.4.1.64223.99.5.2.0"}))
        << "a get-bulk reply is cut short to what fits";
}

TEST(NetSnmpPeer, ASetAnsweredTooBigChangesNothing) {
    Kswsim agent;
    ASSERT_NE(agent.port(), 0);
    for (const char* version : {"1", "2c"}) {
        std::string out =
            tool("snmpset", agent, "lantern", version, {".1.3.6.1.2.1.1.6.0", "s", std::string(3000, 'x')});
        EXPECT_NE(out.find("tooBig"), std::string::npos) << version << ": " << out;
        EXPECT_EQ(tool("snmpget", agent, "quiver", version, {".1.3.6.1.2.1.1.6.0"}), ".1.3.6.1.2.1.1.6.0 \"\"\n")
            << version;
    }
}

} // namespace net_snmp_peer_test
