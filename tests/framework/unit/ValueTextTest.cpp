#include <gtest/gtest.h>

#include "ErrorCode.h"
#include "framework/MxOptionList.h"
#include "framework/MxValueText.h"
#include "netlyx/address.h"
#include "netlyx/counter.h"
#include "netlyx/ctr64.h"
#include "netlyx/gauge.h"
#include "netlyx/integer.h"
#include "netlyx/octet.h"
#include "netlyx/oid.h"
#include "netlyx/timetick.h"
#include "netlyx/vb.h"

namespace value_text_test {

namespace {

const MxOptionItem EnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionList EnabledList(EnabledDisabled, MxOptionList::IntegerValues, 0);

// A variable of one syntax with its own value string.
struct Var {
    explicit Var(int32_t syntax, const MxOptionList* options = nullptr, std::string value = "")
        : Value(std::move(value)) {
        Def.Syntax = syntax;
        Def.Options = options;
        Def.Value = &Value;
        Def.LastOid = &LastOid;
    }
    std::string Value, LastOid;
    MxSNMPVarDef Def;
};

Vb Octets(std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> data(bytes);
    Vb vb;
    vb.set_value(OctetStr(data.data(), data.size()));
    return vb;
}

Vb Of(const SnmpSyntax& value) {
    Vb vb;
    vb.set_value(value);
    return vb;
}

std::vector<uint8_t> OctetsIn(const Vb& vb) {
    OctetStr octets;
    EXPECT_EQ(vb.get_value(octets), 0);
    return std::vector<uint8_t>(octets.data(), octets.data() + octets.len());
}

std::string Stored(int32_t syntax, const Vb& vb, const MxOptionList* options = nullptr) {
    Var var(syntax, options);
    StoreVb(var.Def, vb);
    return var.Value;
}

TEST(StoreVb, TextBySyntax) {
    Vb exception;
    exception.set_syntax(129);
    const uint8_t oneAsDouble[] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    Vb one;
    one.set_value(OctetStr(oneAsDouble, 8));
    struct Case {
        int32_t syntax;
        Vb vb;
        std::string text;
        const MxOptionList* options = nullptr;
    } cases[] = {
        {SYN_GUAGE, Of(Gauge32(4294967295UL)), "4294967295"},
        {SYN_COUNTER, Of(Counter32(7UL)), "7"},
        {SYN_INTEGER, Of(SnmpInt32(-1L)), "-1"},
        {SYN_BOOLEAN, Of(SnmpInt32(2L)), "true"},
        {SYN_BOOLEAN, Of(SnmpInt32(0L)), "false"},
        {SYN_OCTETSTR, Octets({0x00, 0x1A, 0xFF}), "001AFF"},
        {SYN_OCTETSTR, Octets({}), ""},
        {SYN_MACADDRESS, Octets({0, 0x11, 0x22, 0x33, 0x44, 0x55}), "001122334455"},
        {SYN_INTEGER, Vb(), "(NULL)"},
        {SYN_INTEGER, exception, "(NULL)"},
        // An object the agent does not hold gives no text and no octets.
        {SYN_DISPLAYSTR, exception, "(NULL)"},
        {SYN_OCTETSTR, exception, "(NULL)"},
        {SYN_BITLIST, exception, "(NULL)"},
        {SYN_DISPLAYSTR, Vb(), ""},
        {SYN_DISPLAYSTR, Octets({'a', 'b', 'c'}), "abc"},
        // A text is its octets: no character set, a zero first or within.
        {SYN_DISPLAYSTR, Octets({'B', 0xFC, 'r', 'o'}), "B\xFCro"},
        {SYN_DISPLAYSTR, Octets({0x00, 0x01, 0xFF}), std::string("\0\x01\xFF", 3)},
        {SYN_NULL, Vb(), "(NULL)"},
        {SYN_INTEGER, Of(SnmpInt32(1L)), "enabled", &EnabledList},
        {SYN_INTEGER, Of(SnmpInt32(7L)), "7", &EnabledList},
        {SYN_INETADDRESS, Octets({0xC0, 0xA8, 0x00, 0x01}), "192.168.0.1"},
        {SYN_INETADDRESS, Octets({0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
         "FE800000000000000000000000000001"},
        {SYN_INETADDRESS, Octets({}), ""},
        {SYN_DATETIME, Octets({0x07, 0xDB, 0x05, 0x1A, 0x0D, 0x1E, 0x0F, 0x00, 0x2B, 0x08, 0x00}),
         "2011-5-26,13:30:15.0,+8:0"},
        {SYN_DATETIME, Octets({0x07, 0xDB, 0x05, 0x1A, 0x0D, 0x1E, 0x0F, 0x00}), "2011-5-26,13:30:15.0"},
        {SYN_DATETIME, Octets({0x07, 0xDB, 0x05}), "2011-5-0,0:0:0.0"},
        {SYN_DOUBLE, one, "1"},
        {SYN_DOUBLE, Octets({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), "1.5"},
        {SYN_DOUBLE, Octets({0, 0, 0, 0, 0, 0, 0xF0}), "3.6455610097782e-304"},
        {SYN_BCDATETIME, Of(OctetStr()), "(NULL)"},
        {SYN_TIMETICKS, Of(TimeTicks(123456789UL)), "14 days, 6:56:07.89"},
        {SYN_COUNTER64, Of(Counter64(0xFFFFFFFFu, 0xFFFFFFFFu)), "18446744073709551615"},
        {SYN_IPADDRESS, Of(IpAddress("10.0.0.1")), "10.0.0.1"},
        {SYN_OBJECTID, Of(Oid("1.3.6.1.2.1")), "1.3.6.1.2.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.syntax, c.vb, c.options), c.text) << "syntax " << c.syntax << " want " << c.text;
}

TEST(StoreVb, BcdDateTime) {
    Var var(SYN_BCDATETIME, nullptr, "2011/05/26 13:30:00");
    Vb vb;
    BuildVb(var.Def, vb);
    EXPECT_EQ(Stored(SYN_BCDATETIME, vb), "2011/05/26 13:30:00");
}

TEST(StoreVb, SyntaxWithoutTextFormIsAnError) {
    for (int32_t syntax : {193, 198, 0, 99})
        EXPECT_EQ(CodeOf([&] { Stored(syntax, Of(SnmpInt32(1L))); }), -511) << syntax;
}

Vb Built(int32_t syntax, const std::string& text, const MxOptionList* options = nullptr) {
    Var var(syntax, options, text);
    Vb vb;
    vb.set_syntax(static_cast<unsigned long>(syntax));
    BuildVb(var.Def, vb);
    return vb;
}

long IntegerIn(const Vb& vb) {
    long value = -12345;
    EXPECT_EQ(vb.get_value(value), 0);
    return value;
}

unsigned long UnsignedIn(const Vb& vb) {
    unsigned long value = 12345;
    EXPECT_EQ(vb.get_value(value), 0);
    return value;
}

TEST(BuildVb, NumbersAndOptionLists) {
    EXPECT_EQ(IntegerIn(Built(SYN_INTEGER, "enabled", &EnabledList)), 1);
    EXPECT_EQ(IntegerIn(Built(SYN_INTEGER, "7", &EnabledList)), 7);
    EXPECT_EQ(IntegerIn(Built(SYN_INTEGER, "")), 0);
    EXPECT_EQ(IntegerIn(Built(SYN_INTEGER, "-2147483648")), -2147483648L);
    EXPECT_EQ(IntegerIn(Built(SYN_BOOLEAN, "true")), 1);
    EXPECT_EQ(IntegerIn(Built(SYN_BOOLEAN, "yes")), 0);
    Vb gauge = Built(SYN_GUAGE, "4294967295");
    EXPECT_EQ(gauge.get_syntax(), 66u);
    EXPECT_EQ(UnsignedIn(gauge), 4294967295UL);
    EXPECT_EQ(Built(SYN_COUNTER, "5").get_syntax(), 66u);
    EXPECT_EQ(UnsignedIn(Built(SYN_TIMETICKS, "1 day 0:00:01.00")), 8640100UL);
    Counter64 counter;
    ASSERT_EQ(Built(SYN_COUNTER64, "18446744073709551615").get_value(counter), 0);
    EXPECT_EQ(counter.high(), 0xFFFFFFFFu);
    EXPECT_EQ(counter.low(), 0xFFFFFFFFu);
}

TEST(BuildVb, TextsThatAreNoNumberOrDoNotFitAreErrors) {
    struct Case {
        int32_t syntax;
        const char* text;
    } cases[] = {{SYN_INTEGER, "2147483648"},
                 {SYN_INTEGER, "99999999999999999999999"},
                 {SYN_GUAGE, "4294967296"},
                 {SYN_GUAGE, "-1"},
                 {SYN_COUNTER64, "18446744073709551616"},
                 {SYN_COUNTER64, "-1"},
                 {SYN_IPADDRESS, "host"},
                 {SYN_IPADDRESS, "1.2.3.256"},
                 {SYN_INETADDRESS, "abc"},
                 {SYN_INETADDRESS, "1.2.3"},
                 {SYN_BCDATETIME, "2011/02/30"},
                 {SYN_OBJECTID, "x.y"},
                 {SYN_UINT8, "1"},
                 {77 + 100, "1"},
                 {SYN_INTEGER, "abc"},
                 {SYN_INTEGER, "-"},
                 {SYN_GUAGE, "enabled"},
                 {SYN_COUNTER64, "x1"},
                 // Octets in hexadecimal: no other character, no half octet of an address.
                 {SYN_OCTETSTR, "0G"},
                 {SYN_BITLIST, "F2X0"},
                 {SYN_IPV6ADDRESS, "2001:db8::1"},
                 {SYN_IPV6ADDRESS, "20010DB800000000000000000000001"},
                 {SYN_MACADDRESS, "00-11-22-33-44-5G"},
                 {SYN_MACADDRESS, "00112233445"}};
    for (const Case& c : cases)
        EXPECT_EQ(CodeOf([&] { Built(c.syntax, c.text); }), -511) << c.syntax << " " << c.text;
}

TEST(BuildVb, OctetForms) {
    using Bytes = std::vector<uint8_t>;
    struct Case {
        int32_t syntax;
        std::string text;
        Bytes octets;
    } cases[] = {
        {SYN_OCTETSTR, "001aff", {0x00, 0x1A, 0xFF}},
        {SYN_OCTETSTR, "FFF", {0x0F, 0xFF}},
        {SYN_OCTETSTR, "0", {0x00}},
        {SYN_OCTETSTR, "00 1A", {0x00, 0x1A}},
        {SYN_BITLIST, "F2000000", {0xF2, 0, 0, 0}},
        {SYN_MACADDRESS, "001122334455", {0, 0x11, 0x22, 0x33, 0x44, 0x55}},
        {SYN_MACADDRESS, "00-1B-7A-43-01-20", {0, 0x1B, 0x7A, 0x43, 0x01, 0x20}},
        {SYN_MACADDRESS, "00.1b.7a.43.01.20", {0, 0x1B, 0x7A, 0x43, 0x01, 0x20}},
        {SYN_OCTETSTR, std::string(36, 'A'), Bytes(18, 0xAA)},
        {SYN_IPV6ADDRESS, std::string(36, 'B'), Bytes(18, 0xBB)},
        {SYN_INETADDRESS, "0.0.0.0", {0, 0, 0, 0}},
        {SYN_INETADDRESS, "192.168.0.1", {192, 168, 0, 1}},
        {SYN_INETADDRESS, std::string(32, 'f'), Bytes(16, 0xFF)},
        {SYN_INETADDRESS, "", {}},
        {SYN_DATETIME, "2011-5-26,13:30:15.0", {0x07, 0xDB, 0x05, 0x1A, 0x0D, 0x1E, 0x0F, 0x00, 0x2B, 0x00, 0x00}},
        {SYN_DATETIME, "2011-5-26,13:30:15.0,-5:30", {0x07, 0xDB, 0x05, 0x1A, 0x0D, 0x1E, 0x0F, 0x00, 0x2D, 5, 30}},
        {SYN_DOUBLE, "1.5", {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {SYN_BCDATETIME, "1899/12/31 12:00:00", {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {SYN_DISPLAYSTR, "abc", {'a', 'b', 'c'}},
        {SYN_DISPLAYSTR, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OctetsIn(Built(c.syntax, c.text)), c.octets) << c.syntax << " " << c.text;
}

TEST(BuildVb, NullAndOtherTypes) {
    for (int32_t syntax : {SYN_INTEGER, SYN_INETADDRESS, SYN_OCTETSTR, SYN_DISPLAYSTR})
        EXPECT_EQ(Built(syntax, "(NULL)").get_syntax(), 5u) << syntax;
    EXPECT_EQ(Built(SYN_NULL, "x").get_syntax(), 5u);
    Oid oid;
    ASSERT_EQ(Built(SYN_OBJECTID, "1.3.6.1.4").get_value(oid), 0);
    EXPECT_STREQ(oid.get_printable(), "1.3.6.1.4");
    Vb address = Built(SYN_IPADDRESS, "10.0.0.1");
    EXPECT_EQ(address.get_syntax(), 64u);
    EXPECT_STREQ(address.get_printable_value(), "10.0.0.1");
}

TEST(ValueTexts, RoundTripEverySyntax) {
    struct Case {
        int32_t syntax;
        const char* text;
    } cases[] = {{SYN_BOOLEAN, "true"},
                 {SYN_BOOLEAN, "false"},
                 {SYN_INTEGER, "-2147483648"},
                 {SYN_INTEGER, "2147483647"},
                 {SYN_BITSTR, "80"},
                 {SYN_OCTETSTR, "001AFF"},
                 {SYN_OBJECTID, "1.3.6.1.4.1.9"},
                 {SYN_IPADDRESS, "192.168.1.254"},
                 {SYN_COUNTER, "4294967295"},
                 {SYN_GUAGE, "4294967295"},
                 {SYN_TIMETICKS, "497 days, 2:27:52.95"},
                 {SYN_OPAQUE, "0102"},
                 {SYN_NSAPADDR, "1.2.3.4"},
                 {SYN_COUNTER64, "18446744073709551615"},
                 {SYN_UINTEGER, "0"},
                 {SYN_DOUBLE, "-2.25"},
                 {SYN_DOUBLE, "0"},
                 {SYN_MACADDRESS, "00A0C9140A0B"},
                 {SYN_DATETIME, "2011-5-26,13:30:15.0,+8:0"},
                 {SYN_DATETIME, "2011-5-26,13:30:15.0"},
                 {SYN_BCDATETIME, "2024/02/29 23:59:59"},
                 {SYN_BCDATETIME, "1899/12/30 00:00:00"},
                 {SYN_DISPLAYSTR, "Port 1"},
                 {SYN_IPV6ADDRESS, "FE800000000000000000000000000001"},
                 {SYN_BITLIST, "F2000000"},
                 {SYN_INETADDRESS, "10.1.2.3"},
                 {SYN_INETADDRESS, "20010DB8000000000000000000000001"},
                 // Addresses of other lengths, as a switch may hold them.
                 {SYN_INETADDRESS, "0A14"},
                 {SYN_INETADDRESS, "0A141E"},
                 {SYN_INETADDRESS, "001B7A430120"},
                 {SYN_INETADDRESS, "20010DB800000000000000000000000107"},
                 {SYN_INETADDRESS, "20010DB8000000000000000000000001000004D2"},
                 {SYN_INETADDRESS, "C0AFFF"},
                 {SYN_NULL, "(NULL)"},
                 {SYN_INTEGER, "(NULL)"}};
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.syntax, Built(c.syntax, c.text)), c.text) << c.syntax;
    EXPECT_EQ(Stored(SYN_INTEGER, Built(SYN_INTEGER, "disabled", &EnabledList), &EnabledList), "disabled");
}

} // namespace

} // namespace value_text_test
