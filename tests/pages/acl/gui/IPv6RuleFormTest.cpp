// The IPv6 rule window against kswsim with the ACL data: addresses as 32
// hexadecimal digits, Add writing the ticked fields with the port list,
// the address and flow label checks, and an Add while a read is out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleWindowTest.h"

namespace ipv6_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.9.3.4.1.";

// Columns: 0 profile ID, 1 access ID, 3 flow label, 4 source address,
// 9 permit, 10 ports, 11 row status, 17 VLAN-based ID, 21 source mask.
class IPv6RuleTest : public RuleWindowTest {
public:
    explicit IPv6RuleTest(const std::string& extra = "") : RuleWindowTest(IPv6Rule, Rules, extra) {}
    void NewRule() {
        Type(0, "3");
        Type(1, "0");
        Tick(9);
        click(Port(2));
    }
    // An Add leaves the inputs and the buttons as they were.
    void ExpectTheRuleStillTyped() {
        EXPECT_EQ(form->Edit(0)->Text(), "3");
        EXPECT_EQ(form->Edit(1)->Text(), "0");
        EXPECT_TRUE(form->Tick(4)->Checked());
        EXPECT_EQ(form->Edit(4)->Text(), "FE800000000000000000000000000001");
        EXPECT_EQ(form->Edit(3)->Text(), "0000BEEF");
        EXPECT_TRUE(Port(2)->Checked());
        EXPECT_TRUE(form->AddButton->Enabled());
        EXPECT_FALSE(form->EditButton->Enabled());
    }
};

TEST_F(IPv6RuleTest, AddWritesTheAddressAsItsSixteenOctets) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->RuleVLANcbx, nullptr);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(4)->Text(), "20010DB8000000000000000000000001");
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->Tick(17)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IPv6RuleForm")));
    form->ListView1->SetSelected(nullptr);
    click(form->ListView1);

    NewRule();
    Tick(4);
    Type(4, "FE800000000000000000000000000001");
    Tick(3);
    Type(3, "0000BEEF");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.3.0=0x0000BEEF 5.3.0=0xFE800000000000000000000000000001 10.3.0=1 11.3.0=" +
                               PortList("40") + " 12.3.0=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
    ExpectTheRuleStillTyped();
}

class RefusingIPv6RuleTest : public IPv6RuleTest {
protected:
    RefusingIPv6RuleTest() : IPv6RuleTest(std::string("fault error:inconsistentValue@") + Rules + "12.3.0\n") {}
};

// The refusal is told in a box, and the rule stays typed to be put right.
TEST_F(RefusingIPv6RuleTest, ARefusedAddIsShownAndLeavesTheRuleTyped) {
    NewRule();
    Tick(4);
    Type(4, "FE800000000000000000000000000001");
    Tick(3);
    Type(3, "0000BEEF");
    MessageBoxResponder boxes;
    boxes.expect("Rule not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 2);
    ExpectTheRuleStillTyped();
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find("Rule not written: "), std::string::npos);
}

TEST_F(IPv6RuleTest, AddressAndFlowLabelChecksStopTheAdd) {
    const RuleCheck checks[] = {
        {"Invalid Ipv6 Address value.",
         [this] {
             Tick(21);
             Type(21, "FE80:0000000000000000000000000001");
         },
         21},
        // The edits refuse texts shorter than their length as the focus
        // leaves them.
        {" Please enter a string whose length is 32!",
         [this] {
             Tick(21);
             Type(21, "FFFF");
         },
         21},
        {"Some checked field is empty.", [this] { Tick(4); }, 4},
        {" Please enter a hex string whose length is 8!",
         [this] {
             Tick(3);
             Type(3, "12");
         },
         3},
        {"Permit option must be checked.", [this] { Tick(9); }, 9},
    };
    ExpectChecksStopTheAdd(checks, [this] { NewRule(); });
}

class SlowIPv6RuleTest : public IPv6RuleTest {
protected:
    SlowIPv6RuleTest() : IPv6RuleTest(std::string("fault delay:150@") + Rules + "29\n") {}
};

// An Add while the list is still read would miss its duplicate.
TEST_F(SlowIPv6RuleTest, AddWaitsForTheRead) {
    ExpectAddWaitsForTheRead([this] {
        NewRule();
        click(form->AddButton);
    });
}

} // namespace

} // namespace ipv6_rule_form_test
