// The SMTP Control Table window against kswsim with the Management data:
// what Set writes (the settings the user changed) for each choice of the
// test-mail order and without one, the question and the progress dialog
// before a test mail, the read that follows the write's answer, and the
// checks of the server's address and port.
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
#include "pages/management/TSMTPControlForm.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace smtp_window_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

const std::string Smtp = "1.3.6.1.4.1.64223.12.29.1.";

std::string GroupData(const std::string& faults) { return SimulatorData("groups/management.data", faults); }

// The settings typed; those left as read are not written.
const std::string Settings = "2.0=10.90.90.26 3.0=2525";

class SmtpWindowTest : public WindowFixture<TSMTPControlForm> {
protected:
    explicit SmtpWindowTest(const std::string& faults = "") : WindowFixture(GroupData(faults)) {}
    // Each logged set as "column=value ...", columns under the SMTP settings.
    std::vector<std::string> Sets() const { return agent.SetTexts(Smtp); }
    void Choose(TComboBox* combo, const std::string& text) { combo->SetItemIndex(combo->Items()->IndexOf(text)); }
    // Another server address and port, and Set: the settings are written
    // without an order, and read again after the answer.
    void ExpectSetWritesTheSettingsAlone() {
        typeOver(form->Ed_SourceAddress, "10.90.90.26");
        typeOver(form->Ed_SourcePort, "2525");
        const int reads = agent.Count("get");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Sets(), std::vector<std::string>{Settings});
        EXPECT_GT(agent.Count("get"), reads);
    }
};

TEST_F(SmtpWindowTest, ShowsTheSettings) {
    EXPECT_EQ(form->Caption(), "SMTP Control Table");
    EXPECT_EQ(form->CB_Status->Text(), "enabled");
    EXPECT_EQ(form->Ed_SourceAddress->Text(), "10.90.90.25");
    EXPECT_EQ(form->Ed_SourcePort->Text(), "25");
    EXPECT_EQ(form->Ed_SelfMailAddress->Text(), "ksw7430@example.net");
    EXPECT_EQ(form->CB_SendTest->Text(), "noAction");
    EXPECT_EQ(form->CB_SendTestStatus->Text(), "success");
    EXPECT_EQ(form->Binder->Request.Timeout, 4000);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SmtpControl")));
}

TEST_F(SmtpWindowTest, NoActionWritesTheSettingsWithoutTheOrder) { ExpectSetWritesTheSettingsAlone(); }

// The switch may hold an order the list does not name: the box shows no
// choice, and what the user typed is written all the same.
TEST_F(SmtpWindowTest, WithoutAnOrderSetWritesTheSettingsWithoutIt) {
    form->CB_SendTest->SetItemIndex(-1);
    ExpectSetWritesTheSettingsAlone();
}

