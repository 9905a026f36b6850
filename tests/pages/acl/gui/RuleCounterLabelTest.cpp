// The rule windows name their row counter "Samples" above or below it, or
// leave it without a label, each as its window has it.
#include <gtest/gtest.h>

#include <memory>

#include "RuleWindowTest.h"

namespace rule_counter_label_test {

using namespace acltest;

namespace {

const TLabel* SamplesLabelOf(const TAclRuleForm& form) {
    for (int i = 0; i < form.ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(form.Controls(i)); label && label->Caption() == "Samples")
            return label;
    return nullptr;
}

class RuleCounterLabelTest : public RuleWindowTest {
public:
    RuleCounterLabelTest() : RuleWindowTest(EthernetRule, "") {}
};

TEST_F(RuleCounterLabelTest, EachWindowNamesItsCounterAsItHasIt) {
    struct Case {
        const char* name;
        const AclRuleLayout& layout;
        SamplesLabel samples;
    };
    const Case cases[] = {
        {"Ethernet", EthernetRule, SamplesLabel::AboveCount},
        {"IPv4", IPv4Rule, SamplesLabel::AboveCount},
        {"IPv6", IPv6Rule, SamplesLabel::AboveCount},
        {"packet content", PacketContentRule, SamplesLabel::BelowCount},
        {"egress Ethernet", EgressEthernetRule, SamplesLabel::None},
        {"egress IPv4", EgressIPv4Rule, SamplesLabel::AboveCount},
        {"egress IPv6", EgressIPv6Rule, SamplesLabel::AboveCount},
        {"CPU Ethernet", CpuEthernetRule, SamplesLabel::None},
        {"CPU IPv4", CpuIPv4Rule, SamplesLabel::None},
        {"CPU IPv6", CpuIPv6Rule, SamplesLabel::None},
        {"CPU packet content", CpuPacketContentRule, SamplesLabel::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = std::make_unique<TAclRuleForm>(nullptr, main, &c.layout);
        const TLabel* label = SamplesLabelOf(*window);
        ASSERT_EQ(label != nullptr, c.samples != SamplesLabel::None);
        if (label) {
            EXPECT_EQ(label->Top() < window->StaticText1->Top(), c.samples == SamplesLabel::AboveCount);
        }
    }
}

} // namespace

} // namespace rule_counter_label_test
