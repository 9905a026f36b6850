// The driver's walk of the interfaces table of net-snmp's agent gives the
// rows that net-snmp's own snmpwalk gives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "KswsimAgent.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace snmpd_walk_test {

namespace {

using namespace std::chrono_literals;

const MxSNMPVarDef InterfaceTable[] = {
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.2.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.3", "Type", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.4", "Mtu", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

class SnmpdPeer {
public:
    bool Start() {
        testsupport::writeFile(dir.file("snmpd.conf"), "rocommunity public 127.0.0.1\n");
        std::filesystem::create_directories(dir.file("persist"));
        port = static_cast<uint16_t>(testsupport::freeUdpPort());
        if (!agent.start({"snmpd", "-f", "-Lo", "-C", "-c", dir.file("snmpd.conf"),
                          "--persistentDir=" + dir.file("persist"), "udp:127.0.0.1:" + std::to_string(port)},
                         {"MIBS=", "MIBDIRS=" + dir.path()}))
            return false;
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (!Tool("snmpget", "1.3.6.1.2.1.1.3.0").empty())
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // The output lines of a net-snmp tool run on one OID ("-On -Oq" form).
    std::vector<std::string> Tool(const std::string& tool, const std::string& oid) const {
        testsupport::TestProcess process;
        std::vector<std::string> lines;
        if (!process.start({tool, "-M", dir.path(), "-m", "", "-v2c", "-c", "public", "-t", "1", "-r", "0", "-On",
                            "-Oq", "127.0.0.1:" + std::to_string(port), oid}))
            return lines;
        while (auto line = process.readLine(20s))
            lines.push_back(*line);
        return lines;
    }

    uint16_t Port() const { return port; }

private:
    testsupport::TempDir dir;
    testsupport::TestProcess agent;
    uint16_t port = 0;
};

class CollectingDriver : public MxSNMPRequest2Controls {
public:
    using MxSNMPRequest2Controls::MxSNMPRequest2Controls;
    void OnRow() override {
        std::string row;
        for (int i = 0; i < Request.VarList.GetCount(); ++i)
            row += (i ? "|" : "") + *Request.VarList.GetVar(i)->Value;
        Rows.push_back(row);
    }
    std::vector<std::string> Rows;
};

// snmpwalk's lines of every column, joined into rows as the driver shows them.
std::vector<std::string> RowsOfSnmpwalk(const SnmpdPeer& peer) {
    std::map<int, std::vector<std::string>> rows;
    for (const MxSNMPVarDef* column = InterfaceTable + 1; column->Oid; ++column)
        for (const std::string& line : peer.Tool("snmpwalk", column->Oid)) {
            const std::string prefix = std::string(".") + column->Oid + ".";
            const std::size_t blank = line.find(' ');
            if (line.rfind(prefix, 0) != 0 || blank == std::string::npos)
                continue;
            std::string value = line.substr(blank + 1);
            if (value.size() >= 2 && value.front() == '"')
                value = value.substr(1, value.size() - 2);
            rows[std::stoi(line.substr(prefix.size(), blank - prefix.size()))].push_back(value);
        }
    std::vector<std::string> joined;
    for (const auto& [index, values] : rows) {
        std::string row = std::to_string(index);
        for (const std::string& value : values)
            row += "|" + value;
        joined.push_back(row);
    }
    return joined;
}

TEST(SnmpdWalkTest, TheDriversWalkEqualsSnmpwalk) {
    SnmpdPeer peer;
    ASSERT_TRUE(peer.Start());
    fwtest::UseAgent(peer.Port(), 1);
    DeviceSettings.ReadCommunity = "public";
    CollectingDriver driver(nullptr);
    driver.Request.VarList = MxSNMPVarList(InterfaceTable, MVT_FMV, 1);
    ASSERT_TRUE(driver.GetValues());
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return !driver.Busy; }, vcl::testing::ReplyLimitMs));
    const std::vector<std::string> expected = RowsOfSnmpwalk(peer);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(driver.Rows, expected);
}

// The route number and discards of the IP forwarding group, as the CIDR
// route information page reads them: net-snmp's agent holds the first but
// not the second, and the read still shows the number it holds.
const MxSNMPVarDef RouteScalars[] = {
    {"1.3.6.1.2.1.4.24.6", "Route Number", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.4.24.8", "Route Discards", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

class ErrorRecordingDriver : public MxSNMPRequest2Controls {
public:
    using MxSNMPRequest2Controls::MxSNMPRequest2Controls;
    void OnGetError(const MxSNMPError& error) override { Errors.push_back(error.Message); }
    std::vector<std::string> Errors;
};

TEST(SnmpdWalkTest, AScalarTheAgentLacksReadsAsNoValueBesideTheOnesItHolds) {
    SnmpdPeer peer;
    ASSERT_TRUE(peer.Start());
    const std::vector<std::string> number = peer.Tool("snmpget", "1.3.6.1.2.1.4.24.6.0");
    const std::vector<std::string> discards = peer.Tool("snmpget", "1.3.6.1.2.1.4.24.8.0");
    ASSERT_EQ(number.size(), 1u);
    ASSERT_EQ(discards.size(), 1u);
    ASSERT_NE(discards[0].find("No Such"), std::string::npos) << discards[0];
    fwtest::UseAgent(peer.Port(), 1);
    DeviceSettings.ReadCommunity = "public";
    ErrorRecordingDriver driver(nullptr);
    driver.Request.VarList = MxSNMPVarList(RouteScalars, SVT_SV, 0);
    ASSERT_TRUE(driver.GetValues());
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return !driver.Busy; }, vcl::testing::ReplyLimitMs));
    EXPECT_TRUE(driver.Errors.empty()) << driver.Errors.front();
    EXPECT_EQ(*driver.Request.VarList.GetVar(0)->Value, number[0].substr(number[0].find(' ') + 1));
    EXPECT_EQ(*driver.Request.VarList.GetVar(1)->Value, "(NULL)");
}

} // namespace

} // namespace snmpd_walk_test