TEST_F(SmtpWindowTest, ATestMailIsAskedForAndCancelWritesNothing) {
    Choose(form->CB_SendTest, "send");
    const int reads = agent.Count("get");
    {
        MessageBoxResponder boxes;
        boxes.expect("To Send the mail may take a long time. Do you want to go on?", mrCancel);
        click(form->SetButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_GT(agent.Count("get"), reads) << "the values are read again";
}

TEST_F(SmtpWindowTest, ATestMailNeedsSmtpEnabled) {
    Choose(form->CB_SendTest, "send");
    Choose(form->CB_Status, "disabled");
    const int reads = agent.Count("get");
    {
        MessageBoxResponder boxes;
        boxes.expect("Enable SMTP first if you want send a mail");
        click(form->SetButton);
    }
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(agent.Count("get"), reads);
}

struct AddressCase {
    std::string address;
    std::string port;
    std::string box;   // the message box shown, empty for none
    std::string panel; // the status line
};

TEST_F(SmtpWindowTest, TheServerAddressAndPortAreChecked) {
    const AddressCase cases[] = {
        {"", "25", "", "Please Input Value!"},
        {"10.90.90.25", "", "", "Please Input Value!"},
        {"10.90.300.25", "25", "Please input a valid IP.", ""},
        {"mail.example.net", "25", "Please input a valid IP.", ""},
    };
    for (const AddressCase& c : cases) {
        form->StatusBar1->Panels()->Items(0)->SetText("");
        typeOver(form->Ed_SourceAddress, c.address);
        typeOver(form->Ed_SourcePort, c.port);
        MessageBoxResponder boxes;
        if (!c.box.empty())
            boxes.expect(c.box);
        click(form->SetButton);
        EXPECT_EQ(Panel(), c.panel) << c.address;
    }
    EXPECT_TRUE(Sets().empty());
}

// The switch refuses a server port above ten times the SMTP state (3): the
// window says so and shows again what the switch holds; it stays usable and
// closes.
class RefusingSmtpTest : public SmtpWindowTest {
protected:
    RefusingSmtpTest() : SmtpWindowTest("rule " + Smtp + "3.0 <= 10*" + Smtp + "1.0\n") {}
};

TEST_F(RefusingSmtpTest, ARefusedWriteIsShownAndTheSwitchsValuesComeBack) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Settings not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    typeOver(form->Ed_SourcePort, "2525");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Settings not written: "), std::string::npos) << Panel();
    EXPECT_EQ(form->Ed_SourcePort->Text(), "25");
    EXPECT_TRUE(form->CloseQuery());
}

// A silent agent: the unanswered write is named; the window stays usable.
TEST_F(SmtpWindowTest, AnUnansweredWriteIsShownAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Settings: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it "
                 "holds now.");
    typeOver(form->Ed_SourcePort, "2525");
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(guitest::TimeBlanked(Panel()),
              "Set: Settings: the switch did not answer ((SNMPClass) SNMP request timed out!); whether it took the "
              "write is unknown. Receive at [TIME].");
    EXPECT_TRUE(form->SetButton->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

// The switch answers the order to send only once it has tried the mail.
class SlowSmtpTest : public SmtpWindowTest {
protected:
    SlowSmtpTest() : SmtpWindowTest("fault setdelay:1500@" + Smtp + "7.0\n") {}
};

TEST_F(SlowSmtpTest, TheTestMailIsReadBackOnceTheSwitchHasAnswered) {
    Choose(form->CB_SendTest, "send");
    const int reads = agent.Count("get");
    bool shown = false;
    whenModal([&](TForm& progress) {
        shown = true;
        EXPECT_EQ(progress.Caption(), "Send the mail Progress");
        runFor(700);
        EXPECT_EQ(agent.Count("get"), reads) << "no read beside the unanswered write";
        EXPECT_TRUE(WaitReady());
        progress.Close();
    });
    {
        MessageBoxResponder boxes;
        boxes.expect("To Send the mail may take a long time. Do you want to go on?", mrOk);
        click(form->SetButton);
    }
    EXPECT_TRUE(shown);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"7.0=1"}) << "the order goes alone, the settings as read stay out";
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_EQ(form->CB_SendTestStatus->Text(), "in-processing");
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->CB_SendTestStatus->Text(), "success");
}

// The switch holds values the edits cannot show as they are (a subject
// longer than its 128 characters, a port above 65535, a mail address whose
// octets are not UTF-8): a write of another setting leaves them as held.
struct HeldValueCase {
    const char* name;
    std::string line; // the data line after the SMTP settings' OID
};

class HeldValueSmtpTest : public SmtpWindowTest, public ::testing::WithParamInterface<HeldValueCase> {
protected:
    HeldValueSmtpTest() : SmtpWindowTest(Smtp + GetParam().line + " rw\n") {}
};

TEST_P(HeldValueSmtpTest, AnotherSettingsWriteLeavesThemAsHeld) {
    typeOver(form->Ed_Content, "a new test mail");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"6.0=a new test mail"});
}

INSTANTIATE_TEST_SUITE_P(
    Held, HeldValueSmtpTest,
    ::testing::Values(HeldValueCase{"long_subject", "5.0 OctetString \"" + std::string(200, 's') + "\""},
                      HeldValueCase{"port_above_the_edit", "3.0 Integer 70000"},
                      HeldValueCase{"mail_not_utf8", "4.0 OctetString 0x6F7073FF406578616D706C652E6E6574"}),
    [](const auto& info) { return std::string(info.param.name); });

// A Set with nothing changed writes nothing, says so and reads again.
TEST_F(SmtpWindowTest, ASetWithNothingChangedReadsAgain) {
    const int reads = agent.Count("get");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
}

} // namespace

} // namespace smtp_window_test
