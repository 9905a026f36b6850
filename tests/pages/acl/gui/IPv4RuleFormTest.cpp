// The IPv4 rule window against kswsim with the ACL data: the fields each
// protocol enables, the address boxes, Add and Edit writing the ticked
// fields with the port list, the address checks (the destination as the
// source), Check All, Delete, and an Add while a read is out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RuleWindowTest.h"

namespace ipv4_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.9.3.2.1.";

// Columns: 0 profile ID, 1 access ID, 2 VLAN name, 3 VLAN ID, 4 source IP,
// 5 destination IP, 7 protocol, 8 type, 9 code, 10 source port,
// 11 destination port, 12 flag bits, 13 protocol ID, 14 user mask,
// 16 priority, 18 replace DSCP, 20 permit, 21 ports, 22 row status,
// 24 replace ToS, 28 source mask, 29 destination mask, 30 and 31 port masks.
class IPv4RuleTest : public RuleWindowTest {
public:
    explicit IPv4RuleTest(const std::string& extra = "") : RuleWindowTest(IPv4Rule, Rules, extra) {}
    void NewRule() {
        Type(0, "1");
        Type(1, "0");
        Tick(20);
        click(Port(1));
    }
};

TEST_F(IPv4RuleTest, EachProtocolEnablesItsFields) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Choice(23)->Text(), "any");
    const int fields[] = {8, 9, 10, 11, 12, 13, 14, 30, 31};
    const std::vector<int> enabled[] = {
        {}, {8, 9}, {8}, {10, 11, 12, 30, 31}, {10, 11, 30, 31}, {13, 14},
    };
    Tick(7);
    for (int item = 0; item < 6; ++item) {
        Choose(7, item);
        for (int field : fields) {
            const bool expected = std::find(enabled[item].begin(), enabled[item].end(), field) != enabled[item].end();
            EXPECT_EQ(Enabled(field), expected) << "item " << item << " field " << field;
            EXPECT_EQ(form->Tick(field)->Enabled(), expected) << "item " << item << " field " << field;
        }
    }
    EXPECT_FALSE(Enabled(4) || Enabled(28) || form->Tick(28)->Enabled());
    Tick(4);
    EXPECT_TRUE(Enabled(4) && Enabled(28) && form->Tick(28)->Enabled());

    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Choice(7)->Text(), "tcp");
    EXPECT_EQ(form->Edit(11)->Text(), "80");
    EXPECT_TRUE(Port(3)->Checked() && Port(4)->Checked());
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->Tick(26)->Checked());
    EXPECT_EQ(form->Edit(26)->Text(), "20");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IPv4RuleForm")));
}

TEST_F(IPv4RuleTest, AddWritesTheTickedFieldsAndLeavesANewRule) {
    NewRule();
    Tick(4);
    Type(4, "10.2.0.0");
    Tick(28);
    Type(28, "255.255.0.0");
    Tick(7);
    Choose(7, 3);
    Tick(11);
    Type(11, "443");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.1.0=10.2.0.0 7.1.0=4 11.1.0=443 20.1.0=1 21.1.0=" + PortList("80") +
                               " 22.1.0=4 31.1.0=255.255.0.0"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_TRUE(form->Edit(0)->Text().empty());
}

TEST_F(IPv4RuleTest, EditWritesTheTickedFieldsAndLeavesANewRule) {
    selectItem(form->ListView1, 0);
    Tick(16);
    typeOver(form->Edit(16), "");
    Type(16, "5");
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"16.4.1=5"});
    EXPECT_TRUE(form->AddButton->Enabled());
    EXPECT_FALSE(form->DeleteButton->Enabled());
}

TEST_F(IPv4RuleTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 2);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"22.5.1=6"});
}

