// The Security menu's probe: each time the menu opens it reads the 802.1X
// system control state and enables "Authentication Mode Settings" while
// 802.1X is enabled, and the menu opens promptly on an agent that never
// answers.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "app/MainUnit.h"
#include "framework/MxDeviceSettings.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace security_menu_probe_test {

using namespace vcl::testing;

namespace {

// A kswsim agent holding the 802.1X system control object alone; extra
// arguments (a fault) follow the data.
class ControlAgent {
public:
    ControlAgent(const std::string& value, const std::vector<std::string>& extra = {}) {
        const std::string data = dir_.file("dot1x.data");
        std::ofstream(data) << "1.0.8802.1.1.1.1.1.1.0 Integer " << value << " rw\n";
        std::vector<std::string> argv{"--port", "0", "--data", data};
        argv.insert(argv.end(), extra.begin(), extra.end());
        port = static_cast<uint16_t>(testsupport::startKswsim(process_, argv));
    }
    uint16_t port = 0;

private:
    testsupport::TempDir dir_;
    testsupport::TestProcess process_;
};

class SecurityMenuProbe : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KSW_REGISTRY", dir_.file("registry.ini").c_str(), 1);
        TMainForm::SetCommandLine({"/I127.0.0.1"});
        form_ = std::make_unique<TMainForm>(Application);
        auth_ = form_->FindMenuItem("Auth1");
        ASSERT_NE(auth_, nullptr);
    }
    void TearDown() override { unsetenv("KSW_REGISTRY"); }

    // Opens the Security menu against the agent.
    void OpenMenu(const ControlAgent& agent) {
        ASSERT_NE(agent.port, 0);
        DeviceSettings.Port = agent.port;
        openSubMenu(form_->FindMenuItem("SecurityManagement1"));
    }

    testsupport::TempDir dir_;
    std::unique_ptr<TMainForm> form_;
    TMenuItem* auth_ = nullptr;
};

TEST_F(SecurityMenuProbe, EachOpeningFollowsTheAgentsState) {
    const struct {
        const char* value;
        const char* holder;
        bool enabled;
    } openings[] = {
        {"2", "disabled", false}, {"1", "enabled", true},
        {"2", "disabled", false}, {"3", "3", false}, // not a state: the item keeps what it had
        {"1", "enabled", true},
    };
    EXPECT_TRUE(auth_->Enabled()) << "enabled before the first probe";
    for (const auto& opening : openings) {
        ControlAgent agent(opening.value);
        OpenMenu(agent);
        EXPECT_EQ(form_->ST_8021xStatus->Caption(), opening.holder) << opening.value;
        EXPECT_EQ(auth_->Enabled(), opening.enabled) << opening.value;
    }
}

TEST_F(SecurityMenuProbe, SilentAgentKeepsTheStateAndTheMenuOpensPromptly) {
    ControlAgent answering("2");
    OpenMenu(answering);
    ASSERT_FALSE(auth_->Enabled());

    // The device settings would wait a minute and retry; the probe waits
    // a fraction of a second once.
    DeviceSettings.Timeout = 6000;
    ControlAgent silent("1", {"--fault", "drop:1"});
    const auto start = std::chrono::steady_clock::now();
    OpenMenu(silent);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(form_->ST_8021xStatus->Caption(), "disabled");
    EXPECT_FALSE(auth_->Enabled());
}

} // namespace

} // namespace security_menu_probe_test
