// The CPU interface filter rule windows against kswsim with the ACL data:
// they open with "permit", have no Stop and refuse no button while a read
// is out; Add writes the port list with the ticked fields, Edit the row's
// status with them, Delete the row status alone; the protocol decides which
// IPv4 fields can be ticked, a ticked empty Code is refused, the Ethernet
// window types the priority as a number and the MAC addresses in full, and
// a refused write is shown in the window's status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuleWindowTest.h"
#include "ShownWindow.h"
#include "framework/MxDeviceSettings.h"

namespace cpu_filter_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* IPv4Rules = "1.3.6.1.4.1.64223.12.9.5.2.1.";

// Columns: 0 profile ID, 1 access ID, 6 protocol, 7 type, 8 code,
// 9 source port, 14 permit, 15 row status, 16 ports.
class CpuIPv4RuleTest : public RuleWindowTest {
public:
    explicit CpuIPv4RuleTest(const std::string& extra = "") : RuleWindowTest(CpuIPv4Rule, IPv4Rules, extra) {}
    void NewRule() {
        Type(0, "3");
        Type(1, "0");
        Tick(14);
        click(Port(3));
    }
};

TEST_F(CpuIPv4RuleTest, TheProtocolDecidesWhichFieldsCanBeTicked) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StopButton, nullptr);
    EXPECT_EQ(form->Choice(14)->Text(), "permit");
    Choose(6, 3);
    EXPECT_TRUE(Enabled(9) && form->Tick(9)->Enabled());
    EXPECT_FALSE(Enabled(7) || form->Tick(7)->Enabled());
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->Choice(6)->Text(), "icmp");
    EXPECT_TRUE(Enabled(7) && Enabled(8));
    EXPECT_FALSE(Enabled(9));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("CpuIPv4RuleForm")));
}

TEST_F(CpuIPv4RuleTest, AddWritesThePermitTheStatusAndThePorts) {
    NewRule();
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"15.3.0=2 16.3.0=4 17.3.0=" + PortList("20")});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    // A new rule after the first one is denied until the user says otherwise.
    EXPECT_EQ(form->Choice(14)->Text(), "deny");
}

TEST_F(CpuIPv4RuleTest, ATickedEmptyCodeIsRefused) {
    NewRule();
    Choose(6, 1);
    Tick(8);
    MessageBoxResponder boxes;
    boxes.expect("Some check field is empty");
    click(form->AddButton);
    EXPECT_EQ(form->ActiveControl(), form->Control(8));
    EXPECT_TRUE(Written().empty());
}

// A stack of two units: a rule's port on the second unit is written at its
// own bit and shown at its box when the rule is selected.
class StackCpuIPv4RuleTest : public CpuIPv4RuleTest {
protected:
    StackCpuIPv4RuleTest() {
        main.Mode = "enabled";
        main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    }
};

TEST_F(StackCpuIPv4RuleTest, APortOfTheSecondUnitIsWrittenAndShownAtItsBit) {
    Type(0, "3");
    Type(1, "0");
    Tick(14);
    Port(66)->SetChecked(true);
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"15.3.0=2 16.3.0=4 17.3.0=" + PortList("000000000000000040")});
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_TRUE(Port(66)->Checked());
    EXPECT_FALSE(Port(2)->Checked() || Port(65)->Checked());
}

// The agent holds no port list for the second rule (a later rule has one:
// the walk reads "(NULL)") nor for the third (the column ended: "(NOTDONE)").
class CpuIPv4RuleWithoutPortsTest : public CpuIPv4RuleTest {
protected:
    CpuIPv4RuleWithoutPortsTest()
        : CpuIPv4RuleTest(std::string("fault absent@") + IPv4Rules + "17.1.3\nfault absent@" + IPv4Rules + "17.3.1\n") {
    }
};

