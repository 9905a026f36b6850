// How the rule windows refuse: a refused Add or Edit is said in a box
// captioned with the file name of the running program where the window
// keeps that caption (the CPU filter windows, and every Delete, caption it
// with the application title); Edit pressed while a request is out checks
// the inputs first where the window says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RuleWindowTest.h"
#include "vcl/Forms.h"

namespace rule_refusal_test {

using namespace acltest;
using namespace vcl::testing;

namespace {

// Every SET of the ACL tables is refused; reads are answered.
class RuleRefusalCaptionTest : public RuleWindowTest {
public:
    RuleRefusalCaptionTest() : RuleWindowTest(EthernetRule, "", "fault seterror:wrongValue@1.3.6.1.4.1.64223.12\n") {}
};

// The caption of the refusal the press brings.
std::string RefusalCaption(TAclRuleForm& window, TButton* button, const std::string& refusal) {
    MessageBoxResponder boxes;
    boxes.allow(refusal);
    click(button);
    EXPECT_TRUE(waitUntil([&] { return window.Readiness->DataComplete() && !window.Binder->Busy; }, ReplyLimitMs));
    for (const MessageBoxRecord& box : boxes.boxes())
        if (box.text.rfind(refusal, 0) == 0)
            return box.caption;
    ADD_FAILURE() << "no box " << refusal;
    return "";
}

TEST_F(RuleRefusalCaptionTest, ARefusedWriteIsCaptionedAsTheWindowSays) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    ASSERT_NE(program, Application->Title());
    const struct {
        const char* name;
        const AclRuleLayout& layout;
        bool namesProgram;
    } windows[] = {
        {"Ethernet", EthernetRule, true},
        {"IPv4", IPv4Rule, true},
        {"IPv6", IPv6Rule, true},
        {"packet content", PacketContentRule, true},
        {"egress Ethernet", EgressEthernetRule, true},
        {"egress IPv4", EgressIPv4Rule, true},
        {"egress IPv6", EgressIPv6Rule, true},
        {"CPU Ethernet", CpuEthernetRule, false},
        {"CPU IPv4", CpuIPv4Rule, false},
        {"CPU IPv6", CpuIPv6Rule, false},
        {"CPU packet content", CpuPacketContentRule, false},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        auto opened = std::make_unique<TAclRuleForm>(nullptr, main, &window.layout);
        guitest::ShowWindow(*opened);
        ASSERT_TRUE(
            waitUntil([&] { return opened->Readiness->DataComplete() && !opened->Binder->Busy; }, ReplyLimitMs));
        ASSERT_GT(opened->ListView1->Items()->Count(), 0);
        selectItem(opened->ListView1, 0);
        click(opened->Tick(window.layout.roles.permit));
        EXPECT_EQ(RefusalCaption(*opened, opened->EditButton, "Rule not written: "),
                  window.namesProgram ? program : Application->Title());
        selectItem(opened->ListView1, 0);
        EXPECT_EQ(RefusalCaption(*opened, opened->DeleteButton, "Rule not deleted: "), Application->Title());
    }
}

// The agent keeps its answers to SETs of the ACL tables while the test holds.
class RuleEditWhileOutTest : public RuleWindowTest {
public:
    RuleEditWhileOutTest() : RuleWindowTest(EthernetRule, "", "fault sethold@1.3.6.1.4.1.64223.12\n") {}
};

// While an Edit's write and its read are out, a second Edit with a ticked
// field emptied is refused by its check where the window checks first, and
// with "Get data not complete." otherwise; with the field given, by the
// latter.
TEST_F(RuleEditWhileOutTest, EditChecksTheInputsFirstWhereTheWindowSays) {
    const struct {
        const char* name;
        const AclRuleLayout& layout;
        int field;
        const char* empty;
    } windows[] = {
        {"IPv6", IPv6Rule, 2, "Some checked field is empty."},
        {"egress IPv6", EgressIPv6Rule, 3, "Some checked field is empty"},
        {"Ethernet", EthernetRule, 6, nullptr},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        auto opened = std::make_unique<TAclRuleForm>(nullptr, main, &window.layout);
        guitest::ShowWindow(*opened);
        const auto ready = [&] { return opened->Readiness->DataComplete() && !opened->Binder->Busy; };
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
        selectItem(opened->ListView1, 0);
        click(opened->Tick(window.field));
        typeOver(opened->Edit(window.field), "7");
        agent.Hold();
        click(opened->EditButton);
        ASSERT_TRUE(agent.Settle());
        ASSERT_FALSE(opened->Readiness->DataComplete());
        typeOver(opened->Edit(window.field), "");
        {
            MessageBoxResponder boxes;
            boxes.expect(window.empty ? window.empty : TAclRuleForm::NotComplete);
            click(opened->EditButton);
        }
        typeOver(opened->Edit(window.field), "6");
        {
            MessageBoxResponder boxes;
            boxes.expect(TAclRuleForm::NotComplete);
            click(opened->EditButton);
        }
        agent.Release();
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
    }
}

} // namespace

} // namespace rule_refusal_test
