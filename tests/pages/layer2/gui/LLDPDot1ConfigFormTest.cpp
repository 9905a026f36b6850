// The three LLDP 802.1 transmit windows against kswsim with the switch's
// data: each lists port and second key from the row instance with the TX
// switch, Set writes the one TX column of the selected entry and reads
// again, and a refused write is named in the status line with the window
// ready again.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "framework/MxDeviceSettings.h"
#include "pages/layer2/LLDPDot1ConfigForm.h"

namespace lldp_dot1_config_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

struct Dot1Case {
    const char* name;
    const PortListTableDescriptor* descriptor;
    const char* prefix;
    const char* keyLabel;
    int rows;
    int row;         // the row set to "false"
    const char* key; // its instance
    const char* refusal;
};

void PrintTo(const Dot1Case& c, std::ostream* out) { *out << c.name; }

const Dot1Case Cases[] = {
    {"Protocol", &LldpDot1ProtocolTx, "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1.", "Index", 3, 0, "1.1",
     "Protocol TX not written: (SNMP) Cannot create/set variable, Inconsistent Value!"},
    {"ProtocolVlan", &LldpDot1ProtocolVlanTx, "1.0.8802.1.1.2.1.5.32962.1.1.3.1.1.", "VLAN ID", 4, 2, "3.20",
     "Protocol VLAN TX not written: (SNMP) Cannot create/set variable, Inconsistent Value!"},
    {"VlanName", &LldpDot1VlanNameTx, "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1.", "VLAN ID", 5, 2, "3.20",
     "VLAN Name TX not written: (SNMP) Cannot create/set variable, Inconsistent Value!"},
};

class LldpDot1ConfigTest : public WindowFixture<TLLDPDot1ConfigForm>, public ::testing::WithParamInterface<Dot1Case> {
protected:
    explicit LldpDot1ConfigTest(const std::string& extra = "")
        : WindowFixture<TLLDPDot1ConfigForm>(SwitchData(extra), [this] {
              return std::make_unique<TLLDPDot1ConfigForm>(nullptr, main, GetParam().descriptor);
          }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~LldpDot1ConfigTest() override { form.reset(); }
    TComboBox* Tx() const { return static_cast<TComboBox*>(form->FieldControls[0]); }

    FakeMainServices main;
};

TEST_P(LldpDot1ConfigTest, SetWritesTheTxSwitchOfTheSelectedEntry) {
    const Dot1Case& c = GetParam();
    ASSERT_EQ(form->ListView1->Items()->Count(), c.rows);
    EXPECT_EQ(form->Counter->Caption(), std::to_string(c.rows));
    EXPECT_FALSE(form->SetBtn->Enabled());
    click(form->SetBtn);
    EXPECT_EQ(agent.Count("set"), 0);
    selectItem(form->ListView1, c.row);
    const std::string key = c.key;
    EXPECT_EQ(form->KeyEdit(0)->Text() + "." + form->KeyEdit(1)->Text(), key);
    EXPECT_TRUE(form->KeyEdit(1)->ReadOnly());
    EXPECT_EQ(Tx()->Text(), "true");
    selectItem(Tx(), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, c.prefix), Texts{key + "=2"});
    EXPECT_EQ(form->ListView1->Items()->Item(c.row)->SubItems()->Strings(1), "false");
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath(std::string("LLDPDot1ConfigForm") + c.name)));
}