// A port list the agent did not give ticks no port, so no ports nobody
// chose are written: an Edit of another field asks for the ports.
TEST_F(CpuIPv4RuleWithoutPortsTest, ARuleWithoutPortsTicksNoneAndWritesNone) {
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        selectItem(form->ListView1, row);
        for (int port = 1; port <= 64; ++port)
            EXPECT_FALSE(Port(port)->Checked()) << "port " << port;
        Tick(14);
        MessageBoxResponder boxes;
        boxes.expect("You must choose at least 1 port!");
        click(form->EditButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_TRUE(Written().empty());
}

class RefusingCpuIPv4RuleTest : public CpuIPv4RuleTest {
protected:
    RefusingCpuIPv4RuleTest()
        : CpuIPv4RuleTest(std::string("fault error:inconsistentValue@") + IPv4Rules + "16.3.0\n") {}
};

TEST_F(RefusingCpuIPv4RuleTest, ARefusedAddIsShownInTheStatusLine) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Rule not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    NewRule();
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Rule not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(form->CloseQuery());
}

class SlowCpuIPv4RuleTest : public CpuIPv4RuleTest {
protected:
    SlowCpuIPv4RuleTest() : CpuIPv4RuleTest(std::string("fault delay:150@") + IPv4Rules + "18\n") {}
};

// A Refresh while the list is read starts the read again; no message asks
// the user to wait.
TEST_F(SlowCpuIPv4RuleTest, RefreshIsNeverRefused) {
    click(form->GetButton);
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
}

// The agent keeps its answers about the rules after the first while the
// test holds, and ends the hold later than a second.
class LateCpuIPv4RuleTest : public CpuIPv4RuleTest {
protected:
    LateCpuIPv4RuleTest() : CpuIPv4RuleTest(std::string("fault hold:1@") + IPv4Rules + "18\n") {}
    // Refresh pressed and the first rule of the read shown, the next reply held.
    void ReadHeld() {
        agent.Hold();
        click(form->GetButton);
        ASSERT_TRUE(waitUntil([&] { return Rows() >= 1; }));
        ASSERT_TRUE(agent.Settle());
        agent.ReleaseAfter(LateReply);
    }
};

// Refresh and Add are never refused: pressed while a reply of the read is
// later than a second, they wait for it; the list is read whole.
TEST_F(LateCpuIPv4RuleTest, ASecondRefreshWaitsForTheLateReplyAndReadsTheListWhole) {
    ReadHeld();
    click(form->GetButton);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

TEST_F(LateCpuIPv4RuleTest, AnAddDuringALateReplyIsWrittenAndTheListReadWhole) {
    ReadHeld();
    NewRule();
    // After a Refresh a new rule is denied until the user says otherwise.
    ASSERT_EQ(form->Choice(14)->Text(), "deny");
    click(form->AddButton);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"15.3.0=1 16.3.0=4 17.3.0=" + PortList("20")});
    EXPECT_EQ(Rows(), 4);
}

// The IDs of a rule listed after the held reply: Add waits for the list to
// be read whole and says the rule is there; nothing is written and the rule
// typed stays in the entry.
TEST_F(LateCpuIPv4RuleTest, AnAddDuringALateReplyFindsARuleListedAfterIt) {
    ReadHeld();
    Type(0, "3");
    Type(1, "1");
    Tick(14);
    click(Port(3));
    {
        MessageBoxResponder boxes;
        boxes.expect("Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
        click(form->AddButton);
    }
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Edit(1)->Text(), "1");
    EXPECT_EQ(form->ActiveControl(), form->Control(0));
}

constexpr const char* EthernetRules = "1.3.6.1.4.1.64223.12.9.5.1.1.";

// Columns: 2 VLAN name, 3 source MAC, 5 802.1p, 7 permit, 10 VLAN ID.
class CpuEthernetRuleTest : public RuleWindowTest {
public:
    CpuEthernetRuleTest() : RuleWindowTest(CpuEthernetRule, EthernetRules) {}
};

