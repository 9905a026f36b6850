// A rule the switch holds with an action outside the window's list: the
// action shows nothing, and ticked it has no value to write. Every rule
// window refuses the Edit with its message of a ticked field left empty,
// the action taking the focus, rather than leaving the ticked field out
// unsaid; nothing is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RuleWindowTest.h"

namespace choice_outside_list_test {

using namespace acltest;
using namespace vcl::testing;

namespace {

class ChoiceOutsideListTest : public RuleWindowTest {
public:
    ChoiceOutsideListTest() : RuleWindowTest(EthernetRule, "") {}
};

TEST_F(ChoiceOutsideListTest, ATickedActionShowingNothingIsRefusedAsEmpty) {
    const struct {
        const char* name;
        const AclRuleLayout& layout;
        const char* empty;
    } windows[] = {
        {"Ethernet", EthernetRule, "Some check field is empty."},
        {"IPv4", IPv4Rule, "Some check field is empty."},
        {"IPv6", IPv6Rule, "Some checked field is empty."},
        {"packet content", PacketContentRule, "Some checked field is empty."},
        {"egress Ethernet", EgressEthernetRule, "Some check field is empty."},
        {"egress IPv4", EgressIPv4Rule, "Some check field is empty."},
        {"egress IPv6", EgressIPv6Rule, "Some checked field is empty"},
        {"CPU Ethernet", CpuEthernetRule, "Some check field is empty"},
        {"CPU IPv4", CpuIPv4Rule, "Some check field is empty"},
        {"CPU IPv6", CpuIPv6Rule, "Some check field is empty"},
        {"CPU packet content", CpuPacketContentRule, "Some check field is empty"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        auto opened = std::make_unique<TAclRuleForm>(nullptr, main, &window.layout);
        guitest::ShowWindow(*opened);
        const auto ready = [&] { return opened->Readiness->DataComplete() && !opened->Binder->Busy; };
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
        ASSERT_GT(opened->ListView1->Items()->Count(), 0);
        const TListItem* first = opened->ListView1->Items()->Item(0);
        const int permit = window.layout.roles.permit;
        agent.Faults({std::string("value ") + window.layout.columns[permit].Oid + "." + first->Caption() + "." +
                      first->SubItems()->Strings(0) + " Integer 9"});
        click(opened->GetButton);
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
        selectItem(opened->ListView1, 0);
        ASSERT_EQ(opened->Choice(permit)->Text(), "");
        click(opened->Tick(permit));
        {
            MessageBoxResponder boxes;
            boxes.expect(window.empty);
            click(opened->EditButton);
        }
        EXPECT_EQ(opened->ActiveControl(), opened->Control(permit));
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
    }
    EXPECT_TRUE(Written().empty());
}

} // namespace

} // namespace choice_outside_list_test
