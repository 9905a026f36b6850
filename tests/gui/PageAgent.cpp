#include "PageAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <set>

#include "catalogue/Catalogue.h"
#include "framework/MxDeviceSettings.h"
#include "vcl/Testing.h"

namespace guitest {

namespace {

std::string PageData() {
    std::string data = R"(1.3.6.1.2.1.1.1.0 OctetString "KSW-7430-28DU test agent"
1.3.6.1.2.1.1.5.0 OctetString "ksw7430" rw
1.3.6.1.4.1.99.10.1.0 Integer 5 rw
1.3.6.1.4.1.99.10.2.0 Integer 1 rw
1.3.6.1.4.1.99.10.3.0 IpAddress 10.0.0.1 rw
1.3.6.1.4.1.99.10.4.0 Counter32 77
table 1.3.6.1.4.1.99.4.1 integer
column 1.3.6.1.4.1.99.4.1.2 OctetString rw
rowstatus 1.3.6.1.4.1.99.4.1.3
1.3.6.1.4.1.99.4.1.2.1 OctetString "first"
1.3.6.1.4.1.99.4.1.3.1 Integer 1
1.3.6.1.4.1.99.4.1.2.2 OctetString "second"
1.3.6.1.4.1.99.4.1.3.2 Integer 1
table 1.3.6.1.4.1.99.2.1 integer
column 1.3.6.1.4.1.99.2.1.2 Integer ro
)";
    // Ports 1 and 136 are members: bit 0 of octet 0 and bit 7 of octet 16.
    std::string members = "80" + std::string(30, '0') + "01";
    members += std::string(192 - members.size(), '0');
    data += "1.3.6.1.4.1.99.10.5.0 OctetString 0x" + members + " rw\n";
    for (int row = 1; row <= 40; ++row)
        data += "1.3.6.1.4.1.99.2.1.2." + std::to_string(row) + " Integer " + std::to_string(row * 11) + "\n";
    return data;
}

// The object that Settle asks for, read by no page.
constexpr const char* SettleOid = "1.3.6.1.4.1.99.99.0";

// Whether the data has a hold fault ("fault hold..." or "fault sethold...").
bool HoldsReplies(const std::string& data) {
    for (const std::string fault : {"fault hold", "fault sethold"})
        for (size_t at = data.find(fault); at != std::string::npos; at = data.find(fault, at + 1))
            if (at == 0 || data[at - 1] == '\n')
                return true;
    return false;
}

// The session's time-out with an agent that holds replies, in hundredths
// of a second: a held request waits for the test's release, however long a
// loaded machine takes to get there, instead of being sent again or given
// up after the usual second.
constexpr int32_t HeldRequestTimeout = 3000;

void UseAgent(uint16_t port, bool holdsReplies) {
    static testsupport::TempDir bootCounterDir;
    if (!GlobalSession)
        StartSnmpSession(bootCounterDir.path());
    DeviceSettings.SetDefaults();
    DeviceSettings.Port = port;
    DeviceSettings.Version = 1;
    if (holdsReplies)
        DeviceSettings.Timeout = HeldRequestTimeout;
}

} // namespace

void UseV3User(const std::string& authPassword) {
    DeviceSettings.Version = 3;
    DeviceSettings.SecurityModel = 3;
    DeviceSettings.SecurityLevel = 3;
    DeviceSettings.SecurityName = "operator";
    DeviceSettings.AuthProtocol = 3;
    DeviceSettings.AuthPassword = authPassword;
    DeviceSettings.PrivProtocol = 2;
    DeviceSettings.PrivPassword = "private88";
}

PageAgent::PageAgent(const std::string& extraData, const std::vector<std::string>& moreArguments) {
    testsupport::writeFile(dir.file("agent.data"), PageData() + extraData);
    std::vector<std::string> arguments = {
        "--port",           "0", "--data", dir.file("agent.data"), "--log", dir.file("requests.log"), "--control",
        dir.file("control")};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    port = static_cast<uint16_t>(testsupport::startKswsim(process, arguments));
    if (port == 0) {
        ADD_FAILURE() << "kswsim did not come up";
        return;
    }
    UseAgent(port, HoldsReplies(extraData));
}

std::vector<std::vector<LoggedBinding>> PageAgent::Requests(const std::string& pdu) const {
    std::vector<std::vector<LoggedBinding>> requests = LoggedRequests(dir.file("requests.log"), pdu);
    std::erase_if(requests, [](const std::vector<LoggedBinding>& bindings) {
        return bindings.size() == 1 && bindings[0].Oid == SettleOid;
    });
    return requests;
}

void PageAgent::Hold() {
    ASSERT_FALSE(holding) << "a hold lasts already";
    ASSERT_TRUE(process.signal(SIGRTMIN)) << "kswsim is not running";
    holding = true;
}

void PageAgent::Release() {
    ASSERT_TRUE(holding) << "no hold lasts";
    ASSERT_TRUE(process.signal(SIGRTMIN)) << "kswsim is not running";
    holding = false;
}

