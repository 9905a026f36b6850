// Every window of the ACL menu names its row counter "Samples" where it has
// it: above or below the counter, at the head of the buttons with the
// counter after the last one, or not at all; the label is centred on the
// column like the counter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "RuleWindowTest.h"
#include "gui/TableViewForm.h"
#include "pages/acl/AclCounterForm.h"
#include "pages/acl/AclProfileForm.h"
#include "pages/acl/AclProfiles.h"
#include "pages/acl/EgressACLPortGroupForm.h"
#include "pages/acl/IpMacBindingViews.h"

namespace samples_label_test {

using namespace acltest;

namespace {

enum class Where { Above, Below, HeadOfButtons, None };

struct Opened {
    std::unique_ptr<TForm> window;
    const TStaticText* counter;
    const TButton* lastButton;
};

const TLabel* SamplesLabelOf(const TForm& form) {
    for (int i = 0; i < form.ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(form.Controls(i)); label && label->Caption() == "Samples")
            return label;
    return nullptr;
}

class SamplesLabelTest : public RuleWindowTest {
public:
    SamplesLabelTest() : RuleWindowTest(EthernetRule, "") {}
};

TEST_F(SamplesLabelTest, EachWindowNamesItsCounterAsItHasIt) {
    const auto rule = [this](const AclRuleLayout& layout) {
        auto window = std::make_unique<TAclRuleForm>(nullptr, main, &layout);
        const TStaticText* counter = window->StaticText1;
        const TButton* last = window->CloseButton;
        return Opened{std::move(window), counter, last};
    };
    const auto profile = [](const AclProfileLayout& layout) {
        auto window = std::make_unique<TAclProfileForm>(nullptr, &layout);
        const TStaticText* counter = window->txtEntries;
        const TButton* last = window->CloseButton;
        return Opened{std::move(window), counter, last};
    };
    const auto counters = [](const MxSNMPVarDef* columns) {
        auto window = std::make_unique<TACLCounterForm>(nullptr, columns);
        const TStaticText* counter = window->StaticText1;
        const TButton* last = window->CloseButton;
        return Opened{std::move(window), counter, last};
    };
    const auto portGroups = [this] {
        auto window = std::make_unique<TEgressACLPortGroupForm>(nullptr, main);
        const TStaticText* counter = window->Counter;
        const TButton* last = window->CloseBtn;
        return Opened{std::move(window), counter, last};
    };
    const auto view = [this](const PortListTableDescriptor& descriptor) {
        auto window = std::make_unique<TTableViewForm>(nullptr, main, &descriptor);
        const TStaticText* counter = window->Counter;
        const TButton* last = window->CloseBtn;
        return Opened{std::move(window), counter, last};
    };
    struct Case {
        const char* name;
        std::function<Opened()> open;
        Where samples;
    };
    const Case cases[] = {
        {"Ethernet rule", [&] { return rule(EthernetRule); }, Where::Above},
        {"IPv4 rule", [&] { return rule(IPv4Rule); }, Where::Above},
        {"IPv6 rule", [&] { return rule(IPv6Rule); }, Where::Above},
        {"packet content rule", [&] { return rule(PacketContentRule); }, Where::Below},
        {"egress Ethernet rule", [&] { return rule(EgressEthernetRule); }, Where::None},
        {"egress IPv4 rule", [&] { return rule(EgressIPv4Rule); }, Where::Above},
        {"egress IPv6 rule", [&] { return rule(EgressIPv6Rule); }, Where::Above},
        {"CPU Ethernet rule", [&] { return rule(CpuEthernetRule); }, Where::None},
        {"CPU IPv4 rule", [&] { return rule(CpuIPv4Rule); }, Where::None},
        {"CPU IPv6 rule", [&] { return rule(CpuIPv6Rule); }, Where::None},
        {"CPU packet content rule", [&] { return rule(CpuPacketContentRule); }, Where::None},
        {"Ethernet profile", [&] { return profile(EthernetProfile); }, Where::Below},
        {"IPv4 profile", [&] { return profile(IPv4Profile); }, Where::Below},
        {"IPv6 profile", [&] { return profile(IPv6Profile); }, Where::Below},
        {"packet content profile", [&] { return profile(PacketContentProfile); }, Where::Below},
        {"egress Ethernet profile", [&] { return profile(EgressEthernetProfile); }, Where::Below},
        {"egress IPv4 profile", [&] { return profile(EgressIPv4Profile); }, Where::Below},
        {"egress IPv6 profile", [&] { return profile(EgressIPv6Profile); }, Where::Below},
        {"counters", [&] { return counters(AclCounterColumns); }, Where::Below},
        {"egress counters", [&] { return counters(EgressAclCounterColumns); }, Where::Below},
        {"egress port groups", portGroups, Where::HeadOfButtons},
        {"IP-MAC binding Ethernet masks", [&] { return view(IpMacBindingEthernetMasks); }, Where::None},
        {"IP-MAC binding IP masks", [&] { return view(IpMacBindingIPMasks); }, Where::None},
        {"IP-MAC binding Ethernet rules", [&] { return view(IpMacBindingEthernetRules); }, Where::None},
        {"IP-MAC binding IP rules", [&] { return view(IpMacBindingIPRules); }, Where::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = c.open();
        const TLabel* label = SamplesLabelOf(*opened.window);
        ASSERT_EQ(label != nullptr, c.samples != Where::None);
        EXPECT_EQ(opened.counter->Alignment(), taCenter);
        if (!label)
            continue;
        EXPECT_EQ(label->Alignment(), taCenter);
        EXPECT_EQ(label->Left(), opened.counter->Left());
        EXPECT_EQ(label->Width(), opened.counter->Width());
        EXPECT_EQ(label->Top() < opened.counter->Top(), c.samples != Where::Below);
        EXPECT_EQ(opened.counter->Top() > opened.lastButton->Top(), c.samples == Where::HeadOfButtons);
    }
}

} // namespace

} // namespace samples_label_test
