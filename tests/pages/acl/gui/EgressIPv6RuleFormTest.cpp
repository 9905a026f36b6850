// The egress IPv6 rule window against kswsim with the ACL data: the port
// fields follow the protocol from the start and keep a selected rule's
// ports, an unticked port keeps its number, a rule of one port is written
// with its port alone, Add waits for the read that is out and still writes
// after Stop, and the checks stop an Add with the window's own messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OtherManager.h"
#include "RuleWindowTest.h"

namespace egress_ipv6_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.89.3.3.1.";

// Columns: 0 profile ID, 1 access ID, 2 row status, 4 source address,
// 8 protocol, 11 source port, 13 destination port, 15 VLAN-based ID,
// 16 port, 17 port group, 18 permit.
class EgressIPv6RuleTest : public RuleWindowTest {
public:
    explicit EgressIPv6RuleTest(const std::string& extra = "") : RuleWindowTest(EgressIPv6Rule, Rules, extra) {}
    void NewRule() {
        Type(0, "4");
        Type(1, "0");
        Tick(18);
    }
    void AddPortRule(const char* port) {
        NewRule();
        Tick(16);
        Type(16, port);
        click(form->AddButton);
    }
};

TEST_F(EgressIPv6RuleTest, PortFieldsFollowTheProtocolAndKeepARulesPorts) {
    EXPECT_EQ(Rows(), 3);
    // The protocol shows "none" from the start: no port can be typed, and
    // no port or port group edit before its box is ticked.
    for (int column : {11, 13, 16, 17}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(Enabled(column));
    }
    EXPECT_FALSE(form->Tick(11)->Enabled());

    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(4)->Text(), "20010DB8000000000000000000000010");
    EXPECT_EQ(form->Edit(11)->Text(), "80");
    EXPECT_EQ(form->Edit(13)->Text(), "443");
    EXPECT_TRUE(Enabled(11) && Enabled(13));
    EXPECT_TRUE(form->Tick(16)->Checked());
    EXPECT_EQ(form->Edit(16)->Text(), "5");
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->Tick(17)->Checked());
    EXPECT_EQ(form->Edit(17)->Text(), "7");
    EXPECT_FALSE(form->Tick(15)->Enabled() || form->Tick(16)->Enabled());
    EXPECT_EQ(form->Edit(15)->Text() + form->Edit(16)->Text(), "") << "excluded by the port group";
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressIPv6RuleForm")));

    // A protocol the user chooses starts the ports afresh.
    form->ListView1->SetSelected(nullptr);
    click(form->ListView1);
    Choose(8, 1);
    Tick(11);
    Type(11, "22");
    Choose(8, 2);
    EXPECT_TRUE(Enabled(11));
    EXPECT_FALSE(form->Tick(11)->Checked());
    EXPECT_EQ(form->Edit(11)->Text(), "");
}

TEST_F(EgressIPv6RuleTest, ARuleOfOnePortIsWrittenWithItsPortAlone) {
    AddPortRule("12");
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.4.0=4 17.4.0=12 19.4.0=1"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

TEST_F(EgressIPv6RuleTest, AnAddressOfThirtyTwoDigitsIsWrittenInEitherCase) {
    NewRule();
    Tick(4);
    Type(4, "fe80000000000000000000000000AbCd");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.4.0=4 5.4.0=0xFE80000000000000000000000000ABCD 19.4.0=1"});
}

// After Stop an Add is written and the list read again, as after any Add.
TEST_F(EgressIPv6RuleTest, AddAfterStopStillWrites) {
    click(form->StopButton);
    AddPortRule("30");
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.4.0=4 17.4.0=30 19.4.0=1"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
}

TEST_F(EgressIPv6RuleTest, ChecksStopTheAddWithTheWindowsMessages) {
    const RuleCheck checks[] = {
        {"Profles ID must be set.", [this] { Type(0, "\b"); }, 0},
        // The edit refuses a short text as the focus leaves it.
        {" Please enter a string whose length is 32!",
         [this] {
             Tick(4);
             Type(4, std::string(31, 'A'));
         },
         4},
        {"Invalid Ipv6 Address value",
         [this] {
             Tick(6);
             Type(6, "FE80:0000000000000000000000000001");
         },
         6},
        {"Invalid Ipv6 Address value",
         [this] {
             Tick(4);
             Type(4, "FE80 000000000000000000000000001");
         },
         4},
        {"Some checked field is empty", [this] { Tick(5); }, 5},
        {"Some check field is empty", [this] { Tick(17); }, 17},
        {"Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         [this] { Type(1, "\b2"); }, 0},
        {"Permit option must be checked.", [this] { Tick(18); }, 18},
    };
    ExpectChecksStopTheAdd(checks, [this] { NewRule(); });
}

// Unticking "Port" disables its edit, which keeps the number, and frees
// the other two boxes; ticking another box empties it.
TEST_F(EgressIPv6RuleTest, UntickingThePortKeepsItsNumberAndFreesTheOtherBoxes) {
    Tick(16);
    Type(16, "12");
    EXPECT_FALSE(form->Tick(15)->Enabled() || form->Tick(17)->Enabled());
    Tick(16);
    EXPECT_FALSE(form->Tick(16)->Checked());
    EXPECT_EQ(form->Edit(16)->Text(), "12");
    EXPECT_FALSE(Enabled(16));
    EXPECT_TRUE(form->Tick(15)->Enabled() && form->Tick(17)->Enabled());
    Tick(17);
    EXPECT_EQ(form->Edit(16)->Text(), "");
    EXPECT_FALSE(form->Tick(16)->Enabled());
    // Unticked, the VLAN-based ID is emptied.
    Tick(17);
    Tick(15);
    Type(15, "100");
    Tick(15);
    EXPECT_EQ(form->Edit(15)->Text(), "");
}

// The port typed back after an Edit changed it: the inputs keep the rule
// and the second Edit is compared with the rule as the list holds it now.
TEST_F(EgressIPv6RuleTest, APortTypedBackAfterAnEditIsWritten) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->Edit(16)->Text(), "5");
    typeOver(form->Edit(16), "6");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    typeOver(form->Edit(16), "5");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, 0);
    typeOver(form->Edit(16), "6");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"17.4.1=6", "17.4.1=5", "17.4.1=6"}));
}

