#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "ErrorCode.h"
#include "framework/MxOctets.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "netlyx/octet.h"

namespace part_octets_test {

namespace {

using Driver = MxSNMPRequest2Controls;

std::string Hex(const OctetStr& octets) { return OctetsToHex(octets.data(), octets.len()); }

OctetStr FromHex(const std::string& hex) {
    const auto bytes = HexToOctets(hex);
    return OctetStr(bytes.data(), bytes.size());
}

struct TextCase {
    int32_t Syntax;
    std::string Text;
    std::string Octets; // hexadecimal
    std::string Back;   // OctetsToText of the octets
};

// Names the case in test lists: its syntax and its text.
void PrintTo(const TextCase& c, std::ostream* os) {
    std::string text = c.Text;
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    *os << "Syntax" << c.Syntax << "_" << text;
}

class PartTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PartTextTest, TextToOctetsAndBack) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Hex(Driver::TextToOctets(c.Text, c.Syntax)), c.Octets);
    EXPECT_EQ(Driver::OctetsToText(FromHex(c.Octets), c.Syntax), c.Back);
}

INSTANTIATE_TEST_SUITE_P(
    Syntaxes, PartTextTest,
    ::testing::Values(
        TextCase{SYN_BOOLEAN, "true", "01000000", "true"}, TextCase{SYN_BOOLEAN, "yes", "00000000", "false"},
        TextCase{SYN_INTEGER, "-2", "FEFFFFFF", "-2"}, TextCase{SYN_INTEGER, " 12abc", "0C000000", "12"},
        TextCase{SYN_GUAGE, "4294967295", "FFFFFFFF", "4294967295"}, TextCase{SYN_OCTETSTR, "0A0b", "0A0B", "0A0B"},
        TextCase{SYN_OBJECTID, "1.3.6", "010000000300000006000000", "1.3.6"},
        TextCase{SYN_IPADDRESS, "10.0.1.300", "0A00012C", "10.0.1.44"},
        TextCase{SYN_COUNTER64, "4294967296", "0000000001000000", "4294967296"},
        TextCase{SYN_MACADDRESS, "0011223344AA", "0011223344AA", "0011223344AA"},
        TextCase{SYN_MACADDRESS, "00-1B-7A-43-01-20", "001B7A430120", "001B7A430120"},
        TextCase{SYN_MACADDRESS, "00.1b.7a.43.01.20", "001B7A430120", "001B7A430120"},
        TextCase{SYN_DISPLAYSTR, "abc", "616263", "abc"},
        TextCase{SYN_INETADDRESS, "192.168.0.1", "C0A80001", "192.168.0.1"}, TextCase{SYN_INETADDRESS, "", "", ""},
        TextCase{SYN_BOOL8, "true", "01", "true"}, TextCase{SYN_INT8, "-1", "FF", "-1"},
        TextCase{SYN_UINT8, "300", "2C", "44"}, TextCase{SYN_BOOL16, "true", "0001", "true"},
        TextCase{SYN_INT16, "65534", "FFFE", "65534"}, TextCase{SYN_UINT16, "258", "0102", "258"},
        TextCase{SYN_INTEGER, "(NULL)", "", "(NULL)"}, TextCase{SYN_DISPLAYSTR, "(NULL)", "", ""}));

TEST(PartOctetsTest, SixteenBitPartsReadBigEndian) {
    EXPECT_EQ(Driver::OctetsToText(FromHex("FFFE"), SYN_INT16), "65534");
    EXPECT_EQ(Driver::OctetsToText(FromHex("FFFE"), SYN_UINT16), "65534");
    EXPECT_EQ(Driver::OctetsToText(FromHex("FFFE"), SYN_BOOL16), "true");
    // A text is its octets, a zero among them too.
    EXPECT_EQ(Driver::OctetsToText(FromHex("61620063"), SYN_DISPLAYSTR), std::string("ab\0c", 4));
}

