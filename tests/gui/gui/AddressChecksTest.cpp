// MAC and IPv4 address texts of page edits.

#include <gtest/gtest.h>

#include "gui/AddressChecks.h"
#include "vcl/Testing.h"

using namespace vcl::testing;

namespace {

struct Edit {
    Edit(const std::string& text) : edit(nullptr) { edit.SetText(text); }
    TEdit edit;
};

TEST(AddressChecks, MacText) {
    const std::pair<std::string, bool> cases[] = {
        {"00-11-22-33-44-55", true}, {"00.11.22.33.44.55", true}, {"001122334455", true},
        {"aaBBccDDeeFF", true},      {"00-11-22-33-44", false},   {"000-11-22-33-44-55", false},
        {"0g-11-22-33-44-55", false}, {"00-11-22-33-44-5", false}, {"00112233445", false},
        {"00-11-22-33-44-55-", false},
    };
    for (const auto& [text, valid] : cases) {
        MessageBoxResponder boxes;
        if (!valid)
            boxes.expect("Please enter a valid MAC address!");
        Edit e(text);
        EXPECT_EQ(CheckMacText(&e.edit), valid) << text;
    }
}

TEST(AddressChecks, EmptyMacShowsTwoMessages) {
    MessageBoxResponder boxes;
    boxes.expect("Please enter a valid MAC Address").expect("Please enter a valid MAC address!");
    Edit e("");
    EXPECT_FALSE(CheckMacText(&e.edit));
    EXPECT_EQ(boxes.count(), 2);
}

TEST(AddressChecks, MacEditText) {
    MessageBoxResponder boxes;
    boxes.expect("Please enter a valid MAC address!", mrOk, 2);
    Edit good("0011AABBccdd"), dashed("00-11-22-33-44-55"), shortText("0011AABBccd");
    EXPECT_EQ(CheckMacEditText(&good.edit), 1);
    EXPECT_EQ(CheckMacEditText(&dashed.edit), 0);
    EXPECT_EQ(CheckMacEditText(&shortText.edit), 0);
}

TEST(AddressChecks, IpText) {
    MessageBoxResponder boxes; // none may show
    const std::pair<std::string, bool> cases[] = {
        {"10.0.0.1", true},        {"255.255.255.255", true}, {"10.0.0.256", false}, {"10.0.0", false},
        {"1.2.x.4", false},        {"1.2.3.x", false},        {"1.2.3.-1", false},   {"-1.2.3.4", false},
        {"1.2.3.4.5", false},      {"", false},               {"1..3.4", false},     {"100.100.100.1000", false},
        {"10.0.0.1           ", false}, {"1.2.3.99999999999999", false}, {"1.2.3.-0", false},
        {"+1.2.3.4", false},       {"1.2. 3.4", false},       {"010.0.0.1", true},
    };
    for (const auto& [text, valid] : cases) {
        Edit e(text);
        EXPECT_EQ(CheckIpText(&e.edit), valid) << text;
    }
}

} // namespace
