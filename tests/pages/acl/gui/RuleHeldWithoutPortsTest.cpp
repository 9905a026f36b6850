// A rule the switch holds without any port, on every rule window with a
// port picker: an Edit of another field is written, the empty port list
// left as held, never refused for the ports the user did not touch; a new
// rule still needs a port.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RuleWindowTest.h"
#include "ShownWindow.h"

namespace rule_held_without_ports_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

struct HeldRule {
    const char* name;
    const AclRuleLayout& layout;
    // The table's entry, the rule's profile and access IDs.
    const char* entry;
    const char* profile;
    const char* access;
};

const HeldRule Rules[] = {
    {"Ethernet", EthernetRule, "1.3.6.1.4.1.64223.12.9.3.1.1.", "1", "1"},
    {"IPv4", IPv4Rule, "1.3.6.1.4.1.64223.12.9.3.2.1.", "4", "1"},
    {"IPv6", IPv6Rule, "1.3.6.1.4.1.64223.12.9.3.4.1.", "3", "1"},
    {"packet content", PacketContentRule, "1.3.6.1.4.1.64223.12.9.3.7.1.", "6", "1"},
    {"CPU Ethernet", CpuEthernetRule, "1.3.6.1.4.1.64223.12.9.5.1.1.", "2", "1"},
    {"CPU IPv4", CpuIPv4Rule, "1.3.6.1.4.1.64223.12.9.5.2.1.", "1", "1"},
    {"CPU IPv6", CpuIPv6Rule, "1.3.6.1.4.1.64223.12.9.5.4.1.", "5", "1"},
    {"CPU packet content", CpuPacketContentRule, "1.3.6.1.4.1.64223.12.9.5.3.1.", "4", "1"},
};

std::string Instance(const HeldRule& rule) { return std::string(rule.profile) + "." + rule.access; }

// The column's object below the table's entry.
std::string SubId(const HeldRule& rule, int column) {
    return std::string(rule.layout.columns[column].Oid).substr(std::string(rule.entry).size());
}

// Each rule's port list held empty: one of no octets, the CPU packet
// content rule's as octets of no port.
std::string PortsHeldEmpty() {
    std::string lines;
    for (const HeldRule& rule : Rules) {
        const bool octets = &rule.layout == &CpuPacketContentRule;
        lines += rule.entry + SubId(rule, rule.layout.roles.ports) + "." + Instance(rule) + " OctetString " +
                 (octets ? "0x000000000000" : "0x") + "\n";
    }
    return lines;
}

class RuleHeldWithoutPortsTest : public RuleWindowTest {
public:
    RuleHeldWithoutPortsTest() : RuleWindowTest(EthernetRule, "", PortsHeldEmpty()) {}
};

int RowOf(const TAclRuleForm& window, const HeldRule& rule) {
    TListItems* items = window.ListView1->Items();
    for (int row = 0; row < items->Count(); ++row)
        if (items->Item(row)->Caption() == rule.profile && items->Item(row)->SubItems()->Strings(0) == rule.access)
            return row;
    return -1;
}

TEST_F(RuleHeldWithoutPortsTest, AnEditOfAnotherFieldIsWrittenAndANewRuleStillNeedsAPort) {
    for (const HeldRule& rule : Rules) {
        SCOPED_TRACE(rule.name);
        auto opened = std::make_unique<TAclRuleForm>(nullptr, main, &rule.layout);
        ShowWindow(*opened);
        const auto ready = [&] { return opened->Readiness->DataComplete() && !opened->Binder->Busy; };
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
        const int row = RowOf(*opened, rule);
        ASSERT_GE(row, 0);
        selectItem(opened->ListView1, row);
        ASSERT_EQ(opened->PortForm->CountCheckedPorts(), 0);
        const int permit = rule.layout.roles.permit;
        click(opened->Tick(permit));
        const std::size_t before = Sets(agent, rule.entry).size();
        click(opened->EditButton);
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
        // The action alone, at the rule's own IDs.
        const std::vector<std::string> written = Sets(agent, rule.entry);
        ASSERT_EQ(written.size(), before + 1) << testing::PrintToString(written);
        EXPECT_EQ(written.back().rfind(SubId(rule, permit) + "." + Instance(rule) + "=", 0), 0u) << written.back();
        EXPECT_EQ(written.back().find(' '), std::string::npos) << written.back();

        // A new rule without a port is refused as before.
        click(opened->GetButton);
        ASSERT_TRUE(waitUntil(ready, ReplyLimitMs));
        typeOver(opened->Edit(0), "1");
        typeOver(opened->Edit(1), "99");
        click(opened->Tick(permit));
        {
            MessageBoxResponder boxes;
            boxes.expect("You must choose at least 1 port!");
            click(opened->AddButton);
        }
        EXPECT_EQ(Sets(agent, rule.entry).size(), before + 1);
        opened->Close();
    }
}

} // namespace

} // namespace rule_held_without_ports_test
