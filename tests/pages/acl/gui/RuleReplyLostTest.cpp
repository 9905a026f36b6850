// A rule write whose reply is lost past the window's wait: the switch may
// have taken it, so the window says that the switch did not answer, never
// that the rule was not written or not deleted, and the read after it
// lists what the switch holds.
#include <gtest/gtest.h>

#include <string>

#include "RuleWindowTest.h"

namespace rule_reply_lost_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Unanswered =
    "Rule: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it holds now.";

// The agent takes the SETs of the ACL tables and keeps their replies while
// the test holds; reads are answered.
class RuleReplyLostTest : public RuleWindowTest {
public:
    explicit RuleReplyLostTest(const AclRuleLayout& layout)
        : RuleWindowTest(layout, "", "fault sethold@1.3.6.1.4.1.64223.12\n") {}
    // Presses the button with the reply to its SET kept past every wait of
    // the window's own: the write is said as unanswered, in a box and in
    // the status line, over the read that follows.
    void PressLosingTheReply(TButton* button) {
        form->Binder->Request.Timeout = 10;
        MessageBoxResponder boxes;
        boxes.expect(Unanswered);
        agent.Hold();
        click(button);
        ASSERT_TRUE(WaitReady());
        agent.Release();
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(Panel().rfind(std::string("Set: ") + Unanswered, 0), 0u) << Panel();
    }
};

class PacketContentReplyLostTest : public RuleReplyLostTest {
public:
    PacketContentReplyLostTest() : RuleReplyLostTest(PacketContentRule) {}
};

TEST_F(PacketContentReplyLostTest, AnAddWhoseReplyIsLostIsSaidUnansweredAndTheReadListsTheRule) {
    ASSERT_EQ(Rows(), 3);
    Type(0, "3");
    Type(1, "9");
    Tick(15);
    click(Port(2));
    Tick(3);
    Type(3, "0A0B0C0D");
    PressLosingTheReply(form->AddButton);
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.9.3.7.1.").front(),
              "4.3.9=0x0A0B0C0D 16.3.9=1 17.3.9=" + PortList("40") + " 18.3.9=4");
    EXPECT_EQ(Rows(), 4);
}

class EgressIPv4ReplyLostTest : public RuleReplyLostTest {
public:
    EgressIPv4ReplyLostTest() : RuleReplyLostTest(EgressIPv4Rule) {}
};

TEST_F(EgressIPv4ReplyLostTest, ADeleteWhoseReplyIsLostIsSaidUnansweredAndTheReadListsTheRowsLeft) {
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 1);
    PressLosingTheReply(form->DeleteButton);
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.89.3.2.1.").front(), "3.2.3=6");
    EXPECT_EQ(Rows(), 2);
}

} // namespace

} // namespace rule_reply_lost_test
