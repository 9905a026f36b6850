// MAC and IPv4 address texts of page edits.

#include <gtest/gtest.h>

#include "gui/AddressChecks.h"
#include "vcl/Testing.h"

namespace address_checks_test {

using namespace vcl::testing;

namespace {

struct Edit {
    Edit(const std::string& text) : edit(nullptr) { edit.SetText(text); }
    TEdit edit;
};

TEST(AddressChecks, MacText) {
    const std::pair<std::string, bool> cases[] = {
        {"00-11-22-33-44-55", true},   {"00.11.22.33.44.55", true}, {"001122334455", true},
        {"aaBBccDDeeFF", true},        {"00-11-22-33-44", false},   {"000-11-22-33-44-55", false},
        {"0g-11-22-33-44-55", false},  {"00-11-22-33-44-5", false}, {"00112233445", false},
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

// Every text refused says why.
TEST(AddressChecks, IpText) {
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"10.0.0.1", true},
        {"255.255.255.255", true},
        {"10.0.0.256", false},
        {"10.0.0", false},
        {"1.2.x.4", false},
        {"1.2.3.x", false},
        {"1.2.3.-1", false},
        {"-1.2.3.4", false},
        {"1.2.3.4.5", false},
        {"00.1.2.3", true},
        {"192.168.1.000", true},
        {"10.1.1.0013", true},
        {"1..3.4", false},
        {"100.100.100.1000", false},
        {"10.0.0.1           ", false},
        {"1.2.3.99999999999999", false},
        {"1.2.3.-0", false},
        {"+1.2.3.4", false},
        {"1.2. 3.4", false},
        {"010.0.0.1", true},
    };
    for (const auto& [text, valid] : cases) {
        MessageBoxResponder boxes;
        if (!valid)
            boxes.expect("Please input a valid IP.");
        Edit e(text);
        EXPECT_EQ(CheckIpText(&e.edit), valid) << text;
        EXPECT_EQ(boxes.count(), valid ? 0 : 1) << text;
    }
}

TEST(AddressChecks, MaskText) {
    const std::pair<std::string, bool> cases[] = {
        {"255.255.255.0", true}, {"255.255.0.0", true}, {"255.0.255.0", false}, {"0.0.0.0", false}, {"", false},
    };
    for (const auto& [text, valid] : cases) {
        MessageBoxResponder boxes;
        if (!valid)
            boxes.expect("Please enter a valid Mask address");
        Edit e(text);
        EXPECT_EQ(CheckMaskText(&e.edit), valid) << text;
    }
}

TEST(AddressChecks, SnoopingAddressChecks) {
    struct Case {
        bool (*check)(TControl*);
        std::string text;
        bool valid;
        const char* message;
    };
    const Case cases[] = {
        {IsValidDottedQuad, "192.168.1.1", true, ""},
        {IsValidDottedQuad, "10.01.1.1", true, ""},
        {IsValidDottedQuad, "00.1.2.3", false, "Please input a valid IP"},
        {IsValidDottedQuad, "1.2.3.", false, "Please input a valid IP"},
        // Nothing after the fifteenth character is let through unread.
        {IsValidDottedQuad, "192.168.100.101x", false, "Please input a valid IP"},
        {IsValidDottedQuad, "10.0.0.1", true, ""},
        {IsValidDottedQuad, "010.1.1.1", true, ""},
        // The last group alone may carry any number of leading zeros.
        {IsValidDottedQuad, "10.0.0.0001", true, ""},
        {IsValidDottedQuad, "1.2.3.4x", false, "Please input a valid IP"},
        {IsValidDottedQuad, "1..2.3", false, "Please input a valid IP"},
        {IsValidDottedQuad, ".1.2.3", false, "Please input a valid IP"},
        {IsValidDottedQuad, "256.1.1.1", false, "Please input a valid IP"},
        {IsValidDottedQuad, "1.2.3.00", false, "Please input a valid IP"},
        {IsValidDottedQuad, "1.2.3.1000", false, "Please input a valid IP"},
        {IsValidDottedQuad, "0100.1.1.1", false, "Please input a valid IP"},
        {IsValidDottedQuad, "1.2.3.4.5", false, "Please input a valid IP"},
        {IsValidDottedQuad, "1.2.3", false, "Please input a valid IP"},
        // The strict check takes an address only as the device writes it.
        {IsValidStrictDottedQuad, "192.168.1.1", true, ""},
        {IsValidStrictDottedQuad, "0.0.0.0", true, ""},
        {IsValidStrictDottedQuad, "255.255.255.255", true, ""},
        {IsValidStrictDottedQuad, "10.01.1.1", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "10.0.0.0001", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "00.1.2.3", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "192.168.100.101x", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "192.168.100.1011", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "1.2.3", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "1.2.3.4.5", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "256.1.1.1", false, "Please input a valid IP"},
        {IsValidStrictDottedQuad, "", false, "Please input a valid IP"},
        {IsValidIPv6Text, "ff0e0000000000000000000000000101", true, ""},
        {IsValidIPv6Text, "ff0e:000000000000000000000000101", false, "Invalid Ipv6 Address value"},
        {IsValidIPv6Text, "ff0e00000000000000000000000001011", false, "Invalid Ipv6 Address value"},
    };
    for (const Case& c : cases) {
        MessageBoxResponder boxes;
        if (!c.valid)
            boxes.expect(c.message);
        Edit e(c.text);
        EXPECT_EQ(c.check(&e.edit), c.valid) << c.text;
    }
}

// An address typed with leading zeros is the address its numbers make.
TEST(AddressChecks, TypedDottedQuadsGiveTheirNumbers) {
    using Parts = std::optional<std::array<int, 4>>;
    const std::pair<const char*, Parts> cases[] = {
        {"255.255.255.0255", std::array{255, 255, 255, 255}},
        {"010.1.1.0013", std::array{10, 1, 1, 13}},
        {"0.0.0.0", std::array{0, 0, 0, 0}},
        {"10.00.0.1", std::nullopt},
        {"0255.255.255.255", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
    };
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(DottedQuadAsTypedParts(text), parts) << text;
}

} // namespace

} // namespace address_checks_test
