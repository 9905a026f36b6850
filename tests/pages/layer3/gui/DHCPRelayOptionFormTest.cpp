// The DHCP relay option 82 and option 61 windows against kswsim with the
// Layer 3 data: the settings read, Set writing the settings in use that the
// user changed in one request whatever the row boxes show (another manager's
// change since the read stays) and leaving out the edit that the
// controlling list does not use, the relay address checked before anything
// is sent, the settings read again after a write, a refused write and a
// silent agent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Layer3Agent.h"
#include "StatusTexts.h"
#include "gui/PageReadiness.h"
#include "pages/layer3/DHCPOption82Form.h"
#include "pages/layer3/DHCPRelayOption61Form.h"
#include "tests/gui/PageFixture.h"
#include "tests/gui/WindowFixture.h"

namespace dhcp_relay_option_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Option82 = "1.3.6.1.4.1.64223.12.42.3.2.";
constexpr const char* Option61 = "1.3.6.1.4.1.64223.12.42.3.4.";

using Texts = std::vector<std::string>;

void Pick(TComboBox* combo, const std::string& text) {
    const int index = combo->Items()->IndexOf(text);
    ASSERT_GE(index, 0) << text;
    selectItem(combo, index);
}

template <class Window> class OptionWindowTest : public WindowFixture<Window> {
protected:
    explicit OptionWindowTest(const std::string& extra = "") : WindowFixture<Window>(Layer3Data(extra)) {}
    // Presses Set and waits for the write and the read after it.
    void Set() {
        const int reads = this->agent.Count("get");
        click(this->form->SetButton);
        ASSERT_TRUE(this->WaitReady());
        EXPECT_GT(this->agent.Count("get"), reads) << "the settings are read again after a Set";
    }
};

using Option82Test = OptionWindowTest<TDHCPOption82Form>;
using Option61Test = OptionWindowTest<TDHCPRelayOption61Form>;

TEST_F(Option82Test, ShowsTheSettingsWithTheDefaultRemoteIdUnused) {
    EXPECT_EQ(form->ComboBoxState->Text(), "enabled");
    EXPECT_EQ(form->ComboBoxCheckState->Text(), "disabled");
    EXPECT_EQ(form->ComboBoxPolicy->Text(), "replace");
    EXPECT_EQ(form->ComboBoxRemoteID->Text(), "default");
    EXPECT_EQ(form->ComboBoxPolicy->Items()->Count(), 3);
    EXPECT_FALSE(form->EditContent->Enabled());
    EXPECT_FALSE(form->DependentTick->Enabled());
    EXPECT_FALSE(form->DependentTick->Checked());
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(form->Tick(row)->Checked()) << row;
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("DHCPOption82Form")));
}

struct SetCase {
    const char* name;
    std::function<void(TDHCPOption82Form&)> change;
    Texts sent;
};

TEST_F(Option82Test, SetWritesTheChangedSettingsInUse) {
    const SetCase cases[] = {
        {"the policy alone", [](TDHCPOption82Form& f) { Pick(f.ComboBoxPolicy, "keep"); }, {"3.0=3"}},
        {"user-defined content is written",
         [](TDHCPOption82Form& f) {
             Pick(f.ComboBoxRemoteID, "user-define");
             EXPECT_TRUE(f.EditContent->Enabled());
             typeOver(f.EditContent, "edge-07");
         },
         {"4.0=2 5.0=edge-07"}},
        {"unticked rows are written all the same",
         [](TDHCPOption82Form& f) {
             Pick(f.ComboBoxState, "disabled");
             for (int row = 0; row < 5; ++row)
                 f.Tick(row)->SetChecked(false);
             Pick(f.ComboBoxCheckState, "enabled");
         },
         {"1.0=2 2.0=1"}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = agent.SetTexts(Option82).size();
        c.change(*form);
        Set();
        const Texts sets = agent.SetTexts(Option82);
        EXPECT_EQ(Texts(sets.begin() + static_cast<long>(before), sets.end()), c.sent);
    }
    // The read after the last write shows the user-defined content in use.
    EXPECT_EQ(form->ComboBoxRemoteID->Text(), "user-define");
    EXPECT_EQ(form->EditContent->Text(), "edge-07");
    EXPECT_TRUE(form->EditContent->Enabled());
}

TEST_F(Option82Test, ChoosingTheDefaultTypeUnticksAndDisablesTheContent) {
    Pick(form->ComboBoxRemoteID, "user-define");
    form->DependentTick->SetChecked(true);
    Pick(form->ComboBoxRemoteID, "default");
    EXPECT_FALSE(form->EditContent->Enabled());
    EXPECT_FALSE(form->DependentTick->Checked());
    EXPECT_EQ(form->EditContent->Text(), "core-sw-01") << "the value read stays in sight";
}

TEST_F(Option61Test, DropModeLeavesTheRelayAddressOut) {
    EXPECT_EQ(form->ComboBoxState->Text(), "enabled");
    EXPECT_EQ(form->ComboBoxDefaultMode->Text(), "relay");
    EXPECT_EQ(form->EditRelayIP->Text(), "10.90.90.200");
    EXPECT_TRUE(form->EditRelayIP->Enabled());
    EXPECT_TRUE(form->DependentTick->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("DHCPRelayOption61Form")));
    Pick(form->ComboBoxDefaultMode, "drop");
    EXPECT_FALSE(form->EditRelayIP->Enabled());
    EXPECT_FALSE(form->DependentTick->Checked());
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), Texts{"2.0=2"});
    EXPECT_EQ(form->ComboBoxDefaultMode->Text(), "drop");
    EXPECT_FALSE(form->EditRelayIP->Enabled()) << "the edit follows the mode read after the write";
}