TEST_F(CpuEthernetRuleTest, PriorityIsANumberAndMacAddressesAreTypedInFull) {
    EXPECT_EQ(Rows(), 3);
    Tick(5);
    Type(5, "x7");
    EXPECT_EQ(form->Edit(5)->Text(), "7");
    Tick(3);
    Type(3, "001B");
    {
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a hex string whose length is 12!");
        exitFocus(form->Edit(3));
    }
    // Check All from a cleared window leaves the VLAN fields unticked.
    click(form->CleanCheButton);
    click(form->AddCheckButton);
    EXPECT_TRUE(form->RuleVLANcbx->Checked());
    EXPECT_FALSE(form->Tick(10)->Checked() || form->Tick(2)->Checked());
    EXPECT_TRUE(form->Tick(7)->Checked());
}

// The switch refuses every read of the rules' actions.
class ReadRefusedCpuEthernetRuleTest : public RuleWindowTest {
protected:
    ReadRefusedCpuEthernetRuleTest()
        : RuleWindowTest(CpuEthernetRule, EthernetRules,
                         std::string("fault geterror:genErr@") + EthernetRules + "8\n") {}
};

// A read the switch refuses is said in the window's status line, on
// opening and after Refresh; the window stays usable.
TEST_F(ReadRefusedCpuEthernetRuleTest, ARefusedReadIsSaidInTheStatusLine) {
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        if (read > 0)
            click(form->GetButton);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Panel().rfind("Get: (SNMP) Cannot perform operation, General Error! Receive at ", 0), 0u) << Panel();
        EXPECT_TRUE(form->GetButton->Enabled() && form->AddButton->Enabled());
    }
    EXPECT_TRUE(form->CloseQuery());
}

// The first read's second reply later than any wait of the window's own:
// closing ends the walk at that reply and the window goes; nothing is
// written.
class HeldFirstReadCpuEthernetRuleTest : public RuleWindowTest {
protected:
    HeldFirstReadCpuEthernetRuleTest()
        : RuleWindowTest(CpuEthernetRule, EthernetRules, std::string("fault hold:1@") + EthernetRules + "11\n") {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        agent.Hold();
        form = open();
        ShowWindow(*form);
    }
};

TEST_F(HeldFirstReadCpuEthernetRuleTest, ClosingDuringTheFirstReadEndsItAndWritesNothing) {
    ASSERT_TRUE(waitUntil([&] { return Rows() >= 1; }));
    ASSERT_FALSE(form->Readiness->DataComplete());
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    click(form->CloseButton);
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr);
    EXPECT_EQ(agent.Count("set"), 0);
}

// An Add's reply later than any wait of the window's own: closing waits for
// it, and the rule is written once, whole.
class LateWriteCpuEthernetRuleTest : public RuleWindowTest {
protected:
    LateWriteCpuEthernetRuleTest()
        : RuleWindowTest(CpuEthernetRule, EthernetRules, std::string("fault sethold@") + EthernetRules + "9\n") {}
};

TEST_F(LateWriteCpuEthernetRuleTest, ClosingWhileAnAddIsOutWaitsForItsReply) {
    Type(0, "2");
    Type(1, "4");
    Tick(5);
    Type(5, "6");
    Tick(7);
    click(Port(7));
    agent.Hold();
    click(form->AddButton);
    ASSERT_TRUE(form->Readiness->Writing());
    agent.ReleaseAfter(LateReply);
    click(form->CloseButton);
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr);
    EXPECT_EQ(Written(), Texts{"6.2.4=6 8.2.4=2 9.2.4=4 10.2.4=" + PortList("02")});
}

constexpr const char* IPv6Rules = "1.3.6.1.4.1.64223.12.9.5.4.1.";

class CpuIPv6RuleTest : public RuleWindowTest {
public:
    CpuIPv6RuleTest() : RuleWindowTest(CpuIPv6Rule, IPv6Rules) {}
};

