// The Telnet/Web Settings window against kswsim with the Management data:
// it reads the four settings, "Set Checked" writes the ticked fields alone,
// a Set with nothing ticked sends nothing, a disabled server's port cannot
// be written, and a refused or unanswered request leaves the window usable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageAgent.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/management/TTCPWEBForm.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace tcp_web_window_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

constexpr const char* TelnetState = "1.3.6.1.4.1.64223.11.118.3.2.1.2.14.1.0";
constexpr const char* TelnetPort = "1.3.6.1.4.1.64223.11.118.3.2.1.2.14.2.0";
constexpr const char* WebState = "1.3.6.1.4.1.64223.11.118.3.2.1.2.17.1.0";
constexpr const char* WebPort = "1.3.6.1.4.1.64223.11.118.3.2.1.2.17.2.0";

std::string GroupData(const std::string& faults) { return SimulatorData("groups/management.data", faults); }

class TcpWebWindowTest : public WindowFixture<TTCPWEBForm> {
protected:
    explicit TcpWebWindowTest(const std::string& faults = "") : WindowFixture(GroupData(faults)) {}
    // Each logged set as "oid=value ...".
    std::vector<std::string> Sets() const { return agent.SetTexts(""); }
    void Pick(TComboBox* combo, const std::string& text) { selectItem(combo, combo->Items()->IndexOf(text)); }
};

TEST_F(TcpWebWindowTest, ShowsTheFourSettings) {
    EXPECT_EQ(form->Caption(), "TCP/WEB Port Table");
    EXPECT_EQ(form->TCPcbx->Text(), "enabled");
    EXPECT_EQ(form->TCPPortEdit->Text(), "23");
    EXPECT_EQ(form->WEBcbx->Text(), "enabled");
    EXPECT_EQ(form->WebPortEdit->Text(), "80");
    EXPECT_EQ(form->TCPcbx->Items()->Count(), 2);
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TcpWebWindow")));
}

struct TickCase {
    std::vector<int> ticked;
    std::string telnetPort;
    std::string webPort;
    std::vector<std::string> sent;
};

TEST_F(TcpWebWindowTest, SetCheckedWritesTheTickedFieldsAlone) {
    const TickCase cases[] = {
        {{3}, "2323", "8080", {std::string(WebPort) + "=8080"}},
        {{0, 1}, "2323", "8081", {std::string(TelnetPort) + "=2323"}},
        {{0, 1, 2, 3}, "2424", "8082", {std::string(TelnetPort) + "=2424 " + WebPort + "=8082"}},
    };
    for (const TickCase& c : cases) {
        ASSERT_TRUE(WaitReady());
        const std::size_t before = Sets().size();
        const int reads = agent.Count("get");
        // The ports changed; only the ticked ones may go out, and of those
        // not the states the switch already holds (another manager's change
        // since the read would be undone). The servers stay running, so
        // that their ports are taken after every read.
        form->TCPcbx->SetItemIndex(form->TCPcbx->Items()->IndexOf("enabled"));
        typeOver(form->TCPPortEdit, c.telnetPort);
        form->WEBcbx->SetItemIndex(form->WEBcbx->Items()->IndexOf("enabled"));
        typeOver(form->WebPortEdit, c.webPort);
        click(form->ClearButton);
        for (int row : c.ticked)
            form->Tick(row)->SetChecked(true);
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        const std::vector<std::string> sets = Sets();
        EXPECT_EQ(std::vector<std::string>(sets.begin() + static_cast<long>(before), sets.end()), c.sent);
        EXPECT_GT(agent.Count("get"), reads) << "the values are read again after the write";
    }
}

// A port that no number of the edit's type holds is refused by the edit as
// the focus leaves it for Set; the click is lost and nothing is written.
TEST_F(TcpWebWindowTest, ATypedPortTooLargeForAnyNumberIsRefusedByItsEdit) {
    click(form->Tick(1));
    typeOver(form->TCPPortEdit, "99999999999");
    {
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a number between -2147483648 and 2147483647!");
        click(form->SetButton);
    }
    EXPECT_EQ(form->ActiveControl(), form->TCPPortEdit);
    EXPECT_EQ(form->TCPPortEdit->Text(), "23") << "the text gives way to the port the switch holds";
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
}

TEST_F(TcpWebWindowTest, SetWithNothingTickedSaysSoAndSendsNothing) {
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
}

// A port emptied by picking "disabled" and then "enabled" again leaves
// nothing to write: Set Checked says so and reads the four values again,
// so the port the switch holds is shown again.
TEST_F(TcpWebWindowTest, SetWithNothingToWriteReadsThePortsAgain) {
    form->Tick(0)->SetChecked(true);
    Pick(form->TCPcbx, "disabled");
    Pick(form->TCPcbx, "enabled");
    ASSERT_EQ(form->TCPPortEdit->Text(), "");
    const int reads = agent.Count("get");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_EQ(form->TCPPortEdit->Text(), "23");
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
}