// Relay, drop and relay again: the address typed then is written,
// whatever its box shows.
TEST_F(Option61Test, AnAddressTypedAfterTheModeCameBackIsWritten) {
    Pick(form->ComboBoxDefaultMode, "drop");
    Pick(form->ComboBoxDefaultMode, "relay");
    EXPECT_TRUE(form->DependentTick->Enabled());
    typeOver(form->EditRelayIP, "10.1.1.9");
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), Texts{"3.0=10.1.1.9"});
    EXPECT_EQ(form->EditRelayIP->Text(), "10.1.1.9");
}

TEST_F(Option61Test, UntickedRowsAreWrittenAllTheSame) {
    for (int row = 0; row < 3; ++row)
        form->Tick(row)->SetChecked(false);
    Pick(form->ComboBoxState, "disabled");
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), Texts{"1.0=2"});
}

TEST_F(Option61Test, RelayModeWritesOnlyAValidAddress) {
    for (const char* bad : {"", "10.90.90", "10.90.90.256"}) {
        SCOPED_TRACE(bad);
        typeOver(form->EditRelayIP, bad);
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid IP.");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_TRUE(agent.SetTexts(Option61).empty());
    // Typed as a user does into the shown window.
    form->Show();
    focus(form->EditRelayIP);
    typeOver(form->EditRelayIP, "");
    typeText(form->EditRelayIP, "10.1.1.9");
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), Texts{"3.0=10.1.1.9"});
    // The box that comes up as the focus leaves the edit swallows the click
    // on Set, the edit keeps the focus, and nothing more is written.
    for (const char* bad : {"10.90.90.256", " 10.1.1.9", "1.2.3"}) {
        SCOPED_TRACE(bad);
        Pick(form->ComboBoxDefaultMode, "relay");
        focus(form->EditRelayIP);
        typeOver(form->EditRelayIP, "");
        typeText(form->EditRelayIP, bad);
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid IP.");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
        EXPECT_TRUE(form->EditRelayIP->Focused());
    }
    EXPECT_EQ(agent.SetTexts(Option61).size(), 1U);
}

class RefusingOption61Test : public Option61Test {
protected:
    // A relay address the switch will not change.
    RefusingOption61Test() : Option61Test(std::string(Option61) + "3.0 IpAddress 10.90.90.200\n") {}
};

TEST_F(RefusingOption61Test, ARefusedWriteIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Settings not written: (SNMP) Cannot create/set variable, Not Writable!");
    typeOver(form->EditRelayIP, "10.1.1.9");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Settings not written: "), std::string::npos) << Panel();
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->EditRelayIP->Text(), "10.90.90.200") << "Refresh shows what the switch kept";
    Pick(form->ComboBoxDefaultMode, "drop");
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), (Texts{"3.0=10.1.1.9", "2.0=2"}));
    EXPECT_TRUE(form->CloseQuery());
}

class SilentOption82Test : public Option82Test {
protected:
    SilentOption82Test() : Option82Test("fault drop:1\n") {}
};

TEST_F(SilentOption82Test, AnUnansweredReadLeavesTheWindowUsableAndClosable) {
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_FALSE(form->EditContent->Enabled()) << "the remote ID type is unknown";
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(agent.SetTexts(Option82).empty()) << "no value that was never read is written";
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
}

// The switch holds a user-defined remote ID the edit cannot show whole
// (longer than its 32 characters) or whose octets are not UTF-8: another
// setting's write leaves it as the switch holds it.
struct HeldContentCase {
    const char* name;
    std::string value; // as a data file gives it
};

