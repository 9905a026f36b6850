// The typed texts every window checks alike: dotted quads, IPv6 hex, MAC
// texts, whole-text numbers, leading hex digits; and BITS values as names.
#include <gtest/gtest.h>

#include <string>

#include "framework/MxAddressText.h"
#include "framework/MxBitsText.h"
#include "framework/MxOctets.h"
#include "framework/MxText.h"

namespace typed_text_test {

namespace {

TEST(TypedText, DottedQuad) {
    const std::pair<const char*, bool> cases[] = {
        {"192.168.1.1", true},
        {"0.0.0.0", true},
        {"10.01.1.1", true},
        {"255.255.255.255", true},
        {"00.1.2.3", true},
        {"1.2.3.000", true},
        {"192.168.1.000", true},
        {"192.168.00.1", true},
        {"255.255.255.000", true},
        {"10.00.1.12", true},
        {"10.1.1.0013", true},
        {"010.000.090.002", true},
        {"1.2.3.0001", true},
        {"001.002.003.0004", true},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"256.1.1.1", false},
        {"1.2.3.0256", false},
        {"1.2.3.00000000004", false},
        {".1.2.3", false},
        {"1.2.3.", false},
        {"1.2.3.a", false},
        {"1.2.3.4 ", false},
        {"192.168.1.1x", false},
        {"1.2.3.99999999999", false},
        {"+1.2.3.4", false},
        {"1.2.3.-1", false},
        {"", false},
        {"1..2.3", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(IsDottedQuadText(text), valid) << text;
        // What a check lets through is what a value text encodes.
        EXPECT_EQ(ParseDottedQuad(text).has_value(), valid) << text;
    }
    EXPECT_EQ(*ParseDottedQuad("10.01.1.1"), (std::array<uint8_t, 4>{10, 1, 1, 1}));
    EXPECT_EQ(*ParseDottedQuad("010.000.090.002"), (std::array<uint8_t, 4>{10, 0, 90, 2}));
    EXPECT_EQ(*ParseDottedQuad("10.1.1.0013"), (std::array<uint8_t, 4>{10, 1, 1, 13}));
}

TEST(TypedText, IPv6AndMac) {
    EXPECT_TRUE(IsIPv6HexText("fe80000000000000020aBBfffeCC0001"));
    EXPECT_FALSE(IsIPv6HexText("fe80000000000000020abbfffecc000"));
    EXPECT_FALSE(IsIPv6HexText("fe80:0000000000000020abbfffecc001"));
    const std::pair<const char*, bool> macs[] = {
        {"00-11-22-33-44-55", true},   {"00.11.22.33.44.55", true},  {"aaBBccDDeeFF", true},
        {"001-11-22-33-44-55", false}, {"00-11-22-33-44-5", false},  {"00-11-22-33-44-555", false},
        {"00-11.22-33-44-55", false},  {"0011223344", false},        {"0011223344556", false},
        {"00:11:22:33:44:55", false},  {"0g-11-22-33-44-55", false}, {"", false},
    };
    for (const auto& [text, valid] : macs)
        EXPECT_EQ(IsMacText(text), valid) << text;
    EXPECT_TRUE(IsMacHexText("0011AABBccdd"));
    EXPECT_FALSE(IsMacHexText("00-11-22-33-44-55"));
}

TEST(TypedText, WholeTextNumbers) {
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(ParseInt64("9223372036854775808"));
    EXPECT_EQ(ParseInt32("+12"), 12);
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    for (const char* bad : {"", "+", "-", "+-5", "--5", " 5", "5 ", "0x10", "2147483648", "1e3"})
        EXPECT_FALSE(ParseInt32(bad)) << bad;
}

TEST(TypedText, LeadingHexDigits) {
    EXPECT_EQ(HexTextToInt("F0"), 0xF0);
    EXPECT_EQ(HexTextToInt("a8zz"), 0xA8);
    EXPECT_EQ(HexTextToInt("(NULL)"), 0);
    EXPECT_EQ(HexTextToInt(""), 0);
}

const char* const TlvNames[] = {"portDesc", "sysName", "sysDesc", "sysCap"};
const char* const CapabilityNames[] = {"other",     "repeater",          "bridge",      "wlanAccessPoint", "router",
                                       "telephone", "docsisCableDevice", "stationOnly", "cVLAN",           "sVLAN",
                                       "tpmr"};

TEST(BitsText, NamesFollowTheBitsFromTheFirstOctetsTopBit) {
    struct Case {
        const char* hex;
        std::span<const char* const> names;
        const char* text;
    };
    const Case cases[] = {
        {"F0", TlvNames, " portDesc,sysName,sysDesc,sysCap"},
        {"50", TlvNames, " sysName,sysCap"},
        {"00", TlvNames, " "},
        {"(NULL)", TlvNames, " "},
        {"A8", CapabilityNames, " other,bridge,router"},
        // The first octet holds bits 0 to 7 also when a second one follows.
        {"A840", CapabilityNames, " other,bridge,router,sVLAN"},
        {"0020", CapabilityNames, " tpmr"},
        {"80", CapabilityNames, " other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitsToNames(c.hex, c.names), c.text) << c.hex;
}

TEST(BitsText, NamesGoBackToTheSameBits) {
    EXPECT_EQ(NamesToBits(" sysName,sysCap", TlvNames, 1), "50");
    EXPECT_EQ(NamesToBits(" ", TlvNames, 1), "00");
    EXPECT_EQ(NamesToBits(" other,bridge,router,sVLAN", CapabilityNames, 2), "A840");
    EXPECT_EQ(NamesToBits("tpmr", CapabilityNames, 1), "0020");
    EXPECT_EQ(NamesToBits(" bridge, unknown ,router", CapabilityNames, 2), "2800");
    for (const char* hex : {"A840", "0020", "FFE0"})
        EXPECT_EQ(NamesToBits(BitsToNames(hex, CapabilityNames), CapabilityNames, 2), hex);
}

} // namespace

} // namespace typed_text_test
