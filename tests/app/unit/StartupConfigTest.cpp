#include "app/StartupConfig.h"

#include <gtest/gtest.h>

#include "app/ModulePaths.h"
#include "platform/Registry.h"
#include "tests/support/TestProcess.h"

namespace startup_config_test {

using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Runs the command line from the session's start-up defaults (version 0,
// as the main window sets it), with the device 10.0.0.1's settings file
// when one is given.
void StartWith(const std::vector<std::string>& args, const char* settingsFile, MxDeviceSettings& settings,
               ConnectionTexts& texts) {
    TempDir dir;
    if (settingsFile)
        writeFile(dir.file("10.0.0.1.cfg"), settingsFile);
    settings.SetDefaults();
    settings.Version = 0;
    ApplyCommandLine(args, dir.path() + "/", settings, texts);
}

struct PrecedenceCase {
    const char* name;
    std::vector<std::string> args;
    const char* settingsFile; // nullptr: no file for the device
    // Expected outcome.
    uint8_t version;
    uint16_t port;
    const char* readCommunity;
    const char* securityName;
    int32_t securityLevel;
    const char* versionText;
};

void PrintTo(const PrecedenceCase& c, std::ostream* os) { *os << c.name; }

const char* const V3File = "[Program Information]\n"
                           "AgentPort=1161\nVersion=3\nSecurityModel=3\nSecurityLevel=2\n"
                           "SecurityName=fileuser\nAuthProtocol=1\nPrivProtocol=0\n";

const PrecedenceCase Cases[] = {
    {"address alone reads no file", {"/I10.0.0.1"}, V3File, 0, 161, "quiver", "", 1, ""},
    {"file read before each later argument", {"/I10.0.0.1", "/Rr"}, V3File, 3, 1161, "r", "fileuser", 3, "3"},
    {"v3 by switch admits the name", {"/I10.0.0.1", "/v3", "/nbob"}, nullptr, 3, 161, "quiver", "bob", 1, "3"},
    {"name before v3 is ignored", {"/I10.0.0.1", "/nbob", "/v3"}, nullptr, 3, 161, "quiver", "", 1, "3"},
    {"switch level taken as given", {"/I10.0.0.1", "/v3", "/l2"}, nullptr, 3, 161, "quiver", "", 2, "3"},
    {"file replaces an earlier switch", {"/I10.0.0.1", "/nbob", "/Rr"}, V3File, 3, 1161, "r", "fileuser", 3, "3"},
    {"last /v wins over the file", {"/I10.0.0.1", "/Rr", "/v1"}, V3File, 1, 1161, "r", "fileuser", 3, "1"},
    {"switch after /R text holding /I is an address", {"/Rxx/I10.0.0.1"}, nullptr, 0, 161, "quiver", "", 1, ""},
    {"missing keys keep the current values",
     {"/I10.0.0.1", "/v3", "/t2000", "/Rr"},
     "[Program Information]\nSecurityName=x\n",
     3,
     2000,
     "r",
     "x",
     1,
     "3"},
};

class Precedence : public ::testing::TestWithParam<PrecedenceCase> {};

TEST_P(Precedence, SettingsAndSwitchesCombine) {
    const PrecedenceCase& c = GetParam();
    MxDeviceSettings settings;
    ConnectionTexts texts;
    StartWith(c.args, c.settingsFile, settings, texts);
    EXPECT_EQ(settings.Address, "10.0.0.1");
    EXPECT_EQ(texts.DeviceIP, "10.0.0.1");
    EXPECT_EQ(settings.Version, c.version);
    EXPECT_EQ(settings.Port, c.port);
    EXPECT_EQ(settings.ReadCommunity, c.readCommunity);
    EXPECT_EQ(settings.SecurityName, c.securityName);
    EXPECT_EQ(settings.SecurityLevel, c.securityLevel);
    EXPECT_EQ(texts.VersionText, c.versionText);
}

INSTANTIATE_TEST_SUITE_P(StartUp, Precedence, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

struct RefusalCase {
    std::vector<std::string> args;
    const char* settingsFile;
    const char* named;          // what the message must name
    const char* says = nullptr; // and what else it must say
};

const RefusalCase Refusals[] = {
    {{"/I10.0.0.1", "/v3", "/t0"}, nullptr, "\"/t\""},
    {{"/I10.0.0.1", "/v3", "/t65536"}, nullptr, "\"/t\""},
    {{"/I10.0.0.1", "/v2"}, nullptr, "\"/v\""},
    {{"/I10.0.0.1", "/vx"}, nullptr, "\"/v\""},
    {{"/I10.0.0.1", "/v3", "/m4"}, nullptr, "\"/m\""},
    {{"/I10.0.0.1", "/v3", "/l0"}, nullptr, "\"/l\""},
    {{"/I10.0.0.1", "/v3", "/p3"}, nullptr, "\"/p\""},
    {{"/I10.0.0.1", "/v3", "/a4"}, nullptr, "\"/a\""},
    {{"/I../x"}, nullptr, "\"/I\"", "not an IPv4 address or a host name"},
    {{"/I::1"}, nullptr, "\"/I\"", "IPv6 address: the module reaches a switch by its IPv4 address or host name only"},
    {{"/Ife80::1"}, nullptr, "\"/I\"", "IPv6"},
    {{"/I10.0.0.1/../../x"}, nullptr, "\"/I\""},
    {{"/I10.0.0.1", "/Rr"}, "[Program Information]\nAgentPort=70000\n", "key \"AgentPort\""},
    {{"/I10.0.0.1", "/Rr"}, "[Program Information]\nAgentPort=12ab\n", "key \"AgentPort\""},
    {{"/I10.0.0.1", "/Rr"}, "[Program Information]\nVersion=2\n", "key \"Version\""},
    // Levels and protocol codes as the file writes them, one below the session's.
    {{"/I10.0.0.1", "/Rr"},
     "[Program Information]\nSecurityLevel=3\n",
     "key \"SecurityLevel\"",
     "\"3\" is not a security level from 0 to 2"},
    {{"/I10.0.0.1", "/Rr"},
     "[Program Information]\nAuthProtocol=3\n",
     "key \"AuthProtocol\"",
     "\"3\" is not an authentication protocol from 0 to 2"},
    {{"/I10.0.0.1", "/Rr"},
     "[Program Information]\nPrivProtocol=2\n",
     "key \"PrivProtocol\"",
     "\"2\" is not a privacy protocol of 0, 1 or 8"},
    {{"/I10.0.0.1", "/Rr"}, "[Program Information]\nPrivProtocol=9\n", "key \"PrivProtocol\"", "0, 1 or 8"},
    // The session's own codes on the command line.
    {{"/I10.0.0.1", "/v3", "/l4"}, nullptr, "\"/l\"", "\"4\" is not a security level from 1 to 3"},
};

TEST(StartUp, BadValuesNameTheirSource) {
    for (const RefusalCase& c : Refusals) {
        MxDeviceSettings settings;
        ConnectionTexts texts;
        try {
            StartWith(c.args, c.settingsFile, settings, texts);
            ADD_FAILURE() << "accepted: " << c.args.back();
        } catch (const StartupError& e) {
            EXPECT_NE(e.Message().find(c.named), std::string::npos) << e.Message();
            if (c.says) {
                EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
            }
            if (c.settingsFile) {
                EXPECT_NE(e.Message().find("10.0.0.1.cfg"), std::string::npos) << e.Message();
            }
        }
    }
}

TEST(StartUp, FileCodesAreOneBelowSessionCodes) {
    TempDir dir;
    writeFile(dir.file("h.cfg"), "[Program Information]\nVersion=3\nAuthProtocol=2\nPrivProtocol=8\n"
                                 "SecurityLevel=0\nContextName=\nAuthPassword=  secret  \n");
    MxDeviceSettings settings;
    settings.SetDefaults();
    settings.ContextName = "kept";
    ConnectionTexts texts;
    ApplyCommandLine({"/Ih", "/x"}, dir.path(), settings, texts);
    EXPECT_EQ(settings.AuthProtocol, 3);
    EXPECT_EQ(settings.PrivProtocol, 9);
    EXPECT_EQ(texts.PrivProtocolText, "9");
    EXPECT_EQ(settings.SecurityLevel, 1);
    EXPECT_EQ(settings.ContextName, "kept");
    EXPECT_EQ(settings.AuthPassword, "secret");
}

TEST(StartUp, AcceptedAddresses) {
    for (const char* ok : {"10.90.90.90", "switch-1.lab.example", "localhost"})
        EXPECT_TRUE(IsValidDeviceAddress(ok)) << ok;
    for (const char* bad : {"", "../x", "a/b", "a b", "-x", "x..y", "10.0.0.1\\..\\x", "a;rm", "::1", "fe80::1"})
        EXPECT_FALSE(IsValidDeviceAddress(bad)) << bad;
}

TEST(StartUp, ALongValueIsCutInItsMessage) {
    const std::string digits(200000, '7');
    for (const std::vector<std::string>& args : {std::vector<std::string>{"/I10.0.0.1", "/v3", "/t" + digits},
                                                 std::vector<std::string>{"/I" + digits + "x"}}) {
        MxDeviceSettings settings;
        ConnectionTexts texts;
        try {
            StartWith(args, nullptr, settings, texts);
            ADD_FAILURE() << "accepted";
        } catch (const StartupError& e) {
            EXPECT_LT(e.Message().size(), 200u) << e.Message().substr(0, 300);
            EXPECT_NE(e.Message().find("\"7777777777"), std::string::npos) << e.Message().substr(0, 300);
            EXPECT_NE(e.Message().find("characters"), std::string::npos) << e.Message().substr(0, 300);
        }
    }
    MxDeviceSettings settings;
    ConnectionTexts texts;
    try {
        StartWith({"/I10.0.0.1", "/Rr"}, ("[Program Information]\nAgentPort=" + digits + "\n").c_str(), settings,
                  texts);
        ADD_FAILURE() << "accepted";
    } catch (const StartupError& e) {
        EXPECT_LT(e.Message().size(), 300u) << e.Message().substr(0, 400);
    }
}

TEST(StartUp, AnAddressSwitchAnywhereGivesTheDevice) {
    EXPECT_TRUE(HasAddressSwitch({"/Rr", "/I10.0.0.1"}));
    EXPECT_TRUE(HasAddressSwitch({"x/Ihost"}));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"10.0.0.1"}, {"-h"}, {"--help"}, {"/i10.0.0.1", "/Rr"}})
        EXPECT_FALSE(HasAddressSwitch(args)) << args.front();
}