void PageAgent::ReleaseAfter(std::chrono::milliseconds after) {
    ASSERT_TRUE(holding) << "no hold lasts";
    JoinRelease();
    holding = false;
    releaser = std::thread([this, after] {
        std::this_thread::sleep_for(after);
        process.signal(SIGRTMIN);
    });
}

void PageAgent::Faults(const std::vector<std::string>& specs) {
    std::string lines;
    for (const std::string& spec : specs)
        lines += spec + "\n";
    testsupport::writeFile(dir.file("control"), lines);
    // kswsim reads its control file again at this signal, before it answers
    // the next request: the signal is pending before any request sent after it.
    ASSERT_TRUE(process.signal(SIGRTMIN + 2)) << "kswsim is not running";
}

void PageAgent::JoinRelease() {
    if (releaser.joinable())
        releaser.join();
}

PageAgent::~PageAgent() { JoinRelease(); }

bool PageAgent::Settle() const {
    const auto settled = [&] {
        return testsupport::readFile(dir.file("requests.log")).find(std::string("\"") + SettleOid + "\"") !=
               std::string::npos;
    };
    testsupport::TestProcess get;
    if (!get.start({"snmpget", "-v2c", "-c", DeviceSettings.ReadCommunity, "-t", "5", "-r", "0",
                    "127.0.0.1:" + std::to_string(port), SettleOid},
                   {"MIBS=", "MIBDIRS=/nonexistent"}))
        return false;
    return vcl::testing::waitUntil(settled, vcl::testing::ReplyLimitMs);
}

std::vector<std::string> PageAgent::SetTexts(const std::string& prefix) const {
    return SetTexts(prefix, [](const LoggedBinding& binding) { return binding.Value; });
}

std::vector<std::string> PageAgent::SetTexts(const std::string& prefix,
                                             const std::function<std::string(const LoggedBinding&)>& value) const {
    std::vector<std::string> sets;
    for (const auto& request : Requests("set")) {
        std::string line;
        for (const LoggedBinding& binding : request) {
            const std::string oid = binding.Oid.rfind(prefix, 0) == 0 ? binding.Oid.substr(prefix.size()) : binding.Oid;
            line += (line.empty() ? "" : " ") + oid + "=" + value(binding);
        }
        sets.push_back(line);
    }
    return sets;
}

std::vector<LoggedBinding> LoggedBindings(const std::string& line) {
    static const std::regex binding(
        R"re(\{"oid":"([0-9.]+)"(?:,"type":"([^"]*)")?(?:,"value":"((?:[^"\\]|\\.)*)")?(?:,"hex":"([0-9A-F]*)")?)re");
    std::vector<LoggedBinding> bindings;
    for (std::sregex_iterator it(line.begin(), line.end(), binding), last; it != last; ++it)
        bindings.push_back({(*it)[1], (*it)[3], (*it)[4], (*it)[2]});
    return bindings;
}

std::vector<std::vector<LoggedBinding>> LoggedRequests(const std::string& logFile, const std::string& pdu) {
    static const std::regex requestId(R"re("request_id":([0-9]+))re");
    std::vector<std::vector<LoggedBinding>> requests;
    // A request sent again after its time-out keeps its id: the window asked once.
    std::set<std::string> ids;
    const std::string text = testsupport::readFile(logFile);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line.find("\"pdu\":\"" + pdu + "\"") == std::string::npos)
            continue;
        std::smatch id;
        if (std::regex_search(line, id, requestId) && !ids.insert(id[1]).second)
            continue;
        requests.push_back(LoggedBindings(line));
    }
    return requests;
}

std::string SimulatorData(const std::string& file, const std::string& extra) {
    return "include " + testsupport::sourceDir() + "/simulator/data/" + file + "\n" + extra;
}

std::string SwitchData(const std::string& extra) { return SimulatorData("ksw7430-28du.data", extra); }

std::string ReadableValue(const LoggedBinding& binding) {
    const std::string& logged = binding.Value;
    if (logged.find("\\u") == std::string::npos)
        return logged;
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (std::size_t i = 0; i < logged.size(); ++i) {
        unsigned octet = static_cast<unsigned char>(logged[i]);
        if (logged.compare(i, 2, "\\u") == 0 && i + 6 <= logged.size()) {
            octet = static_cast<unsigned>(std::stoul(logged.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else if (logged[i] == '\\' && i + 1 < logged.size()) {
            octet = static_cast<unsigned char>(logged[++i]);
        }
        hex += digits[(octet >> 4) & 0xF];
        hex += digits[octet & 0xF];
    }
    return hex;
}

const MxSNMPVarDef SettingsGroup[] = {
    {"1.3.6.1.2.1.1.1", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.1.5", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.10.1", "Level", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.99.10.2", "State", SYN_INTEGER, ACC_READWRITE, &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.99.10.3", "Server", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.99.10.4", "Hits", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef EntryTable[] = {
    {" ", "Entry", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.4.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.4.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

const MxSNMPVarDef CounterRows[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.2.1.2", "Value", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef PortMembers[] = {
    {"1.3.6.1.4.1.99.10.5", "Members", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

std::string PortNumbers() {
    std::string text;
    for (int bit = 0; bit < 768; ++bit)
        text += (bit ? "," : "") + std::to_string(bit);
    return text;
}

} // namespace guitest