TEST_F(TcpWebWindowTest, ADisabledServerLeavesItsPortOut) {
    form->Tick(0)->SetChecked(true);
    form->Tick(1)->SetChecked(true);
    Pick(form->TCPcbx, "disabled");
    EXPECT_EQ(form->TCPPortEdit->Text(), "");
    EXPECT_FALSE(form->TCPPortEdit->Enabled());
    EXPECT_FALSE(form->Tick(1)->Checked());
    EXPECT_FALSE(form->Tick(1)->Enabled());
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{std::string(TelnetState) + "=2"});
    Pick(form->TCPcbx, "enabled");
    EXPECT_TRUE(form->TCPPortEdit->Enabled());
    EXPECT_TRUE(form->Tick(1)->Enabled());
    EXPECT_FALSE(form->Tick(1)->Checked()) << "enabling the server leaves its port unticked";
}

// A state picked "disabled" and read back as "enabled" leaves its port
// editable, with the port the switch holds.
TEST_F(TcpWebWindowTest, AReadOfAnEnabledServerFreesItsPort) {
    Pick(form->WEBcbx, "disabled");
    ASSERT_FALSE(form->WebPortEdit->Enabled());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->WEBcbx->Text(), "enabled");
    EXPECT_EQ(form->WebPortEdit->Text(), "80");
    EXPECT_TRUE(form->WebPortEdit->Enabled());
    EXPECT_TRUE(form->Tick(3)->Enabled());
    EXPECT_FALSE(form->Tick(3)->Checked());
}

class DisabledTelnetTest : public TcpWebWindowTest {
protected:
    DisabledTelnetTest() : TcpWebWindowTest(std::string(TelnetState) + " Integer 2 rw\n") {}
};

// A server the switch holds disabled takes no port, as one picked so: its
// port, still shown, and its box are not taken; picked "enabled" they are.
TEST_F(DisabledTelnetTest, AServerReadAsDisabledTakesNoPort) {
    EXPECT_EQ(form->TCPcbx->Text(), "disabled");
    EXPECT_EQ(form->TCPPortEdit->Text(), "23");
    EXPECT_FALSE(form->TCPPortEdit->Enabled());
    EXPECT_FALSE(form->Tick(1)->Enabled());
    EXPECT_FALSE(form->Tick(1)->Checked());
    EXPECT_TRUE(form->WebPortEdit->Enabled());
    Pick(form->TCPcbx, "enabled");
    EXPECT_TRUE(form->TCPPortEdit->Enabled());
    EXPECT_TRUE(form->Tick(1)->Enabled());
}

class UnnamedWebStateTest : public TcpWebWindowTest {
protected:
    UnnamedWebStateTest() : TcpWebWindowTest(std::string(WebState) + " Integer 7 rw\n") {}
};

// A state the list does not name shows no choice and leaves the port
// editable, as when the window opened: a port greyed by an earlier pick of
// "disabled" is freed by the read that shows that state again.
TEST_F(UnnamedWebStateTest, AReadOfAStateTheListDoesNotNameFreesItsPort) {
    ASSERT_EQ(form->WEBcbx->ItemIndex(), -1);
    ASSERT_TRUE(form->WebPortEdit->Enabled());
    Pick(form->WEBcbx, "disabled");
    ASSERT_FALSE(form->WebPortEdit->Enabled());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->WEBcbx->ItemIndex(), -1);
    EXPECT_EQ(form->WebPortEdit->Text(), "80");
    EXPECT_TRUE(form->WebPortEdit->Enabled());
    EXPECT_TRUE(form->Tick(3)->Enabled());
}

class RefusingTcpWebTest : public TcpWebWindowTest {
protected:
    RefusingTcpWebTest() : TcpWebWindowTest(std::string("fault error:wrongValue@") + WebPort + "\n") {}
};

TEST_F(RefusingTcpWebTest, ARefusedWriteIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Settings not written: (SNMP) Cannot create/set variable, Wrong Value!");
    form->Tick(3)->SetChecked(true);
    typeOver(form->WebPortEdit, "8080");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Settings not written: "), std::string::npos) << Panel();
    const int reads = agent.Count("get");
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_TRUE(form->CloseQuery());
}

class SilentTcpWebTest : public TcpWebWindowTest {
protected:
    SilentTcpWebTest() : TcpWebWindowTest("fault drop:1\n") {}
};

TEST_F(SilentTcpWebTest, AnUnansweredReadLeavesTheWindowUsableAndClosable) {
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->SetButton->Enabled());
    form->Tick(3)->SetChecked(true);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
}

} // namespace

} // namespace tcp_web_window_test