// The inputs keep the edited rule after an Edit; another manager moves
// the rule to port 7, which the read after the Edit lists. A second Edit
// of the class leaves that port alone: the 5 the inputs still show came
// from the rule as clicked, and nobody typed it since.
TEST_F(EgressIPv6RuleTest, ASecondEditKeepsThePortAnotherManagerChose) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(form->Edit(16)->Text(), "5");
    Tick(3);
    typeOver(form->Edit(3), "10");
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Rules) + "17.4.1", SYN_INTEGER, "7"));
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->ListView1->Items()->Item(0)->SubItems()->Strings(15), "7");
    ASSERT_EQ(form->Edit(16)->Text(), "5");
    typeOver(form->Edit(3), "11");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"17.4.1=7", "4.4.1=10", "4.4.1=11"}));
}

// The agent keeps its answers to SETs of the rules while the test holds.
class LostReplyEgressIPv6RuleTest : public EgressIPv6RuleTest {
public:
    LostReplyEgressIPv6RuleTest() : EgressIPv6RuleTest(std::string("fault sethold@") + Rules + "17\n") {}
};

// An Edit of the port whose answer is lost, then the port the rule had
// typed back: the second Edit writes it, the user having typed it since
// the first carried another.
TEST_F(LostReplyEgressIPv6RuleTest, APortTypedBackAfterAnUnansweredEditIsWritten) {
    form->Binder->Request.Timeout = 10;
    selectItem(form->ListView1, 0);
    typeOver(form->Edit(16), "6");
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("Rule: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it "
                     "holds now.");
        click(form->EditButton);
        ASSERT_TRUE(WaitReady());
    }
    agent.Release();
    ASSERT_TRUE(agent.Settle());
    typeOver(form->Edit(16), "5");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    const Texts written = Written();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "17.4.1=5");
}

// The switch refuses every write of the first rule's port.
class RefusingEgressIPv6RuleTest : public EgressIPv6RuleTest {
public:
    RefusingEgressIPv6RuleTest()
        : EgressIPv6RuleTest(std::string("fault error:inconsistentValue@") + Rules + "17.4.1\n") {}
};

// A refused port stays the user's: Edit again tries it again.
TEST_F(RefusingEgressIPv6RuleTest, ARefusedPortIsWrittenAgainByTheNextEdit) {
    selectItem(form->ListView1, 0);
    typeOver(form->Edit(16), "6");
    for (int press = 0; press < 2; ++press) {
        MessageBoxResponder boxes;
        boxes.expect("Rule not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
        click(form->EditButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(Written(), (Texts{"17.4.1=6", "17.4.1=6"}));
}

// A rule the switch holds at IDs beyond what the key edits take.
class WideIdsEgressIPv6RuleTest : public EgressIPv6RuleTest {
public:
    WideIdsEgressIPv6RuleTest()
        : EgressIPv6RuleTest(std::string(Rules) + "3.300.70000 Integer 1\n" + Rules + "4.300.70000 Integer 3\n" +
                             Rules + "17.300.70000 Integer 9\n") {}
};

TEST_F(WideIdsEgressIPv6RuleTest, ARuleBeyondTheKeyEditsIsEditedAndDeletedAtItsOwnIDs) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->Edit(0)->Text(), "300");
    EXPECT_EQ(form->Edit(1)->Text(), "70000");
    Tick(3);
    typeOver(form->Edit(3), "9");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"4.300.70000=9", "3.300.70000=6"}));
}

class SlowEgressIPv6RuleTest : public EgressIPv6RuleTest {
protected:
    SlowEgressIPv6RuleTest() : EgressIPv6RuleTest(std::string("fault delay:150@") + Rules + "24\n") {}
};

// An Add while the list is still read would miss its duplicate.
TEST_F(SlowEgressIPv6RuleTest, AddWaitsForTheRead) {
    ExpectAddWaitsForTheRead([this] { AddPortRule("12"); });
}

// A rule the agent holds notReady (it lacks a column it needs).
class EgressIPv6RuleNotReadyTest : public EgressIPv6RuleTest {
public:
    EgressIPv6RuleNotReadyTest() : EgressIPv6RuleTest("1.3.6.1.4.1.64223.12.89.3.3.1.3.4.2 Integer 3\n") {}
};

// The rule's own notReady, which the switch refuses from a manager every
// time, is never written back by Edit.
TEST_F(EgressIPv6RuleNotReadyTest, AnEditWritesNoNotReadyBack) {
    form->Show();
    selectItem(form->ListView1, 1);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    for (const std::string& written : Written())
        EXPECT_EQ(written.find("3.4.2=3"), std::string::npos) << written;
}

} // namespace

} // namespace egress_ipv6_rule_form_test