INSTANTIATE_TEST_SUITE_P(Windows, LldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedLldpDot1ConfigTest : public LldpDot1ConfigTest {
protected:
    // The agent keeps the chosen entry transmitting.
    RefusedLldpDot1ConfigTest()
        : LldpDot1ConfigTest("1.3.6.1.4.1.64223.99.1.0 Integer 2\nrule " + std::string(GetParam().prefix) +
                             GetParam().key + " != 1.3.6.1.4.1.64223.99.1.0\n") {}
};

TEST_P(RefusedLldpDot1ConfigTest, ARefusedWriteIsShownAndTheWindowIsReadyAgain) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect(GetParam().refusal);
    selectItem(form->ListView1, GetParam().row);
    selectItem(Tx(), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string label = GetParam().descriptor->SetStages[0].Name;
    EXPECT_NE(Panel().find(label + " not written: "), std::string::npos) << Panel();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->Items()->Count(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedLldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// 300 more entries than the switch's, of a port of the twelfth unit and keys
// up to 3300: far more than one reply holds.
class LargeLldpDot1ConfigTest : public LldpDot1ConfigTest {
protected:
    LargeLldpDot1ConfigTest() : LldpDot1ConfigTest(Rows()) {}

public:
    static std::string Rows() {
        std::string entry = GetParam().prefix;
        entry.resize(entry.size() - 3);
        return "rows 300 " + entry + " 620.{n+3000} 1=1\n";
    }
};

// A keyboard user alone: End selects the last entry, Down in the box
// chooses "false" and Space on Set writes it at the last entry's instance.
TEST_P(LargeLldpDot1ConfigTest, TheLastEntryIsListedAndSetByKeyboard) {
    const Dot1Case& c = GetParam();
    form->Show();
    ASSERT_EQ(form->ListView1->Items()->Count(), c.rows + 300);
    EXPECT_EQ(form->Counter->Caption(), std::to_string(c.rows + 300));
    pressKey(form->ListView1, VK_END);
    EXPECT_EQ(form->KeyEdit(0)->Text() + "." + form->KeyEdit(1)->Text(), "620.3300");
    ASSERT_TRUE(tabInto(Tx()));
    pressKey(Tx(), VK_DOWN);
    EXPECT_EQ(Tx()->Text(), "false");
    pressKey(form->SetBtn, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, c.prefix), Texts{"620.3300=2"});
    EXPECT_EQ(form->ListView1->Items()->Count(), c.rows + 300);
}

INSTANTIATE_TEST_SUITE_P(Windows, LargeLldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same long table, its replies past the second held once the test
// says so.
class HeldLargeLldpDot1ConfigTest : public LldpDot1ConfigTest {
protected:
    HeldLargeLldpDot1ConfigTest()
        : LldpDot1ConfigTest(LargeLldpDot1ConfigTest::Rows() + "fault hold:2@" +
                             std::string(GetParam().prefix).substr(0, std::string(GetParam().prefix).size() - 3) +
                             "\n") {}
};

// A row picked and its switch chosen while the rest of the rows come in
// stay picked and chosen once they have all come; Set then writes it.
TEST_P(HeldLargeLldpDot1ConfigTest, ARowPickedDuringARefreshStaysPicked) {
    const Dot1Case& c = GetParam();
    agent.Hold();
    click(form->RefreshBtn);
    // The agent has answered the first rows before the window has taken
    // them in: the test waits for the list to show them.
    ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() > 1; }));
    ASSERT_FALSE(form->Readiness->DataComplete());
    selectItem(form->ListView1, 1);
    const std::string key = form->KeyEdit(0)->Text() + "." + form->KeyEdit(1)->Text();
    // The other choice than the row holds.
    const bool toFalse = Tx()->Text() == "true";
    selectItem(Tx(), toFalse ? 1 : 0);
    const std::string chosen = Tx()->Text();
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->ListView1->Items()->Count(), c.rows + 300);
    EXPECT_EQ(form->ListView1->Selected(), form->ListView1->Items()->Item(1));
    EXPECT_EQ(form->KeyEdit(0)->Text() + "." + form->KeyEdit(1)->Text(), key);
    EXPECT_EQ(Tx()->Text(), chosen);
    EXPECT_TRUE(form->SetBtn->Enabled());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, c.prefix), Texts{key + (toFalse ? "=2" : "=1")});
}

// Closed while the rows come in, the window ends the read and closes
// without a word; nothing is written.
TEST_P(HeldLargeLldpDot1ConfigTest, ClosesDuringARead) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete());
    agent.ReleaseAfter(LateReply);
    click(form->CloseBtn);
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
    EXPECT_TRUE(agent.Requests("set").empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, HeldLargeLldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch holds a TX value no option names (3) at the first entry.
class HeldOutsideLldpDot1ConfigTest : public LldpDot1ConfigTest {
protected:
    HeldOutsideLldpDot1ConfigTest() : LldpDot1ConfigTest(std::string(GetParam().prefix) + "1.1 Integer 3\n") {}
};

// The list shows the value as held, the box no option, and Set writes
// nothing the user did not choose; "false" chosen is written.
TEST_P(HeldOutsideLldpDot1ConfigTest, IsListedAsHeldAndWrittenOnlyWhenChosen) {
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->ListView1->Items()->Item(0)->SubItems()->Strings(1), "3");
    EXPECT_EQ(Tx()->Text(), "");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GetParam().prefix), Texts{});
    EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << Panel();
    selectItem(form->ListView1, 0);
    selectItem(Tx(), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GetParam().prefix), Texts{"1.1=2"});
}

INSTANTIATE_TEST_SUITE_P(Windows, HeldOutsideLldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch holds an entry of port 0 and of the largest second key an
// instance may carry, past every number the edits take.
class HighKeyLldpDot1ConfigTest : public LldpDot1ConfigTest {
protected:
    HighKeyLldpDot1ConfigTest()
        : LldpDot1ConfigTest(std::string(GetParam().prefix) + "0.4294967295 Integer 1\n" + GetParam().prefix +
                             "70000.2147483648 Integer 1\n") {}
};

// Both are listed as held and written at their own instances.
TEST_P(HighKeyLldpDot1ConfigTest, AreListedAndWrittenAtTheirOwnInstances) {
    const Dot1Case& c = GetParam();
    ASSERT_EQ(form->ListView1->Items()->Count(), c.rows + 2);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text() + "." + form->KeyEdit(1)->Text(), "0.4294967295");
    selectItem(Tx(), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, c.rows + 1);
    EXPECT_EQ(form->KeyEdit(0)->Text() + "." + form->KeyEdit(1)->Text(), "70000.2147483648");
    selectItem(Tx(), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, c.prefix), (Texts{"0.4294967295=2", "70000.2147483648=2"}));
    EXPECT_EQ(form->ListView1->Items()->Item(0)->SubItems()->Strings(1), "false");
}