// Once the user has let go of a rule, a refused source address gives way to
// the empty text the entry was left with, never to the address of the rule
// shown before; Add then has no address to write and says so.
TEST_F(IPv4RuleTest, ARefusedAddressNeverBringsBackTheRuleLetGoOf) {
    form->Show();
    clickRow(form->ListView1, 0);
    ASSERT_FALSE(form->Edit(4)->Text().empty());
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    EXPECT_EQ(form->Edit(4)->Text(), "");
    NewRule();
    Tick(4);
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid IP.");
        Type(4, "10.1.1.300");
        exitFocus(form->Edit(4));
    }
    EXPECT_EQ(form->Edit(4)->Text(), "");
    MessageBoxResponder boxes;
    boxes.expect("Some check field is empty.");
    click(form->AddButton);
    EXPECT_TRUE(Written().empty());
}

// A new rule to type keeps the tick of the "VLAN" box, after an Add as
// after a Refresh.
TEST_F(IPv4RuleTest, TheVlanBoxKeepsItsTickAcrossAddAndRefresh) {
    NewRule();
    form->RuleVLANcbx->SetChecked(true);
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_TRUE(form->Edit(0)->Text().empty());
    EXPECT_TRUE(form->RuleVLANcbx->Checked());
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->RuleVLANcbx->Checked());
    EXPECT_TRUE(Enabled(3));
}

// Parts written with leading zeros are numbers like any other.
TEST_F(IPv4RuleTest, AddressesWithLeadingZerosAreWrittenAsNumbers) {
    NewRule();
    Tick(4);
    Type(4, "192.168.1.000");
    Tick(28);
    Type(28, "255.255.255.000");
    Tick(5);
    Type(5, "10.1.1.0013");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.1.0=192.168.1.0 5.1.0=10.1.1.13 20.1.0=1 21.1.0=" + PortList("80") +
                               " 22.1.0=4 31.1.0=255.255.255.0"});
}

// The destination address is checked as the source is; an address or a
// mask that is none says why, with the focus on it.
TEST_F(IPv4RuleTest, AddressChecksStopTheAdd) {
    const RuleCheck checks[] = {
        {"Some check field is empty.", [this] { Tick(5); }, 5},
        {"Some check field is empty.", [this] { Tick(4); }, 4},
        {"Please input a valid IP.",
         [this] {
             Tick(4);
             Type(4, "10.0.0.256");
         },
         4},
        {"Please enter a valid Mask address",
         [this] {
             Tick(5);
             Type(5, "10.0.0.1");
             Tick(29);
             Type(29, "255.0.255.0");
         },
         29},
        // Empty, a port mask would be written as an empty mask.
        {"Some check field is empty.",
         [this] {
             Choose(7, 3);
             Tick(30);
         },
         30},
        {"Some check field is empty.",
         [this] {
             Choose(7, 4);
             Tick(31);
         },
         31},
        {"Only Can Set Replace DSCP or Replace Tos Each Time.",
         [this] {
             Choose(20, 1);
             Tick(18);
             Tick(24);
         },
         -1},
        {"Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         [this] {
             typeOver(form->Edit(0), "4");
             typeOver(form->Edit(1), "1");
         },
         0},
    };
    ExpectChecksStopTheAdd(checks, [this] { NewRule(); });
}

TEST_F(IPv4RuleTest, CheckAllTicksTheVlanFieldsToo) {
    click(form->AddCheckButton);
    EXPECT_TRUE(form->RuleVLANcbx->Checked());
    EXPECT_TRUE(form->Tick(2)->Checked() && form->Tick(3)->Checked());
    EXPECT_FALSE(form->Tick(27)->Checked()) << "the mask was disabled when the enabled boxes were ticked";
    click(form->CleanCheButton);
    EXPECT_FALSE(form->Tick(2)->Checked() || form->RuleVLANcbx->Checked());
}

class SlowIPv4RuleTest : public IPv4RuleTest {
protected:
    SlowIPv4RuleTest() : IPv4RuleTest(std::string("fault delay:150@") + Rules + "36\n") {}
};

// An Add while the list is still read would miss its duplicate.
TEST_F(SlowIPv4RuleTest, AddWaitsForTheRead) {
    ExpectAddWaitsForTheRead([this] {
        NewRule();
        click(form->AddButton);
    });
}

} // namespace

} // namespace ipv4_rule_form_test
