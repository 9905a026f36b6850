// The packet content rule window against kswsim with the ACL data: each
// chunk's value shown beside its content, Add writing the ticked contents
// with the port list, Check All leaving a rule that can be added, the
// checks of the chunk contents and the ToS value, an Edit that leaves a new
// rule to type, and an Add while a read is out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleWindowTest.h"

namespace packet_content_rule_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Rules = "1.3.6.1.4.1.64223.12.9.3.7.1.";

// Columns: 0 profile ID, 1 access ID, 2 chunk 1 value, 3/5/7/9 chunk 1 to 4
// contents, 13 Replace DSCP, 15 permit, 16 ports, 17 row status, 19
// Replace ToS State, 20 ToS value, 21 VLAN-based ID, 22 mirror group.
class PacketContentRuleTest : public RuleWindowTest {
public:
    explicit PacketContentRuleTest(const std::string& extra = "") : RuleWindowTest(PacketContentRule, Rules, extra) {}
    void NewRule() {
        Type(0, "3");
        Type(1, "0");
        Tick(15);
        click(Port(2));
    }
    void Content(int column, const std::string& text) {
        Tick(column);
        Type(column, text);
    }
};

TEST_F(PacketContentRuleTest, AddWritesTheTickedContentsWithThePorts) {
    EXPECT_EQ(Rows(), 3);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(2)->Text(), "12");
    EXPECT_EQ(form->Edit(3)->Text(), "08004500");
    EXPECT_TRUE(form->Edit(2)->ReadOnly());
    selectItem(form->ListView1, 2);
    EXPECT_TRUE(form->Tick(21)->Checked());
    EXPECT_TRUE(Enabled(22));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PacketContentRuleForm")));
    form->ListView1->SetSelected(nullptr);
    click(form->ListView1);

    NewRule();
    Content(3, "0A0B0C0D");
    Content(5, "ffff0000");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.3.0=0x0A0B0C0D 6.3.0=0xFFFF0000 16.3.0=1 17.3.0=" + PortList("40") + " 18.3.0=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

// Check All ticks no box the window hides and leaves the rule port-based.
TEST_F(PacketContentRuleTest, CheckAllLeavesARuleThatCanBeAdded) {
    NewRule();
    for (int column : {3, 5, 7, 9})
        Type(column, "00000001");
    click(form->AddCheckButton);
    EXPECT_FALSE(form->Tick(21)->Checked());
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.3.0=0x00000001 6.3.0=0x00000001 8.3.0=0x00000001 10.3.0=0x00000001 16.3.0=1 17.3.0=" +
                               PortList("40") + " 18.3.0=4"});
}

TEST_F(PacketContentRuleTest, ChecksStopTheAdd) {
    struct Case {
        const char* message;
        std::function<void(PacketContentRuleTest&)> fill;
        // -1: the check names no field; the focus stays on Add, which the
        // click gave it.
        int focus;
    };
    const auto permitWithToS = [](PacketContentRuleTest& t) {
        t.Choose(15, 1);
        t.Choose(19, 0);
    };
    const Case cases[] = {
        // The content edit refuses a short text as the focus leaves it.
        {" Please enter a hex string whose length is 8!", [](PacketContentRuleTest& t) { t.Content(3, "1234567"); }, 3},
        {"Invalid Offset", [](PacketContentRuleTest& t) { t.Content(7, "zz112233"); }, 7},
        {"Some checked field is empty", [](PacketContentRuleTest& t) { t.Tick(9); }, 9},
        {"Some checked field is empty.",
         [&](PacketContentRuleTest& t) {
             permitWithToS(t);
             t.Tick(20);
         },
         20},
        {"Only Can Set Replace DSCP or Replace Tos Each Time.",
         [&](PacketContentRuleTest& t) {
             permitWithToS(t);
             t.Tick(13);
             t.Tick(19);
         },
         -1},
        {"Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         [](PacketContentRuleTest& t) {
             t.Type(0, "\b6");
             t.Type(1, "\b1");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form->GetButton);
        ASSERT_TRUE(WaitReady());
        NewRule();
        c.fill(*this);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddButton);
        EXPECT_EQ(form->ActiveControl(), c.focus < 0 ? form->AddButton : form->Control(c.focus));
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(PacketContentRuleTest, EditLeavesANewRuleToType) {
    selectItem(form->ListView1, 0);
    Tick(5);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"6.6.1=0x0000FFFF"});
    EXPECT_EQ(form->Edit(0)->Text(), "");
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_TRUE(form->AddButton->Enabled());
}

// A new rule keeps the "VLAN-based VID" and "Mirror Group ID" ticks and
// numbers the user gave the last one, and the priority and mirror groups
// greyed or free as the last action left them, the action showing "deny".
TEST_F(PacketContentRuleTest, ANewRuleKeepsTheVlanBasedIdTheMirrorGroupAndTheGreying) {
    NewRule();
    Choose(15, 2);
    Tick(22);
    Type(22, "3");
    Tick(21);
    Type(21, "100");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_EQ(form->Edit(0)->Text(), "");
    EXPECT_EQ(form->Choice(15)->Text(), "deny");
    EXPECT_TRUE(form->Tick(21)->Checked() && Enabled(21));
    EXPECT_EQ(form->Edit(21)->Text(), "100");
    EXPECT_TRUE(form->Tick(22)->Checked() && Enabled(22));
    EXPECT_EQ(form->Edit(22)->Text(), "3");
    EXPECT_FALSE(form->Tick(10)->Enabled() || Enabled(10)) << "greyed by the mirror action";

    Choose(15, 1);
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->Choice(15)->Text(), "deny");
    EXPECT_TRUE(form->Tick(10)->Enabled() && Enabled(10)) << "freed by the permit action";
    EXPECT_FALSE(Enabled(11)) << "the priority follows Enable Priority's \"disabled\"";
    EXPECT_FALSE(Enabled(22));
    EXPECT_EQ(form->Edit(21)->Text(), "100");
}

// A rule the entry showed leaves no value of its own in the new rule:
// letting go of it, or its Edit, gives back the new rule's own VLAN-based
// VID and mirror group. Letting go shows the greying of the new rule's
// action; after the Edit the greying stays as the rule's action left it.
TEST_F(PacketContentRuleTest, ARuleShownLeavesTheNewRulesOwnKeptFields) {
    Tick(21);
    Type(21, "7");
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->Edit(21)->Text(), "200");
    EXPECT_EQ(form->Edit(22)->Text(), "2");
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    const auto ownFields = [this](bool mirrorFree) {
        EXPECT_TRUE(form->Tick(21)->Checked());
        EXPECT_EQ(form->Edit(21)->Text(), "7");
        EXPECT_FALSE(form->Tick(22)->Checked());
        EXPECT_EQ(form->Edit(22)->Text(), "");
        EXPECT_EQ(form->Choice(15)->Text(), "deny");
        EXPECT_EQ(Enabled(22), mirrorFree);
        EXPECT_FALSE(Enabled(10));
    };
    ownFields(false);
    selectItem(form->ListView1, 2);
    Tick(5);
    click(form->EditButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().size(), 1u);
    ownFields(true);
}

class SlowPacketContentRuleTest : public PacketContentRuleTest {
protected:
    SlowPacketContentRuleTest() : PacketContentRuleTest(std::string("fault delay:150@") + Rules + "24\n") {}
};

// An Add while the list is still read would miss its duplicate.
TEST_F(SlowPacketContentRuleTest, AddWaitsForTheRead) {
    ExpectAddWaitsForTheRead([this] {
        NewRule();
        click(form->AddButton);
    });
}

} // namespace

} // namespace packet_content_rule_form_test
