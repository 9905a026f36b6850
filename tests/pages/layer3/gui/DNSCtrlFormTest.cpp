// The DNS relay static table window against kswsim with the Layer 3 data:
// Add writing "valid" at domain name and address after checking both,
// Delete writing "invalid", both stopping a read that still runs, and an
// empty table.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "EntryWindowFixture.h"
#include "ShownWindow.h"
#include "pages/layer3/DNSCtrlForm.h"

namespace dns_ctrl_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1.";
constexpr const char* Table = "1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1";
enum Column { Name, Address, State };

using DNSCtrlFormTest = EntryWindowTest<TDNSCtrlForm>;

TEST_F(DNSCtrlFormTest, ShowsTheHostsAndAddsOne) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->DeleteButton->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("DNSCtrlForm")));
    Enter(0, {{Name, "www.example.com"}, {Address, "10.90.90.80"}}, [&](TForm& dialog) {
        EXPECT_EQ(List(State)->Text(), "valid");
        EXPECT_FALSE(List(State)->Enabled());
        EXPECT_TRUE(screenshot(&dialog, ShotPath("DNSCtrlAddForm")));
    });
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3." + StringIndex("www.example.com") + ".10.90.90.80=3"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

TEST_F(DNSCtrlFormTest, AnEntryNeedsANameAndAnAddress) {
    const struct {
        std::string name, address;
        const char* message;
    } cases[] = {
        {"", "10.90.90.80", "Please input a Domain Name."},
        {"www.example.com", "", "Please input a valid IP."},
        {"www.example.com", "10.90.90", "Please input a valid IP."},
        {"www.example.com", "10.90.90.256", "Please input a valid IP."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        EXPECT_FALSE(Enter(0, {{Name, c.name}, {Address, c.address}}));
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(DNSCtrlFormTest, DeleteWritesInvalidForTheSelectedHost) {
    Delete(1);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3." + StringIndex("mail.example.com") + ".10.90.90.25=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

class RefusingDNSCtrlTest : public DNSCtrlFormTest {
protected:
    RefusingDNSCtrlTest()
        // Hosts that can be added but not removed.
        : DNSCtrlFormTest(std::string("rowstate ") + Entry + "3 3:put\n") {}
};

// The refusal is shown where the window shows its status: its one panel.
TEST_F(RefusingDNSCtrlTest, ARefusedDeleteSaysSoInTheStatusPanel) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Host not deleted: (SNMP) Cannot create/set variable, Wrong Value!");
    Delete(1);
    EXPECT_NE(Panel().find("Host not deleted: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(form->CloseQuery());
}

// An agent without hosts: no rows, "0" as the count, Delete disabled and,
// pressed all the same, silent.
TEST(EmptyDNSCtrlTest, ShowsNoRowsAndLeavesDeleteDisabled) {
    PageAgent agent;
    ASSERT_TRUE(agent.Running());
    TDNSCtrlForm form(nullptr);
    ASSERT_TRUE(waitUntil([&] { return form.Ready(); }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(form.ListView1->Items()->Count(), 0);
    EXPECT_EQ(form.StaticText1->Caption(), "0");
    EXPECT_FALSE(form.DeleteButton->Enabled());
    form.DeleteButtonClick(nullptr);
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_TRUE(form.CloseQuery());
}

// The window opens while the agent holds the replies about its table: its
// first read is out until the test lets them go.
class SlowDNSCtrlTest : public DNSCtrlFormTest {
protected:
    SlowDNSCtrlTest() : DNSCtrlFormTest(std::string("fault hold@") + Table + "\n") {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        agent.Hold();
        form = std::make_unique<TDNSCtrlForm>(nullptr);
        guitest::ShowWindow(*form);
    }
};

// The write stops the walk, is written alone and is followed by one read.
TEST_F(SlowDNSCtrlTest, AddWhileTheFirstReadRunsStopsItAndWrites) {
    ASSERT_FALSE(form->Ready());
    // Released in the dialog: the reply comes while Add stops the read.
    Enter(0, {{Name, "www.example.com"}, {Address, "10.90.90.80"}}, [&](TForm&) { agent.Release(); });
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3." + StringIndex("www.example.com") + ".10.90.90.80=3"});
    EXPECT_EQ(Rows(), 4);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace dns_ctrl_form_test

namespace dns_ctrl_form_test {
namespace {

// The dialog by the keyboard alone: the focus starts in the domain name,
// Tab goes on to the address and past the fixed state to Add, and Space
// presses it.
TEST_F(DNSCtrlFormTest, TheDialogTakesAnEntryFromTheKeyboardAlone) {
    bool closed = false;
    const auto name = [](TWinControl* control) {
        return control ? std::string(typeid(*control).name()) + " " + control->Text() : std::string("none");
    };
    whileModal([&] { click(form->ModeButtons[0]); },
               [&](TForm& dialog) {
                   EXPECT_TRUE(waitActive(&dialog));
                   EXPECT_EQ(focusedControl(), Edit(Name)) << name(focusedControl());
                   typeText(Edit(Name), "kb.example.com");
                   pressKeyAtFocus(VK_TAB);
                   EXPECT_EQ(focusedControl(), Edit(Address)) << name(focusedControl());
                   typeText(Edit(Address), "10.90.90.81");
                   pressKeyAtFocus(VK_TAB);
                   EXPECT_EQ(focusedControl(), form->Dialog->SetButton) << name(focusedControl());
                   pressKeyAtFocus(VK_SPACE);
                   closed = dialog.ModalResult() != mrNone;
                   if (!closed)
                       click(form->Dialog->CloseButton);
               });
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(closed);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3." + StringIndex("kb.example.com") + ".10.90.90.81=3"});
}

} // namespace
} // namespace dns_ctrl_form_test

namespace dns_ctrl_form_test {
namespace {

class HeldWriteDNSCtrlTest : public DNSCtrlFormTest {
protected:
    HeldWriteDNSCtrlTest() : DNSCtrlFormTest(std::string("fault sethold@") + Table + "\n") {}
};

// Closing while a Delete's reply is out: the window waits for the reply,
// then closes; the entry is deleted, nothing else written.
TEST_F(HeldWriteDNSCtrlTest, ClosingWhileADeleteIsOutWaitsForIt) {
    vcl::testing::selectItem(form->ListView1, 1);
    agent.Hold();
    vcl::testing::click(form->DeleteButton);
    ASSERT_FALSE(form->Ready());
    agent.ReleaseAfter(guitest::LateReply);
    form->Close();
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3." + StringIndex("mail.example.com") + ".10.90.90.25=2"});
}

} // namespace
} // namespace dns_ctrl_form_test

namespace dns_ctrl_form_test {
namespace {

// The agent keeps its answers about the hosts' states after the first
// while the test holds.
class LateDNSCtrlTest : public DNSCtrlFormTest {
protected:
    LateDNSCtrlTest() : DNSCtrlFormTest(std::string("fault hold:1@") + Entry + "3\n") {}
};

// Delete pressed while the list is still read is not refused: the walk is
// stopped, the selected host deleted and the list read again whole.
TEST_F(LateDNSCtrlTest, DeleteWhileTheListIsReadStillDeletes) {
    agent.Hold();
    vcl::testing::click(form->GetButton);
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return Rows() >= 1; }));
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Ready());
    vcl::testing::selectItem(form->ListView1, 0);
    agent.ReleaseAfter(guitest::LateReply);
    vcl::testing::click(form->DeleteButton);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3." + StringIndex("ntp.example.com") + ".192.168.1.123=2"});
    EXPECT_EQ(Rows(), 2);
}

} // namespace
} // namespace dns_ctrl_form_test
