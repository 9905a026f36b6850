// Edge cases of the shared conventions and of the lists reached by column OID.
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace enum_lookup_test {

using namespace catalogue;

namespace {

enum class Direction { ValueToText, TextToValue };

struct LookupCase {
    const char* what;
    const MxOptionList* list;
    Direction direction;
    const char* input;
    const char* expected;
};

const MxOptionList* Column(const char* oid) {
    const MxOptionList* list = OptionListOf(oid);
    EXPECT_NE(list, nullptr) << oid;
    return list;
}

TEST(EnumLookup, TableOfCases) {
    const ConventionLists& c = Enums().Conventions;
    const MxOptionList* privacy = Column("1.3.6.1.6.3.15.1.2.2.1.8");
    const MxOptionList* authentication = Column("1.3.6.1.6.3.15.1.2.2.1.5");
    const MxOptionList* aclProtocol = Column("1.3.6.1.4.1.64223.12.9.2.2.1.17");
    const MxOptionList* capitalRowStatus = Column("1.3.6.1.2.1.17.7.1.4.3.1.5");
    const LookupCase cases[] = {
        {"RowStatus value 4", &c.RowStatus, Direction::ValueToText, "4", "createAndGo"},
        {"RowStatus text destroy", &c.RowStatus, Direction::TextToValue, "destroy", "6"},
        {"RowStatusShort lacks 2", &c.RowStatusShort, Direction::ValueToText, "2", "2"},
        {"TruthValue unexpected 3", &c.TruthValue, Direction::ValueToText, "3", "3"},
        {"EnabledDisabled ignores case", &c.EnabledDisabled, Direction::TextToValue, "ENABLED", "1"},
        {"DisabledEnabled starts at 2", &c.DisabledEnabled, Direction::ValueToText, "3", "enabled"},
        {"InetAddressType dns", &c.InetAddressType, Direction::TextToValue, "dns", "16"},
        {"not a number", &c.EnabledDisabled, Direction::ValueToText, "abc", "abc"},
        {"privacy OID to text", privacy, Direction::ValueToText, "1.3.6.1.6.3.10.1.2.2", "DES"},
        {"privacy text ignores case", privacy, Direction::TextToValue, "des", "1.3.6.1.6.3.10.1.2.2"},
        {"authentication SHA", authentication, Direction::ValueToText, "1.3.6.1.6.3.10.1.1.3", "SHA"},
        {"OID list keeps unknown OID", authentication, Direction::ValueToText, "1.3.6.1.6.3.10.1.1.9",
         "1.3.6.1.6.3.10.1.1.9"},
        {"ACL protocol -1", aclProtocol, Direction::ValueToText, "-1", "-"},
        {"ACL protocol 17 as number", aclProtocol, Direction::ValueToText, "17", "17"},
        {"capitalised list keeps its case", capitalRowStatus, Direction::ValueToText, "4", "CreateAndGo"},
        {"capitalised list found in lower case", capitalRowStatus, Direction::TextToValue, "createAndGo", "4"},
        {"text with a comma", Column("1.3.6.1.2.1.17.6.1.1.4.1.1"), Direction::TextToValue,
         "ConfigurableAcceptableFrameTypes,IngressFiltering", "60"},
        {"misspelling kept", Column("1.3.6.1.4.1.64223.12.78.3.1.1.3"), Direction::ValueToText, "1", "fowarding"},
        {"column outside its list's subtree", Column("1.3.6.1.2.1.31.1.1.1.16"), Direction::ValueToText, "2", "false"},
        {"column named twice in one list", Column("1.3.6.1.4.1.64223.11.118.3.3.2.5.1.6"), Direction::TextToValue,
         "inActive", "5"},
        {"blank-padded display name", Column("1.3.6.1.2.1.17.2.15.1.3"), Direction::ValueToText, "6", "broken"},
    };
    for (const LookupCase& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_NE(test.list, nullptr);
        const std::string result = test.direction == Direction::ValueToText ? test.list->ValueToText(test.input)
                                                                            : test.list->TextToValue(test.input);
        EXPECT_EQ(result, test.expected);
    }
}

TEST(EnumLookup, ListsThatDifferOnlyInCaseStaySeparate) {
    const MxOptionList* upper = OptionListOf("1.3.6.1.2.1.80.1.3.1.2"); // 1 "IPv4", 2 "IPv6", 16 "dns"
    const MxOptionList* lower = OptionListOf("1.3.6.1.2.1.81.1.2.1.3"); // 1 "ipv4", 2 "ipv6", 16 "dns"
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(upper, lower);
    EXPECT_EQ(upper->ValueToText("1"), "IPv4");
    EXPECT_EQ(lower->ValueToText("1"), "ipv4");
}

TEST(EnumLookup, ColumnsWithoutAListHereGiveNull) {
    EXPECT_EQ(OptionListOf("1.3.6.1.2.1.2.2.1.7"), nullptr);
    EXPECT_EQ(OptionListOf(""), nullptr);
    EXPECT_EQ(OptionListOf("1.3.6.1.6.3.15.1.2.2.1"), nullptr);
}

TEST(EnumLookup, ConventionsKeepTheirOrder) {
    const MxOptionList& storage = Enums().Conventions.StorageType;
    ASSERT_EQ(storage.GetCount(), 5);
    EXPECT_EQ(storage.GetItem(0).Text, "other");
    EXPECT_EQ(storage.GetItem(4).Text, "readOnly");
    const MxOptionList& inet = Enums().Conventions.InetAddressType;
    ASSERT_EQ(inet.GetCount(), 6);
    EXPECT_EQ(inet.GetItem(5).Value, 16);
}

} // namespace

} // namespace enum_lookup_test
