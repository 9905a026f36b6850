// kswsim's table engine seen through net-snmp's snmpset and snmpget as
// independent clients: status columns of every kind, indexes the agent
// chooses, action objects and rules between objects.

#include <gtest/gtest.h>

#include "SimulatorHarness.h"

namespace net_snmp_tables_test {

using namespace simtest;

namespace {

const std::string kBase = ".1.3.6.1.4.1.64223.99.";
const std::string kNoSuchInstance = "No Such Instance";

// A request of net-snmp's `tool` with its arguments, and a text its output holds.
struct Exchange {
    std::string tool;
    std::vector<std::string> args;
    std::string expected;
};

// Runs the exchanges in order over SNMPv2c with the write community.
void runExchanges(const Kswsim& agent, const std::vector<Exchange>& exchanges) {
    for (const auto& exchange : exchanges) {
        std::vector<std::string> argv{exchange.tool, "-v", "2c", "-c", "lantern", "-On",
                                      "-Oq",         "-t", "1",  "-r", "0",       agent.target()};
        argv.insert(argv.end(), exchange.args.begin(), exchange.args.end());
        std::string out = run(argv);
        EXPECT_NE(out.find(exchange.expected), std::string::npos)
            << exchange.tool << " " << exchange.args.front() << ": " << out;
    }
}

Exchange set(const std::string& tail, int value, const std::string& expected = "") {
    return {"snmpset",
            {kBase + tail, "i", std::to_string(value)},
            expected.empty() ? kBase + tail + " " + std::to_string(value) + "\n" : expected};
}

Exchange get(const std::string& tail, const std::string& value) {
    return {"snmpget", {kBase + tail}, value == kNoSuchInstance ? value : kBase + tail + " " + value + "\n"};
}

} // namespace

TEST(NetSnmpTables, StatusColumnsOfEveryKind) {
    Kswsim agent({"--data", fixture("tables.data")});
    ASSERT_NE(agent.port(), 0);
    const std::string vlanMac = "10.1.4.2.0.27.122.1.2.9", trapHost = "12.1.3.10.0.0.20",
                      group = "13.1.4.6.114.97.100.105.117.115.10.0.0.6.2";
    runExchanges(agent, {
                            set(vlanMac, 3),
                            get(vlanMac, "3"),
                            get("10.1.3.2.0.27.122.1.2.9", "\"00 \""),
                            set(vlanMac, 2),
                            get(vlanMac, kNoSuchInstance),
                            set(trapHost, 2, "inconsistentValue"),
                            set(trapHost, 1),
                            get("12.1.2.10.0.0.20", "\"public\""),
                            set(trapHost, 2),
                            get(trapHost, "2"),
                            set(group, 1),
                            get(group, "1"),
                            set(group, 2),
                            get(group, kNoSuchInstance),
                            set("15.1.3.3", 4, "wrongValue"),
                            set("15.1.3.2", 6),
                            get("15.1.2.2", kNoSuchInstance),
                            get("15.1.2.1", "\"console\""),
                            get("18.1.9.7.254.128.0.0.0.0.0.0.2.27.122.255.254.67.1.0.0.27.122.67.1.0.2.104.105.192."
                                "168.1.1.3.1.3.6.104."
                                "111.115.116",
                                "5"),
                        });
}

TEST(NetSnmpTables, AgentChoosesTheLowestFreeIndex) {
    Kswsim agent({"--data", fixture("tables.data")});
    ASSERT_NE(agent.port(), 0);
    runExchanges(
        agent,
        {
            {"snmpset", {kBase + "16.1.4.1.0", "i", "4", kBase + "16.1.3.1.0", "i", "2"}, kBase + "16.1.3.1.0 2\n"},
            get("16.1.3.1.3", "2"),
            get("16.1.4.1.3", "1"),
            get("16.1.4.1.0", kNoSuchInstance),
            set("16.1.4.1.3", 4, "inconsistentValue"),
            set("16.1.4.1.0", 4),
            get("16.1.4.1.5", "1"),
            set("17.1.3.0", 4),
            get("17.1.3.2", "1"),
            set("17.1.3.0", 4, "resourceUnavailable"),
        });
}

TEST(NetSnmpTables, ActionObjectsAndRules) {
    Kswsim agent({"--data", fixture("tables.data")});
    ASSERT_NE(agent.port(), 0);
    runExchanges(agent,
                 {
                     set("20.1.0", 2),
                     get("20.1.0", "1"),
                     get("16.1.4.1.1", kNoSuchInstance),
                     get("17.1.3.3", kNoSuchInstance),
                     get("22.1.4.1", "8589934597"),
                     set("21.1.0", 2),
                     get("22.1.4.1", "0"),
                     get("22.1.3.1", "0"),
                     set("23.1.0", 1),
                     get("23.1.0", "2"),
                     get("23.2.0", "3"),
                     get("23.2.0", "1"),
                     set("24.1.0", 30, "inconsistentValue"),
                     set("24.1.0", 29),
                     get("24.1.0", "29"),
                     set("25.2.0", 81, "inconsistentValue"),
                     {"snmpset", {kBase + "25.1.0", "i", "40", kBase + "25.2.0", "i", "30"}, kBase + "25.2.0 30\n"},
                     get("25.1.0", "40"),
                 });
}

TEST(NetSnmpTables, Version3ProtocolNamesInAnyCase) {
    Kswsim agent({"--data", fixture("tables.data"), "--user", "upper:SHA:authpass1:DES:privpass1"});
    ASSERT_NE(agent.port(), 0);
    std::string out = run({"snmpget", "-v", "3",         "-On",          "-Oq",           "-t",
                           "1",       "-r", "0",         "-l",           "authPriv",      "-u",
                           "upper",   "-a", "sha",       "-A",           "authpass1",     "-x",
                           "des",     "-X", "privpass1", agent.target(), kBase + "25.1.0"});
    EXPECT_EQ(out, kBase + "25.1.0 80\n");
}

} // namespace net_snmp_tables_test