class HeldContentOption82Test : public Option82Test, public ::testing::WithParamInterface<HeldContentCase> {
protected:
    HeldContentOption82Test()
        : Option82Test(std::string(Option82) + "4.0 Integer 2 rw\n" + Option82 + "5.0 String " + GetParam().value +
                       " rw\n") {}
};

TEST_P(HeldContentOption82Test, AnotherSettingsWriteLeavesTheContentAsHeld) {
    ASSERT_EQ(form->ComboBoxRemoteID->Text(), "user-define");
    Pick(form->ComboBoxPolicy, "keep");
    Set();
    EXPECT_EQ(agent.SetTexts(Option82), Texts{"3.0=3"});
}

INSTANTIATE_TEST_SUITE_P(Held, HeldContentOption82Test,
                         ::testing::Values(HeldContentCase{"long", "\"abcdefghijklmnopqrstuvwxyz0123456789ABCD\""},
                                           HeldContentCase{"not_utf8", "0x6564676590FF31"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keyboard alone: Tab from the mode list past the address's row box
// into the address edit, Home and Shift+End over its value, type, Tab on
// to Set and Space on it.
TEST_F(Option61Test, TheKeyboardAloneWritesATypedAddress) {
    form->Show();
    focus(form->ComboBoxDefaultMode);
    ASSERT_TRUE(pressKeyAtFocus(VK_TAB));
    EXPECT_EQ(focusedControl(), form->DependentTick);
    ASSERT_TRUE(pressKeyAtFocus(VK_TAB));
    ASSERT_EQ(focusedControl(), form->EditRelayIP);
    ASSERT_TRUE(pressKeyAtFocus(VK_HOME));
    ASSERT_TRUE(pressKeyAtFocus(VK_END, ssShift));
    typeText(form->EditRelayIP, "10.1.1.7");
    EXPECT_EQ(form->EditRelayIP->Text(), "10.1.1.7");
    while (focusedControl() != form->SetButton)
        ASSERT_TRUE(pressKeyAtFocus(VK_TAB));
    const int reads = agent.Count("get");
    ASSERT_TRUE(pressKeyAtFocus(VK_SPACE));
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get"), reads);
    EXPECT_EQ(agent.SetTexts(Option61), Texts{"3.0=10.1.1.7"});
}

// The switch answers no relay address while it relays: a state changed
// beside the address left as held is written, not refused for an address
// nobody typed.
class AddresslessOption61Test : public Option61Test {
protected:
    AddresslessOption61Test() : Option61Test(std::string("fault absent@") + Option61 + "3\n") {}
};

TEST_F(AddresslessOption61Test, AStateChangedBesideAnAddressNotHeldIsWritten) {
    ASSERT_EQ(form->ComboBoxDefaultMode->Text(), "relay");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("DHCPRelayOption61FormAddressless")));
    Pick(form->ComboBoxState, "disabled");
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), Texts{"1.0=2"});
}

// Every request of the option 61 settings is held while the test holds: a
// write and the read after it go unanswered.
class SilentOption61Test : public Option61Test {
protected:
    SilentOption61Test() : Option61Test(std::string("fault hold@") + Option61 + "3\n") {}
};

// An address written without an answer, read again without one either, and
// typed back to the one read: the switch may hold the one sent, so the
// address typed back is written.
TEST_F(SilentOption61Test, AnAddressTypedBackAfterAnUnansweredWriteIsWritten) {
    form->Binder->Request.Timeout = 10;
    form->Binder->Request.Retries = 0;
    agent.Hold();
    for (const char* address : {"10.1.1.9", "10.90.90.200"}) {
        SCOPED_TRACE(address);
        typeOver(form->EditRelayIP, address);
        MessageBoxResponder boxes;
        boxes.allow("did not answer");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    agent.Release();
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(agent.SetTexts(Option61), (Texts{"3.0=10.1.1.9", "3.0=10.90.90.200"}));
}

// Two writes with no read between them from the user: the second starts
// from what the first left, and a Set with nothing changed writes nothing
// and says so.
TEST_F(Option61Test, ASecondSetStartsFromWhatTheFirstLeft) {
    Pick(form->ComboBoxState, "disabled");
    Set();
    typeOver(form->EditRelayIP, "10.1.1.8");
    Set();
    SCOPED_TRACE("a Set with nothing changed");
    Set();
    EXPECT_EQ(agent.SetTexts(Option61), (Texts{"1.0=2", "3.0=10.1.1.8"}));
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
}

} // namespace

} // namespace dhcp_relay_option_form_test