// Column 3: the flow label; the rule keeps the status and the ports the
// switch holds.
TEST_F(CpuIPv6RuleTest, EditWritesTheTickedFieldAlone) {
    selectItem(form->ListView1, 1);
    Tick(3);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.5.2=0x000ABCDE"});
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_EQ(form->Edit(3)->Text(), "");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("CpuIPv6RuleForm")));
}

// Ports chosen again after an Edit changed them: the second Edit is
// compared with the rule as the list holds it after the first, so the
// ports typed back are written.
TEST_F(CpuIPv6RuleTest, PortsChosenBackAfterAnEditAreWritten) {
    selectItem(form->ListView1, 0);
    ASSERT_TRUE(Port(3)->Checked());
    click(Port(3));
    click(Port(4));
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, 0);
    ASSERT_TRUE(Port(4)->Checked());
    click(Port(4));
    click(Port(3));
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"9.5.1=" + PortList("10"), "9.5.1=" + PortList("20")}));
}

// The keyboard alone: an arrow key selects the next rule as a click does,
// Space ticks the class's box, Tab into the class types over it, and Space
// on Edit writes it.
TEST_F(CpuIPv6RuleTest, TheKeyboardAloneEditsARule) {
    form->Show();
    clickRow(form->ListView1, 0);
    pressKey(form->ListView1, VK_DOWN);
    ASSERT_EQ(form->Edit(1)->Text(), "2");
    ASSERT_TRUE(tabInto(form->Tick(2)));
    pressKey(form->Tick(2), VK_SPACE);
    ASSERT_TRUE(form->Tick(2)->Checked());
    ASSERT_TRUE(tabInto(form->Edit(2)));
    typeText(form->Edit(2), "7");
    ASSERT_EQ(form->Edit(2)->Text(), "7");
    ASSERT_TRUE(tabInto(form->EditButton));
    pressKey(form->EditButton, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.5.2=7"});
}

// A rule the switch holds at IDs beyond what the key edits take.
class WideIdsCpuIPv6RuleTest : public RuleWindowTest {
public:
    WideIdsCpuIPv6RuleTest()
        : RuleWindowTest(CpuIPv6Rule, IPv6Rules,
                         std::string(IPv6Rules) + "3.300.70000 Integer 7\n" + IPv6Rules + "7.300.70000 Integer 2\n" +
                             IPv6Rules + "8.300.70000 Integer 1\n" + IPv6Rules + "9.300.70000 OctetString 0x80\n") {}
};

TEST_F(WideIdsCpuIPv6RuleTest, ARuleBeyondTheKeyEditsIsEditedAndDeletedAtItsOwnIDs) {
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->Edit(0)->Text(), "300");
    EXPECT_EQ(form->Edit(1)->Text(), "70000");
    Tick(2);
    typeOver(form->Edit(2), "9");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 2);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.300.70000=9", "8.300.70000=6"}));
}

// A table of many replies.
class LongCpuIPv6RuleTest : public RuleWindowTest {
public:
    LongCpuIPv6RuleTest()
        : RuleWindowTest(CpuIPv6Rule, IPv6Rules,
                         "rows 250 1.3.6.1.4.1.64223.12.9.5.4.1 {n/100+1}.{n%100+1} 3={n%200} 7=2 8=1 9=0x40\n") {}
};

// Every rule listed; a rule far down is found by Add, and edited and
// deleted at its own IDs.
TEST_F(LongCpuIPv6RuleTest, ARuleFarDownIsFoundEditedAndDeletedAtItsOwnIDs) {
    ASSERT_EQ(Rows(), 252);
    Type(0, "3");
    Type(1, "50");
    Tick(6);
    click(Port(1));
    {
        MessageBoxResponder boxes;
        boxes.expect("Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
        click(form->AddButton);
    }
    // Profiles 1 and 2 hold 99 and 100 rules.
    selectItem(form->ListView1, 248);
    ASSERT_EQ(form->Edit(0)->Text() + "." + form->Edit(1)->Text(), "3.50");
    // Permit stays ticked from the new rule: the rule's own action goes with it.
    Tick(2);
    typeOver(form->Edit(2), "201");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 252);
    selectItem(form->ListView1, 248);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"3.3.50=201 7.3.50=2", "8.3.50=6"}));
    EXPECT_EQ(Rows(), 251);
}

