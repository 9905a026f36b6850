#include <gtest/gtest.h>

#include <algorithm>

#include "ErrorCode.h"
#include "framework/MxIndexCoding.h"
#include "framework/MxOptionList.h"

namespace index_coding_test {

namespace {

const MxOptionItem EnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionList EnabledList(EnabledDisabled, MxOptionList::IntegerValues, 0);

struct Key {
    int32_t Syntax;
    int32_t Access = ACC_NOTACCESS;
    const MxOptionList* Options = nullptr;
};

// A table list whose first keys.size() columns are the index columns,
// followed by one readable column.
MxSNMPVarList Keys(std::initializer_list<Key> keys) {
    std::vector<MxSNMPVarDef> table;
    for (const Key& key : keys)
        table.push_back({"1.3.6.1.4.1.9.1", "key", key.Syntax, key.Access, key.Options});
    table.push_back({"1.3.6.1.4.1.9.2", "column", SYN_INTEGER, ACC_READWRITE, nullptr});
    table.push_back({});
    return MxSNMPVarList(table.data(), MVT_FMV, static_cast<int32_t>(keys.size()));
}

std::vector<std::string> Values(const MxSNMPVarList& list) {
    std::vector<std::string> values;
    for (int k = 0; k < list.KeyCount; ++k)
        values.push_back(*list.GetVar(k)->Value);
    return values;
}

const std::string Hex32 = "FE800000000000000000000000000001";
const std::string Ipv6Ids = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";

TEST(IndexCoding, DecodeAndEncodeEveryKind) {
    struct Case {
        std::vector<Key> keys;
        std::string instance;
        std::vector<std::string> values;
        std::string encoded; // empty: the instance itself
    } cases[] = {
        {{{SYN_INTEGER}}, "7", {"7"}, ""},
        {{{SYN_INTEGER, ACC_NOTACCESS | ACC_IMPLIED}}, "7", {"7"}, ""},
        {{{SYN_INTEGER, ACC_NOTACCESS, &EnabledList}}, "2", {"disabled"}, ""},
        {{{SYN_BOOLEAN}}, "1", {"true"}, ""},
        {{{SYN_GUAGE}}, "4294967295", {"4294967295"}, ""},
        // An instance of 2^31 or more reads as the number it is and codes
        // back to itself, so that its row is shown and written as its own.
        {{{SYN_INTEGER}}, "4294967295", {"4294967295"}, ""},
        {{{SYN_INTEGER}}, "3000000000", {"3000000000"}, ""},
        {{{SYN_INTEGER}, {SYN_INTEGER}}, "2147483648.2147483647", {"2147483648", "2147483647"}, ""},
        {{{SYN_TIMETICKS}}, "100", {"0:00:01.00"}, ""},
        {{{SYN_COUNTER64}}, "1.5", {"4294967301"}, ""},
        {{{SYN_DOUBLE}}, "0.1073217536", {"1.5"}, ""},
        {{{SYN_IPADDRESS}, {SYN_INTEGER}}, "10.0.0.1.5", {"10.0.0.1", "5"}, ""},
        {{{SYN_MACADDRESS}, {SYN_INTEGER}}, "0.17.34.51.68.255.3", {"0011223344FF", "3"}, ""},
        {{{SYN_OCTETSTR}, {SYN_INTEGER}}, "3.65.66.67.9", {"414243", "9"}, ""},
        {{{SYN_OCTETSTR}}, "2.65.66", {"4142"}, ""},
        {{{SYN_OCTETSTR, ACC_NOTACCESS | ACC_IMPLIED}}, "65.66", {"4142"}, ""},
        {{{SYN_DISPLAYSTR}}, "3.97.98.99", {"abc"}, ""},
        {{{SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED}}, "97.98.99", {"abc"}, ""},
        {{{SYN_DISPLAYSTR}, {SYN_INTEGER}}, "2.104.105.4", {"hi", "4"}, ""},
        {{{SYN_IPV6ADDRESS}, {SYN_INTEGER}}, Ipv6Ids + ".9", {Hex32, "9"}, ""},
        {{{SYN_OBJECTID}, {SYN_INTEGER}}, "3.1.3.6.7", {"1.3.6", "7"}, ""},
        {{{SYN_OBJECTID, ACC_NOTACCESS | ACC_IMPLIED}}, "1.3.6.1", {"1.3.6.1"}, ""},
        {{{SYN_DATETIME}}, "7.219.5.26.13.30.15.0.43.8.0", {"2011-5-26,13:30:15.0,+8:0"}, ""},
        {{{SYN_NULL}, {SYN_INTEGER}}, "7", {"(NULL)", "7"}, ""},
        {{{SYN_INETADDRESS}}, "4.10.0.0.1", {"10.0.0.1"}, ""},
        {{{SYN_INETADDRESS}, {SYN_INTEGER}}, "4.10.0.0.1.3", {"10.0.0.1", "3"}, ""},
        {{{SYN_INETADDRESS}, {SYN_INTEGER}}, "16." + Ipv6Ids + ".3", {Hex32, "3"}, ""},
        {{{SYN_INETADDRESS}}, "16." + Ipv6Ids, {Hex32}, ""},
    };
    for (const Case& c : cases) {
        std::vector<Key> keys = c.keys;
        MxSNMPVarList list = keys.size() == 1 ? Keys({keys[0]}) : Keys({keys[0], keys[1]});
        SetRowInstance(list, c.instance);
        EXPECT_EQ(Values(list), c.values) << c.instance;
        EXPECT_EQ(BuildInstance(list), c.encoded.empty() ? c.instance : c.encoded) << c.instance;
    }
}

// An InetAddress key of any length is listed as the octets the switch
// holds and codes back to its own instance, octet for octet: a length that
// is neither four nor sixteen is neither cut, nor padded, nor read as some
// other row's address, and the key after it keeps its own sub-identifiers.
TEST(IndexCoding, InetAddressKeysOfEveryLengthCodeBackToTheirOwnInstance) {
    struct Case {
        const char* shape;
        std::string octets; // the instance's sub-identifiers after the length
        std::string text;
    } cases[] = {
        {"IPv4", "10.0.0.1", "10.0.0.1"},
        {"IPv6", Ipv6Ids, Hex32},
        {"none", "", ""},
        {"2 octets", "10.20", "0A14"},
        {"3 octets", "10.20.30", "0A141E"},
        {"5 octets", "1.2.3.4.5", "0102030405"},
        {"MAC", "0.27.122.67.1.32", "001B7A430120"},
        {"15 octets", "254.128.0.0.0.0.0.0.0.0.0.0.0.0.1",
         "FE80000000000000000000000000"
         "01"},
        {"17 octets", Ipv6Ids + ".7", Hex32 + "07"},
        {"20 octets (zone)", Ipv6Ids + ".0.0.4.210", Hex32 + "000004D2"},
        {"name", "115.119.49.46.101.120", "7377312E6578"},
        {"octets of no character set", "192.175.255", "C0AFFF"},
    };
    for (const Case& c : cases) {
        const std::size_t count = c.octets.empty() ? 0 : std::count(c.octets.begin(), c.octets.end(), '.') + 1;
        const std::string key = std::to_string(count) + (c.octets.empty() ? "" : "." + c.octets);
        MxSNMPVarList last = Keys({{SYN_INETADDRESS}});
        SetRowInstance(last, key);
        EXPECT_EQ(Values(last), std::vector<std::string>{c.text}) << c.shape;
        EXPECT_EQ(BuildInstance(last), key) << c.shape;
        MxSNMPVarList before = Keys({{SYN_INTEGER}, {SYN_INETADDRESS}});
        SetRowInstance(before, "6." + key);
        EXPECT_EQ(Values(before), (std::vector<std::string>{"6", c.text})) << c.shape;
        EXPECT_EQ(BuildInstance(before), "6." + key) << c.shape;
        MxSNMPVarList after = Keys({{SYN_INETADDRESS}, {SYN_INTEGER}});
        SetRowInstance(after, key + ".9");
        EXPECT_EQ(Values(after), (std::vector<std::string>{c.text, "9"})) << c.shape;
        EXPECT_EQ(BuildInstance(after), key + ".9") << c.shape;
        if (count == 0)
            continue;
        MxSNMPVarList implied = Keys({{SYN_INETADDRESS, ACC_NOTACCESS | ACC_IMPLIED}});
        SetRowInstance(implied, c.octets);
        EXPECT_EQ(Values(implied), std::vector<std::string>{c.text}) << c.shape;
        EXPECT_EQ(BuildInstance(implied), c.octets) << c.shape;
    }
}

// A typed InetAddress key codes as the octets it names or not at all: no
// digit pair cut off or left over, no length that says more than it
// carries, no zone read into a number.
TEST(IndexCoding, TypedInetAddressKeysCodeExactlyOrNotAtAll) {
    struct Case {
        std::string typed;
        const char* instance; // nullptr: cannot be coded
    } cases[] = {
        {"10.0.0.1", "4.10.0.0.1"},
        {"010.000.090.002", "4.10.0.90.2"},
        {Hex32, "16.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1"},
        {"fe800000000000000000000000000001", "16.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1"},
        {Hex32.substr(0, 30), "15.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0"},
        {Hex32 + "07", "17.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1.7"},
        {"0A14", "2.10.20"},
        {"", "0"},
        {Hex32.substr(0, 31), nullptr},
        {Hex32 + "0", nullptr},
        {Hex32 + "%1234", nullptr},
        {"FE80::1", nullptr},
        {"10.0.0", nullptr},
        {"10.0.0.256", nullptr},
        {"sw1.example", nullptr},
    };
    for (const Case& c : cases) {
        MxSNMPVarList list = Keys({{SYN_INETADDRESS}});
        *list.GetVar(0)->Value = c.typed;
        if (c.instance)
            EXPECT_EQ(BuildInstance(list), c.instance) << c.typed;
        else
            EXPECT_EQ(CodeOf([&] { BuildInstance(list); }), -511) << c.typed;
    }
}

TEST(IndexCoding, DecodeIndexLeavesTheRestOfTheInstance) {
    MxSNMPVarList two = Keys({{SYN_INTEGER}, {SYN_INTEGER}});
    EXPECT_EQ(DecodeIndex(two, 0, "5.6.7"), "6.7");
    EXPECT_EQ(*two.GetVar(0)->Value, "5");
}

TEST(IndexCoding, IndexColumnsThatAreNotReadGetTheRowOid) {
    MxSNMPVarList list = Keys({{SYN_INTEGER}, {SYN_INTEGER, ACC_READONLY}});
    SetRowInstance(list, "4.5");
    EXPECT_EQ(*list.GetVar(0)->LastOid, "1.3.6.1.4.1.9.1.4.5");
    EXPECT_EQ(*list.GetVar(1)->LastOid, "");
}

TEST(IndexCoding, TruncatedInstancesAreKeyCountErrors) {
    struct Case {
        std::vector<Key> keys;
        std::string instance;
    } cases[] = {
        {{{SYN_INTEGER}, {SYN_INTEGER}}, "5"},
        {{{SYN_IPADDRESS}}, "10.0.0"},
        {{{SYN_MACADDRESS}}, "1.2.3"},
        {{{SYN_IPV6ADDRESS}}, "1.2.3"},
        {{{SYN_DATETIME}}, "7.219.5"},
        {{{SYN_COUNTER64}}, "1"},
        {{{SYN_DOUBLE}}, "1"},
        {{{SYN_OCTETSTR}, {SYN_INTEGER}}, "9.65"},
        {{{SYN_DISPLAYSTR}}, "4294967295.1"},
        {{{SYN_DISPLAYSTR}, {SYN_INTEGER}}, "5.97"},
        {{{SYN_OBJECTID}, {SYN_INTEGER}}, "4.1.3"},
        {{{SYN_INETADDRESS}}, "4.1"},
        {{{SYN_INETADDRESS}, {SYN_INTEGER}}, "1.2"},
        {{{SYN_INTEGER}}, "1..2"},
        {{{SYN_INTEGER}}, "99999999999"},
    };
    for (const Case& c : cases) {
        std::vector<Key> keys = c.keys;
        MxSNMPVarList list = keys.size() == 1 ? Keys({keys[0]}) : Keys({keys[0], keys[1]});
        EXPECT_EQ(CodeOf([&] { SetRowInstance(list, c.instance); }), -514) << c.instance;
    }
}

TEST(IndexCoding, ValuesThatCannotBeCodedAreErrors) {
    struct Case {
        int32_t syntax;
        const char* value;
    } cases[] = {{SYN_INTEGER, "-2147483649"},
                 {SYN_GUAGE, "-1"},
                 {SYN_GUAGE, "4294967296"},
                 {SYN_MACADDRESS, "0011"},
                 {SYN_IPV6ADDRESS, "FE80"},
                 {SYN_IPADDRESS, "10.0.0"},
                 {SYN_INETADDRESS, "abc"},
                 {SYN_OBJECTID, "1..3"},
                 {SYN_BCDATETIME, "never"},
                 {SYN_UINT16, "1"},
                 {SYN_INETADDRESS, (const char*)nullptr}};
    for (const Case& c : cases) {
        MxSNMPVarList list = Keys({{c.syntax}});
        std::string zoned = Hex32 + "%ab12";
        *list.GetVar(0)->Value = c.value ? c.value : zoned.c_str();
        EXPECT_EQ(CodeOf([&] { BuildInstance(list); }), -511) << c.syntax;
    }
    MxSNMPVarList list = Keys({{SYN_UINT8}});
    EXPECT_EQ(CodeOf([&] { SetRowInstance(list, "1"); }), -511);
}

// A key is coded as the octets its text names, or not at all: no character
// read as 0, no half octet of an address, no octet cut off.
TEST(IndexCoding, HexKeysNameTheirOctetsExactly) {
    struct Case {
        int32_t syntax;
        std::string value;
        const char* instance; // nullptr: cannot be coded
    } cases[] = {
        {SYN_IPV6ADDRESS, Hex32, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1"},
        {SYN_IPV6ADDRESS, Hex32.substr(1), nullptr},
        {SYN_IPV6ADDRESS, Hex32 + "00", nullptr},
        {SYN_IPV6ADDRESS, "FE80:0000:0000:0000:0000:0000:0000:0001", nullptr},
        {SYN_OCTETSTR, "0A0B", "2.10.11"},
        {SYN_OCTETSTR, "A0B", "2.10.11"},
        {SYN_OCTETSTR, "0A0G", nullptr},
        {SYN_INETADDRESS, Hex32.substr(0, 31) + "G", nullptr},
    };
    for (const Case& c : cases) {
        MxSNMPVarList list = Keys({{c.syntax}});
        *list.GetVar(0)->Value = c.value;
        if (c.instance)
            EXPECT_EQ(BuildInstance(list), c.instance) << c.value;
        else
            EXPECT_EQ(CodeOf([&] { BuildInstance(list); }), -511) << c.value;
    }
}

TEST(IndexCoding, EmptyIntegerKeyEncodesAsZero) {
    MxSNMPVarList list = Keys({{SYN_INTEGER}, {SYN_DISPLAYSTR}});
    *list.GetVar(1)->Value = "";
    EXPECT_EQ(BuildInstance(list), "0.0");
}

TEST(IndexCoding, MacKeysAsTheValueTextsTakeThem) {
    struct Case {
        const char* value;
        const char* instance; // nullptr: cannot be coded
    } cases[] = {
        {"001B7A430120", "0.27.122.67.1.32"},
        {"00-1B-7A-43-01-20", "0.27.122.67.1.32"},
        {"00.1b.7a.43.01.20", "0.27.122.67.1.32"},
        {"0-1B-7A-43-1-10", nullptr},
        {"00-1B-7A-43-01", nullptr},
        {"00:1B:7A:43:01:20", nullptr},
        {"00-1B.7A-43-01-20", nullptr},
        {"001B7A430120FF", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        MxSNMPVarList list = Keys({{SYN_MACADDRESS}});
        *list.GetVar(0)->Value = c.value;
        if (c.instance)
            EXPECT_EQ(BuildInstance(list), c.instance) << c.value;
        else
            EXPECT_EQ(CodeOf([&] { BuildInstance(list); }), -511) << c.value;
    }
}

} // namespace

} // namespace index_coding_test