TEST(ModulePaths, FolderDropsTwelveCharacters) {
    EXPECT_EQ(ModuleFolderOf("/opt/ksw/KSW-7430.mod"), "/opt/ksw/");
    EXPECT_EQ(ModuleFolderOf("KSW-7430.mod"), "");
    EXPECT_EQ(ModuleFolderOf("short"), "");
    // Twelve characters, of which some take two or three bytes in UTF-8.
    EXPECT_EQ(ModuleFolderOf("/böse/Modül-€€€€.x"), "/böse/");
}

TEST(ModulePaths, SettingsFolderFromRegistry) {
    TempDir dir;
    TRegistry registry(dir.file("registry.ini"));
    EXPECT_EQ(SettingsFolder(registry), "");
    ASSERT_TRUE(registry.OpenKey(ExePathKey, true));
    ASSERT_TRUE(registry.WriteString("Path", "/opt/orvane/bin"));
    registry.CloseKey();
    EXPECT_EQ(SettingsFolder(registry), "/opt/orvane/bin\\..\\Conf\\MBF\\");
    ASSERT_TRUE(registry.OpenKey(MibFileKey, true));
    ASSERT_TRUE(registry.WriteString("Path", "/var/ksw"));
    registry.CloseKey();
    EXPECT_EQ(SettingsFolder(registry), "/var/ksw");
    EXPECT_EQ(DeviceConfigFile("/var/ksw", "10.0.0.1"), "/var/ksw\\10.0.0.1.cfg");
    EXPECT_EQ(DeviceConfigFile("", "10.0.0.1"), "10.0.0.1.cfg");
}

} // namespace

} // namespace startup_config_test