// The IPv6 rules over SNMPv3, a user with keys for authentication and
// privacy: read and written as over v2c; a wrong password is said as such.
class V3CpuIPv6RuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        guitest::UseV3User();
        main.Mode = "disabled";
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void TearDown() override { form.reset(); }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, ReplyLimitMs);
    }
    void Open() {
        form = std::make_unique<TAclRuleForm>(nullptr, main, &CpuIPv6Rule);
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }

    PageAgent agent{AclData(), guitest::V3UserArguments};
    FakeMainServices main;
    std::unique_ptr<TAclRuleForm> form;
};

TEST_F(V3CpuIPv6RuleTest, RulesAreReadAddedAndDeletedAsOverV2c) {
    Open();
    ASSERT_EQ(Rows(), 2);
    typeText(form->Edit(0), "5");
    typeText(form->Edit(1), "0");
    click(form->Tick(6));
    click((*form->PortForm->PortBoxes)[8]);
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 0);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, IPv6Rules), (Texts{"7.5.0=2 8.5.0=4 9.5.0=" + PortList("0080"), "8.5.1=6"}));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

TEST_F(V3CpuIPv6RuleTest, AWrongPasswordIsSaidAsSuch) {
    DeviceSettings.AuthPassword = "not-the-password";
    DeviceSettings.Timeout = 30;
    Open();
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(form->CloseQuery());
}

constexpr const char* PacketRules = "1.3.6.1.4.1.64223.12.9.5.3.1.";

class CpuPacketContentRuleTest : public RuleWindowTest {
public:
    CpuPacketContentRuleTest() : RuleWindowTest(CpuPacketContentRule, PacketRules) {}
};

// Columns: 2 to 6 payload chunks, 7 permit, 8 row status.
TEST_F(CpuPacketContentRuleTest, AnEmptyChunkIsRefusedAndDeleteWritesTheStatusAlone) {
    Type(0, "4");
    Type(1, "0");
    Tick(7);
    click(Port(1));
    Tick(4);
    {
        MessageBoxResponder boxes;
        boxes.expect("Some check field is empty");
        click(form->AddButton);
    }
    EXPECT_EQ(form->ActiveControl(), form->Control(4));
    EXPECT_TRUE(Written().empty());

    selectItem(form->ListView1, 0);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"9.4.1=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 1; }));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("CpuPacketContentRuleForm")));
}

// A chain: a rule added, the new rule edited, then deleted; each write at
// the new rule's own IDs, and the list ends as it began.
TEST_F(CpuPacketContentRuleTest, ANewRuleIsEditedAndDeletedAtItsOwnIDs) {
    Type(0, "4");
    Type(1, "3");
    Tick(7);
    click(Port(2));
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 3);
    const auto newRule = [&] {
        for (int row = 0; row < Rows(); ++row)
            if (form->ListView1->Items()->Item(row)->SubItems()->Strings(0) == "3")
                return row;
        return -1;
    };
    selectItem(form->ListView1, newRule());
    Tick(6);
    Type(6, "FFFF0000FFFF0000FFFF0000FFFF0000");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, newRule());
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"8.4.3=2 9.4.3=4 10.4.3=" + PortList("40"), "7.4.3=0xFFFF0000FFFF0000FFFF0000FFFF0000",
                                "9.4.3=6"}));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(newRule(), -1);
}

} // namespace

} // namespace cpu_filter_rule_form_test