// A MAC or IPv6 address the switch holds at another length than its own
// reads as its octets and is written back as the same octets.
TEST(PartOctetsTest, AddressesOfAnyLengthReadAsTheirOctets) {
    const std::string ipv6 = "20010DB80000FFFF0000000000000001";
    const struct {
        int32_t syntax;
        std::string octets;
    } cases[] = {
        {SYN_MACADDRESS, "3CD92B5A10"},        {SYN_MACADDRESS, "3C"},    {SYN_MACADDRESS, "3CD92B5A102E11"},
        {SYN_IPV6ADDRESS, ipv6.substr(0, 30)}, {SYN_IPV6ADDRESS, "FE80"}, {SYN_IPV6ADDRESS, ipv6 + "000004D2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octets);
        const std::string text = Driver::OctetsToText(FromHex(c.octets), c.syntax);
        EXPECT_EQ(text, c.octets);
        EXPECT_TRUE(Driver::EncodesExactly(text, c.syntax));
        EXPECT_EQ(Hex(Driver::TextToOctets(text, c.syntax)), c.octets);
    }
}

TEST(PartOctetsTest, ExtractPartTakesTheWidthOfTheSyntax) {
    const OctetStr whole = FromHex("0011223344");
    EXPECT_EQ(Hex(Driver::ExtractPart(whole, 3, SYN_UINT16)), "3344");
    EXPECT_EQ(Hex(Driver::ExtractPart(whole, 1, SYN_OCTETSTR)), "11223344");
    EXPECT_EQ(Hex(Driver::ExtractPart(whole, 4, SYN_UINT8)), "44");
    EXPECT_EQ(Hex(Driver::ExtractPart(OctetStr(), 9, SYN_UINT8)), "");
}

// A value an agent holds shorter than its parts: the parts past its end do
// not fit.
TEST(PartOctetsTest, PartFitsWhereTheValueHoldsEveryOctetOfThePart) {
    const OctetStr whole = FromHex("0200");
    EXPECT_TRUE(Driver::PartFits(whole, 0, SYN_UINT8));
    EXPECT_TRUE(Driver::PartFits(whole, 0, SYN_UINT16));
    EXPECT_FALSE(Driver::PartFits(whole, 1, SYN_UINT16));
    EXPECT_FALSE(Driver::PartFits(whole, 3, SYN_UINT8));
    EXPECT_FALSE(Driver::PartFits(OctetStr(), 0, SYN_UINT8));
}

// What a bound control's text may be written as: the octets it names, with
// nothing cut, wrapped or read as zero.
// The first two arcs of an object identifier travel as one number: one arc
// alone would arrive as 0.0, and a first arc above 2, or a second of 40 or
// more under 0 and 1, cannot travel at all.
TEST(PartOctetsTest, AnObjectIdentifierValueTravelsAsTypedOrIsNoValue) {
    const struct {
        const char* text;
        bool travels;
    } cases[] = {{"1.3.6.1", true}, {"0.39", true},  {"2.999.1", true}, {"1", false},
                 {"3.1", false},    {"1.40", false}, {"0.40.1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Driver::TravelsAsValue(c.text, SYN_OBJECTID), c.travels) << c.text;
    EXPECT_TRUE(Driver::TravelsAsValue("1", SYN_INTEGER));
}

TEST(PartOctetsTest, ATextEncodesExactlyOnlyWhereItNamesItsOctets) {
    struct Case {
        int32_t syntax;
        std::string text;
        bool exact;
    };
    const Case cases[] = {
        {SYN_IPADDRESS, "172.16.5.44", true},
        {SYN_IPADDRESS, "172.16.5.300", false},
        {SYN_IPADDRESS, "256.1.1.1", false},
        {SYN_IPADDRESS, "", false},
        {SYN_IPV6ADDRESS, std::string(32, 'a'), true},
        {SYN_IPV6ADDRESS, std::string(31, 'a'), false},
        {SYN_IPV6ADDRESS, "2001:0db8::1", false},
        {SYN_OCTETSTR, "FFF", true},
        {SYN_OCTETSTR, "00 1A", true},
        {SYN_OCTETSTR, "A 1B", true},
        {SYN_OCTETSTR, "a b", false},
        {SYN_BITSTR, "a b", false},
        {SYN_OCTETSTR, "00 1 A", false},
        {SYN_OCTETSTR, "0x1A", false},
        {SYN_MACADDRESS, "00-11-22-33-44-55", true},
        {SYN_MACADDRESS, "00-11-22-33-44-5G", false},
        {SYN_INTEGER, "-7", true},
        {SYN_INTEGER, "", false},
        {SYN_INTEGER, "12a", false},
        {SYN_GUAGE, "4294967296", false},
        {SYN_UINT8, "255", true},
        {SYN_UINT8, "300", false},
        {SYN_INT8, "-129", false},
        {SYN_UINT16, "65536", false},
        {SYN_INT16, "65535", true},
        {SYN_COUNTER64, "18446744073709551615", true},
        {SYN_COUNTER64, "18446744073709551616", false},
        {SYN_OBJECTID, "1.3.6.1", true},
        {SYN_OBJECTID, "1..3", false},
        {SYN_OBJECTID, "1.4294967296", false},
        {SYN_DOUBLE, "1.5", true},
        {SYN_DOUBLE, "1.5x", false},
        {SYN_DATETIME, "2011-5-26,13:30:15.0", true},
        {SYN_DATETIME, "abc", false},
        {SYN_INETADDRESS, "10.1.1.1", true},
        {SYN_INETADDRESS, "ff0e::", false},
        {SYN_DISPLAYSTR, std::string("\0\xFF", 2), true},
        {SYN_INTEGER, "(NULL)", false},
        {SYN_DISPLAYSTR, "(NULL)", false},
        {SYN_NULL, "(NULL)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Driver::EncodesExactly(c.text, c.syntax), c.exact) << c.syntax << " \"" << c.text << '"';
}

// An address a switch holds, of whatever length, reads as a text that gives
// its octets back unchanged: four as a dotted quad, any other number in
// hexadecimal (a name and octets of no character set too). A typed address
// is an IPv4 or an IPv6 one; the others are held, never typed.
TEST(PartOctetsTest, InetAddressesOfEveryLengthReadBackAsTheirOctets) {
    struct Case {
        const char* shape;
        std::string octets; // hexadecimal
        std::string text;
        bool typed;
    };
    const std::string ipv6 = "FF0E0000000000000000000000000101";
    const Case cases[] = {
        {"IPv4", "EF090901", "239.9.9.1", true},
        {"IPv6", ipv6, ipv6, true},
        {"none", "", "", true},
        {"2 octets", "0A14", "0A14", false},
        {"3 octets", "0A141E", "0A141E", false},
        {"5 octets", "0102030405", "0102030405", false},
        {"MAC", "001B7A430120", "001B7A430120", false},
        {"15 octets", ipv6.substr(0, 30), ipv6.substr(0, 30), false},
        {"17 octets", ipv6 + "01", ipv6 + "01", false},
        {"20 octets", ipv6 + "000004D2", ipv6 + "000004D2", false},
        {"name", "7377312E6578", "7377312E6578", false},
        {"octets of no character set", "C0AFFF", "C0AFFF", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Driver::OctetsToText(FromHex(c.octets), SYN_INETADDRESS), c.text) << c.shape;
        EXPECT_EQ(Hex(Driver::TextToOctets(c.text, SYN_INETADDRESS)), c.octets) << c.shape;
        EXPECT_TRUE(Driver::EncodesExactly(c.text, SYN_INETADDRESS)) << c.shape;
        EXPECT_EQ(Driver::IsTypedForm(c.text, SYN_INETADDRESS), c.typed) << c.shape;
    }
    for (const std::string& text : {ipv6.substr(0, 31), ipv6 + "0", std::string("ff0e::"), std::string("10.0.0")})
        EXPECT_FALSE(Driver::EncodesExactly(text, SYN_INETADDRESS)) << text;
    EXPECT_TRUE(Driver::IsTypedForm(ipv6.substr(0, 30), SYN_OCTETSTR));
}

TEST(PartOctetsTest, FaultsRaiseTheirFrameworkErrors) {
    const OctetStr whole = FromHex("0011223344");
    EXPECT_EQ(CodeOf([&] { Driver::ExtractPart(whole, 4, SYN_UINT16); }), -519);
    EXPECT_EQ(CodeOf([&] { Driver::ExtractPart(whole, 5, SYN_OCTETSTR); }), -519);
    EXPECT_EQ(CodeOf([&] { Driver::ExtractPart(whole, -1, SYN_UINT8); }), -519);
    EXPECT_EQ(CodeOf([&] { Driver::OctetsToText(FromHex("0A0001"), SYN_IPADDRESS); }), -518);
    EXPECT_EQ(CodeOf([&] { Driver::TextToOctets("1", 99); }), -511);
    EXPECT_EQ(CodeOf([&] { Driver::OctetsToText(whole, 99); }), -511);
    EXPECT_EQ(CodeOf([&] { Driver::ExtractPart(whole, 0, 99); }), -511);
}

} // namespace

} // namespace part_octets_test
