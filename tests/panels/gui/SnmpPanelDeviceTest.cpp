// Panel windows reading their unit from the simulated agent.
#include <gtest/gtest.h>

#include <chrono>

#include "PanelTestDoubles.h"
#include "framework/MxDeviceSettings.h"
#include "panels/SnmpPanelDevice.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace snmp_panel_device_test {

using namespace panels;
using paneltest::TestHost;

namespace {

constexpr const char* LedStatusOid = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2";
constexpr const char* LedModeOid = "1.3.6.1.4.1.64223.12.24.1.11.1.5";

// kswsim on a free port with one unit's LED status (writable here, so that
// the test can change it) and its PoE LED mode.
class Agent {
public:
    Agent(int unit, const LedOctets& octets, int ledMode) {
        const std::string data = std::string(LedStatusOid) + "." + std::to_string(unit) + " OctetString 0x" +
                                 octets.ToHex() + " rw\n" + LedModeOid + "." + std::to_string(unit) + " Integer " +
                                 std::to_string(ledMode) + " rw\n";
        testsupport::writeFile(dir_.file("agent.data"), data);
        port_ = testsupport::startKswsim(
            process_, {"--port", "0", "--data", dir_.file("agent.data"), "--log", dir_.file("requests.log")});
    }
    int Port() const { return port_; }
    std::string Log() const { return testsupport::readFile(dir_.file("requests.log")); }

    // Changes the unit's LED status through an independent SNMP client.
    bool SetLedStatus(int unit, const LedOctets& octets) {
        testsupport::TestProcess set;
        if (!set.start({"snmpset", "-v2c", "-c", "lantern", "-t", "2", "-r", "0", "127.0.0.1:" + std::to_string(port_),
                        std::string(LedStatusOid) + "." + std::to_string(unit), "x", octets.ToHex()}))
            return false;
        while (set.readLine(std::chrono::seconds(5))) {
        }
        return set.stop(std::chrono::seconds(5)) == 0;
    }

private:
    testsupport::TempDir dir_;
    testsupport::TestProcess process_;
    int port_ = 0;
};

void useAgent(int port) {
    static testsupport::TempDir bootCounterDir;
    if (!GlobalSession)
        StartSnmpSession(bootCounterDir.path());
    DeviceSettings.SetDefaults();
    DeviceSettings.Port = static_cast<uint16_t>(port);
    DeviceSettings.Version = 1;
}

void useSnmp(TestHost& host) {
    host.DeviceFactory = [](TForm* panel, int unit) { return std::make_unique<SnmpPanelDevice>(panel, unit); };
}

void expectPicturesOf(const TFrontPanelForm& form, const LedOctets& octets) {
    for (const auto& c : PortPicturePass(form.Layout(), octets, form.Mode()).Pictures)
        EXPECT_EQ(form.PictureNamed(c.Name)->Visible(), c.Visible) << c.Name;
}

} // namespace

TEST(SnmpPanelDevice, PanelShowsTheAgentsOctetsAndFollowsTheirChanges) {
    const ModelLayout& m = *FindModelLayout("KSW-7430-28DE");
    const LedOctets first = SampleLedOctets(m, 0, false, false);
    Agent agent(2, first, 1);
    ASSERT_NE(agent.Port(), 0);
    useAgent(agent.Port());
    TestHost host;
    useSnmp(host);
    host.Host({{m.ModelText, 2}});
    ASSERT_EQ(host.Panels.size(), 1u);
    TFrontPanelForm& form = *host.Panels[0];
    EXPECT_EQ(form.portspeedled->Caption(), first.ToHex());
    expectPicturesOf(form, first);

    // The octets change on the agent; the next pass shows the change.
    const LedOctets second = SampleLedOctets(m, 3, false, false);
    ASSERT_TRUE(agent.SetLedStatus(2, second));
    form.Timer1->SetEnabled(true);
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return form.portspeedled->Caption() == second.ToHex(); }));
    expectPicturesOf(form, second);
}

TEST(SnmpPanelDevice, PoEButtonWritesTheModeAndTheNewPanelsShowIt) {
    const ModelLayout& m = *FindModelLayout("KSW-7430-52R");
    Agent agent(1, SampleLedOctets(m, 0, false, true), 1);
    ASSERT_NE(agent.Port(), 0);
    useAgent(agent.Port());
    TestHost host;
    useSnmp(host);
    host.Host({{m.ModelText, 1}});
    EXPECT_EQ(host.Panels[0]->cmbxPOE->ItemIndex(), 0);
    vcl::testing::click(host.Panels[0]->PoEButtonImage);
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return host.Hostings == 2; }));
    EXPECT_EQ(host.Panels[0]->cmbxPOE->ItemIndex(), 1);
    EXPECT_TRUE(host.Panels[0]->Mode().PoEMode);
    EXPECT_NE(agent.Log().find("\"set\""), std::string::npos);
}

TEST(SnmpPanelDevice, SilentAgentHidesThePicturesAndKeepsThePanel) {
    const int silentPort = testsupport::freeUdpPort();
    useAgent(silentPort);
    DeviceSettings.Timeout = 20;
    TestHost host;
    useSnmp(host);
    host.Host({{"KSW-7430-28DU", 1}});
    ASSERT_EQ(host.Panels.size(), 1u);
    TFrontPanelForm& form = *host.Panels[0];
    EXPECT_TRUE(form.HasPoller());
    // Pictures shown by an earlier reading go when a reading fails.
    const auto names = AllPortPictures(form.Layout());
    ASSERT_FALSE(names.empty());
    for (const auto& name : names)
        form.PictureNamed(name)->Show();
    form.UpdatePortPictures();
    for (const auto& name : names)
        EXPECT_FALSE(form.PictureNamed(name)->Visible()) << name;
    EXPECT_EQ(host.Panels.size(), 1u);
    EXPECT_TRUE(form.HasPoller());
}

} // namespace snmp_panel_device_test