INSTANTIATE_TEST_SUITE_P(Windows, HighKeyLldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The agent holds the replies to the TX switch's writes until the test
// lets them go.
class HeldWriteLldpDot1ConfigTest : public LldpDot1ConfigTest {
protected:
    HeldWriteLldpDot1ConfigTest()
        : LldpDot1ConfigTest("fault sethold@" +
                             std::string(GetParam().prefix).substr(0, std::string(GetParam().prefix).size() - 1) +
                             "\n") {}
};

// Stop while the write is out leaves the write going: Set and Refresh are
// refused with their words until it has ended, and only the first entry's
// switch is written; the list is read again after it.
TEST_P(HeldWriteLldpDot1ConfigTest, StopDuringTheWriteLeavesItOut) {
    const Dot1Case& c = GetParam();
    selectItem(form->ListView1, c.row);
    selectItem(Tx(), 1);
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    click(form->StopBtn);
    const int other = c.row == 0 ? 1 : 0;
    const std::string held = form->ListView1->Items()->Item(other)->SubItems()->Strings(1);
    selectItem(form->ListView1, other);
    selectItem(Tx(), 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        click(form->SetBtn);
        boxes.expect("Get data not complete!");
        click(form->RefreshBtn);
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, c.prefix), Texts{std::string(c.key) + "=2"});
    EXPECT_EQ(form->ListView1->Items()->Count(), c.rows);
    EXPECT_EQ(form->ListView1->Items()->Item(c.row)->SubItems()->Strings(1), "false");
    EXPECT_EQ(form->ListView1->Items()->Item(other)->SubItems()->Strings(1), held);
}

// A write whose reply never comes is said as unanswered, the list read
// again shows what the switch holds, and the same choice made again is
// written again.
TEST_P(HeldWriteLldpDot1ConfigTest, AnUnansweredWriteChosenAgainIsWrittenAgain) {
    const Dot1Case& c = GetParam();
    form->Binder->Request.Timeout = 50;
    form->Binder->Request.Retries = 0;
    agent.Hold();
    selectItem(form->ListView1, c.row);
    selectItem(Tx(), 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("the switch did not answer");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
    }
    const std::string label = c.descriptor->SetStages[0].Name;
    EXPECT_NE(Panel().find(label + ": the switch did not answer"), std::string::npos) << Panel();
    ASSERT_EQ(form->ListView1->Items()->Count(), c.rows);
    selectItem(form->ListView1, c.row);
    const std::string held = Tx()->Text();
    selectItem(Tx(), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Requests("set").size(), held == "false" ? 1u : 2u) << held;
    agent.Release();
}

INSTANTIATE_TEST_SUITE_P(Windows, HeldWriteLldpDot1ConfigTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over SNMPv3, a user with keys for authentication and privacy: the list
// read and the TX switch written as over v2c.
class V3LldpDot1ConfigTest : public WindowFixture<TLLDPDot1ConfigForm> {
protected:
    explicit V3LldpDot1ConfigTest(const char* password = "authentic8")
        : WindowFixture<TLLDPDot1ConfigForm>(
              SwitchData(),
              [this] { return std::make_unique<TLLDPDot1ConfigForm>(nullptr, main, &LldpDot1VlanNameTx); },
              guitest::V3UserArguments),
          Password(password) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~V3LldpDot1ConfigTest() override { form.reset(); }
    void SetUp() override {
        guitest::UseV3User(Password);
        WindowFixture<TLLDPDot1ConfigForm>::SetUp();
    }

    FakeMainServices main;
    const char* Password;
};

constexpr const char* VlanNamePrefix = "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1.";

TEST_F(V3LldpDot1ConfigTest, IsReadAndWrittenAsOverV2c) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 5) << Panel();
    selectItem(form->ListView1, 2);
    selectItem(static_cast<TComboBox*>(form->FieldControls[0]), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, VlanNamePrefix), Texts{"3.20=2"});
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
}

// A wrong password is said as such, and nothing is listed or written.
class WrongPasswordLldpDot1ConfigTest : public V3LldpDot1ConfigTest {
protected:
    WrongPasswordLldpDot1ConfigTest() : V3LldpDot1ConfigTest("not-the-password") {}
};

TEST_F(WrongPasswordLldpDot1ConfigTest, IsSaidAsSuch) {
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_TRUE(agent.Requests("set").empty());
}

} // namespace

} // namespace lldp_dot1_config_form_test
