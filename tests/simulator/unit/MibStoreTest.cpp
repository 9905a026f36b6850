#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "simulator/DataFile.h"
#include "simulator/MibStore.h"

namespace mib_store_test {

using namespace kswsim;

namespace {

// A scalar group and a table with a row-status column: column 2 is
// required, column 3 has a default, column 4 is read-only.
const char* kData = R"(
1.3.6.1.2.1.1.1.0 OctetString "descr"
1.3.6.1.2.1.1.5.0 OctetString "name" rw
1.3.6.1.2.1.1.7.0 Integer 72 rw
1.3.6.1.2.1.1.8.0 Counter64 5
table 1.3.6.1.4.1.9.1.1 integer
column 1.3.6.1.4.1.9.1.1.2 OctetString rw
column 1.3.6.1.4.1.9.1.1.3 Integer rw 1
column 1.3.6.1.4.1.9.1.1.4 Counter32 ro 0
rowstatus 1.3.6.1.4.1.9.1.1.5 require=2
1.3.6.1.4.1.9.1.1.2.1 OctetString "one"
1.3.6.1.4.1.9.1.1.3.1 Integer 1
1.3.6.1.4.1.9.1.1.4.1 Counter32 10
1.3.6.1.4.1.9.1.1.5.1 Integer 1
)";

Oid O(const char* text) { return *parseOid(text); }
Binding B(const char* oid, SimValue value) { return {O(oid), std::move(value)}; }
SimValue I(int32_t v) { return SimValue::integer(v); }
SimValue S(std::string s) { return SimValue::string(std::move(s)); }

class MibStoreTest : public ::testing::Test {
protected:
    MibStoreTest() : store(load()) {}
    static MibData load() {
        MibData data;
        parseDataText(kData, "store.data", data);
        return data;
    }
    std::vector<std::string> walk() {
        std::vector<std::string> oids;
        Oid at{1};
        while (auto found = store.next(at, false)) {
            oids.push_back(oidText(found->oid));
            at = found->oid;
        }
        return oids;
    }
    MibStore store;
};

} // namespace

TEST_F(MibStoreTest, GetDistinguishesMissingObjectsFromMissingInstances) {
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.0")), S("name"));
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.1")).type, SmiType::NoSuchInstance);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.2.7")).type, SmiType::NoSuchInstance);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.8.1")).type, SmiType::NoSuchObject);
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.99.0")).type, SmiType::NoSuchObject);
}

TEST_F(MibStoreTest, NextWalksInOidOrderAndCanSkipCounter64) {
    EXPECT_EQ(walk(), (std::vector<std::string>{"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.1.7.0",
                                                "1.3.6.1.2.1.1.8.0", "1.3.6.1.4.1.9.1.1.2.1", "1.3.6.1.4.1.9.1.1.3.1",
                                                "1.3.6.1.4.1.9.1.1.4.1", "1.3.6.1.4.1.9.1.1.5.1"}));
    EXPECT_EQ(oidText(store.next(O("1.3.6.1.2.1.1.7.0"), true)->oid), "1.3.6.1.4.1.9.1.1.2.1");
    EXPECT_FALSE(store.next(O("1.3.6.1.4.1.9.1.1.5.1"), false));
}

TEST_F(MibStoreTest, SetRefusalsNameTheFirstRefusedBinding) {
    struct Case {
        const char* what;
        std::vector<Binding> bindings;
        ErrorStatus status;
        int index;
        bool existingReadOnly;
    } cases[] = {
        {"read-only scalar",
         {B("1.3.6.1.2.1.1.5.0", S("x")), B("1.3.6.1.2.1.1.1.0", S("x"))},
         ErrorStatus::notWritable,
         2,
         true},
        {"unknown object", {B("1.3.6.1.2.1.1.99.0", I(1))}, ErrorStatus::notWritable, 1, false},
        {"wrong type", {B("1.3.6.1.2.1.1.7.0", S("x"))}, ErrorStatus::wrongType, 1, false},
        {"read-only column",
         {B("1.3.6.1.4.1.9.1.1.4.1", SimValue::unsignedOf(SmiType::Counter32, 1))},
         ErrorStatus::notWritable,
         1,
         true},
        {"cell of a missing row", {B("1.3.6.1.4.1.9.1.1.2.2", S("x"))}, ErrorStatus::noCreation, 1, false},
        {"bad instance", {B("1.3.6.1.4.1.9.1.1.2.2.2", S("x"))}, ErrorStatus::noCreation, 1, false},
        {"notReady written", {B("1.3.6.1.4.1.9.1.1.5.1", I(NotReady))}, ErrorStatus::wrongValue, 1, false},
        {"status out of range", {B("1.3.6.1.4.1.9.1.1.5.1", I(7))}, ErrorStatus::wrongValue, 1, false},
        {"create an existing row",
         {B("1.3.6.1.4.1.9.1.1.5.1", I(CreateAndGo))},
         ErrorStatus::inconsistentValue,
         1,
         false},
        {"activate a missing row", {B("1.3.6.1.4.1.9.1.1.5.3", I(Active))}, ErrorStatus::inconsistentValue, 1, false},
        {"createAndGo without a required column",
         {B("1.3.6.1.4.1.9.1.1.5.3", I(CreateAndGo))},
         ErrorStatus::inconsistentValue,
         1,
         false},
    };
    for (const auto& c : cases) {
        SetOutcome outcome = store.set(c.bindings);
        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_EQ(outcome.index, c.index) << c.what;
        EXPECT_EQ(outcome.existingReadOnly, c.existingReadOnly) << c.what;
    }
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.0")), S("name")) << "a refused set changes nothing";
}

// Sets meet what the MIB allows beyond the type, as a real agent checks
// it: the size of an octet string, the values of a number.
TEST(MibStoreSyntax, SetsOutsideTheObjectsSyntaxAreRefused) {
    MibData data;
    parseDataText(R"(
1.3.6.1.2.1.1.5.0 OctetString "name" rw
1.3.6.1.2.1.1.6.0 IpAddress 10.0.0.1 rw
1.3.6.1.2.1.1.7.0 Integer 1 rw
1.3.6.1.2.1.1.9.0 Gauge32 1 rw
table 1.3.6.1.4.1.9.1.1 integer
column 1.3.6.1.4.1.9.1.1.2 OctetString rw
column 1.3.6.1.4.1.9.1.1.3 Integer rw
1.3.6.1.4.1.9.1.1.2.1 OctetString 0x001B7A430100
1.3.6.1.4.1.9.1.1.3.1 Integer 10
syntax 1.3.6.1.2.1.1.5.0 size=0-4
syntax 1.3.6.1.2.1.1.7.0 values=1,2,5
syntax 1.3.6.1.2.1.1.9.0 values=1-4094
syntax 1.3.6.1.4.1.9.1.1.2 size=6
syntax 1.3.6.1.4.1.9.1.1.3 values=1-4094
)",
                  "syntax.data", data);
    MibStore store(data);
    const struct Case {
        const char* what;
        Binding binding;
        ErrorStatus status;
    } cases[] = {
        {"a name within its size", B("1.3.6.1.2.1.1.5.0", S("abcd")), ErrorStatus::noError},
        {"an empty name", B("1.3.6.1.2.1.1.5.0", S("")), ErrorStatus::noError},
        {"a name too long", B("1.3.6.1.2.1.1.5.0", S("abcde")), ErrorStatus::wrongLength},
        {"a named value", B("1.3.6.1.2.1.1.7.0", I(5)), ErrorStatus::noError},
        {"a value the enumeration does not name", B("1.3.6.1.2.1.1.7.0", I(3)), ErrorStatus::wrongValue},
        {"an unsigned number at the top of its range",
         B("1.3.6.1.2.1.1.9.0", SimValue::unsignedOf(SmiType::Gauge32, 4094)), ErrorStatus::noError},
        {"an unsigned number past its range", B("1.3.6.1.2.1.1.9.0", SimValue::unsignedOf(SmiType::Gauge32, 4095)),
         ErrorStatus::wrongValue},
        {"an address of three octets", B("1.3.6.1.2.1.1.6.0", {SmiType::IpAddress, 0, std::string(3, '\0'), {}}),
         ErrorStatus::wrongLength},
        {"a MAC address of six octets", B("1.3.6.1.4.1.9.1.1.2.1", S(std::string(6, '\0'))), ErrorStatus::noError},
        {"a MAC address of five octets", B("1.3.6.1.4.1.9.1.1.2.1", S(std::string(5, '\0'))), ErrorStatus::wrongLength},
        {"a MAC address of seven octets", B("1.3.6.1.4.1.9.1.1.2.1", S(std::string(7, '\0'))),
         ErrorStatus::wrongLength},
        {"a column's number below its range", B("1.3.6.1.4.1.9.1.1.3.1", I(0)), ErrorStatus::wrongValue},
        {"a value of the wrong type", B("1.3.6.1.4.1.9.1.1.3.1", S("1")), ErrorStatus::wrongType},
    };
    for (const Case& c : cases) {
        SimValue before = store.get(c.binding.oid);
        SetOutcome outcome = store.set({B("1.3.6.1.2.1.1.7.0", I(2)), c.binding});
        EXPECT_EQ(outcome.status, c.status) << c.what;
        if (c.status == ErrorStatus::noError)
            continue;
        EXPECT_EQ(outcome.index, 2) << c.what;
        EXPECT_EQ(store.get(c.binding.oid), before) << c.what << ": a refused set changes nothing";
    }
}

TEST_F(MibStoreTest, SetIsAllOrNothing) {
    EXPECT_EQ(store.set({B("1.3.6.1.2.1.1.5.0", S("new")), B("1.3.6.1.2.1.1.7.0", I(3))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.0")), S("new"));
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.7.0")), I(3));
    EXPECT_EQ(store.set({B("1.3.6.1.2.1.1.5.0", S("newer")), B("1.3.6.1.2.1.1.7.0", S("bad"))}).status,
              ErrorStatus::wrongType);
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.0")), S("new"));
}

TEST_F(MibStoreTest, CreateAndGoFillsDefaultsAndDestroyRemovesTheRow) {
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.2", I(CreateAndGo)), B("1.3.6.1.4.1.9.1.1.2.2", S("two"))}).status,
              ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.2.2")), S("two"));
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.3.2")), I(1));
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.4.2")), SimValue::unsignedOf(SmiType::Counter32, 0));
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.5.2")), I(Active));

    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.2", I(Destroy))}).status, ErrorStatus::noError);
    for (const char* cell : {"1.3.6.1.4.1.9.1.1.2.2", "1.3.6.1.4.1.9.1.1.3.2", "1.3.6.1.4.1.9.1.1.5.2"})
        EXPECT_EQ(store.get(O(cell)).type, SmiType::NoSuchInstance) << cell;
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.2", I(Destroy))}).status, ErrorStatus::noError)
        << "destroying a missing row is no error";
}

TEST_F(MibStoreTest, CreateAndWaitWaitsForRequiredColumns) {
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.4", I(CreateAndWait))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.5.4")), I(NotReady));
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.4", I(Active))}).status, ErrorStatus::inconsistentValue);
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.4", I(NotInService))}).status, ErrorStatus::inconsistentValue);
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.2.4", S("four"))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.5.4")), I(NotInService));
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.1.1.5.4", I(Active))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.5.4")), I(Active));
}

TEST(MibStorePolicy, StatusesOutsideTheTablePolicyAreWrongValues) {
    MibData data;
    parseDataText("table 1.3.6.1.4.1.9.2.1 integer\n"
                  "column 1.3.6.1.4.1.9.2.1.2 Integer rw 0\n"
                  "rowstatus 1.3.6.1.4.1.9.2.1.3 allow=createAndGo,destroy\n",
                  "policy.data", data);
    MibStore store(data);
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.2.1.3.1", I(CreateAndWait))}).status, ErrorStatus::wrongValue);
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.2.1.3.1", I(CreateAndGo))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.2.1.3.1", I(NotInService))}).status, ErrorStatus::wrongValue);
}

TEST(MibStoreFreeValues, NewRowsTakeTheLowestValueNoRowHolds) {
    MibData data;
    parseDataText("table 1.3.6.1.4.1.9.3.1 integer\n"
                  "column 1.3.6.1.4.1.9.3.1.2 Integer ro free=101-103\n"
                  "rowstatus 1.3.6.1.4.1.9.3.1.3\n"
                  "1.3.6.1.4.1.9.3.1.2.1 Integer 101\n"
                  "1.3.6.1.4.1.9.3.1.3.1 Integer 1\n"
                  "1.3.6.1.4.1.9.3.1.2.2 Integer 103\n"
                  "1.3.6.1.4.1.9.3.1.3.2 Integer 1\n",
                  "free.data", data);
    MibStore store(data);
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.3.1.3.7", I(CreateAndGo))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.3.1.2.7")), I(102));
    EXPECT_EQ(store.set({B("1.3.6.1.4.1.9.3.1.3.8", I(CreateAndGo))}).status, ErrorStatus::resourceUnavailable)
        << "every value of the range is held";
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.3.1.3.8")).type, SmiType::NoSuchInstance);
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.3.1.3.1", I(Destroy))}).status, ErrorStatus::noError);
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.3.1.3.8", I(CreateAndWait))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.3.1.2.8")), I(101)) << "a value freed by a destroyed row";
}

TEST(MibStoreIndexValues, NewRowsRepeatTheirIndexWhereAColumnShowsIt) {
    MibData data;
    parseDataText("table 1.3.6.1.4.1.9.4.1 integer,ipaddress,string\n"
                  "column 1.3.6.1.4.1.9.4.1.1 Gauge32 ro index=1\n"
                  "column 1.3.6.1.4.1.9.4.1.2 IpAddress ro index=2\n"
                  "column 1.3.6.1.4.1.9.4.1.3 OctetString ro index=3\n"
                  "column 1.3.6.1.4.1.9.4.1.4 OctetString rw index=3\n"
                  "rowstatus 1.3.6.1.4.1.9.4.1.5\n",
                  "index.data", data);
    MibStore store(data);
    const auto cell = [](int column) {
        return "1.3.6.1.4.1.9.4.1." + std::to_string(column) + ".4000000000.10.0.0.2.2.65.66";
    };
    ASSERT_EQ(store.set({B(cell(5).c_str(), I(CreateAndGo)), B(cell(4).c_str(), SimValue::string("typed"))}).status,
              ErrorStatus::noError);
    EXPECT_EQ(store.get(O(cell(1).c_str())), SimValue::unsignedOf(SmiType::Gauge32, 4000000000));
    EXPECT_EQ(store.get(O(cell(2).c_str())), (SimValue{SmiType::IpAddress, 0, std::string("\x0a\0\0\x02", 4), {}}));
    EXPECT_EQ(store.get(O(cell(3).c_str())), SimValue::string("AB"));
    EXPECT_EQ(store.get(O(cell(4).c_str())), SimValue::string("typed")) << "a value the set gave";
}

TEST(MibStoreIndexValues, NewRowsDeriveAnAddressFromTheirNumberAfterAPrefix) {
    MibData data;
    parseDataText("table 1.3.6.1.4.1.9.4.1 integer,integer\n"
                  "column 1.3.6.1.4.1.9.4.1.3 OctetString ro index=2:0x00005E0001\n"
                  "rowstatus 1.3.6.1.4.1.9.4.1.5\n",
                  "prefix.data", data);
    MibStore store(data);
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.4.1.5.4.7", I(CreateAndGo))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.4.1.3.4.7")), SimValue::string(std::string("\0\0\x5e\0\x01\x07", 6)));
    ASSERT_EQ(store.set({B("1.3.6.1.4.1.9.4.1.5.4.256", I(CreateAndGo))}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.4.1.3.4.256")).type, SmiType::NoSuchInstance)
        << "a number past one octet gives no address";
}

TEST_F(MibStoreTest, AdvancingCountersGrowOnEveryRead) {
    store.advanceOnRead(O("1.3.6.1.4.1.9.1.1.4"), 5);
    EXPECT_EQ(store.get(O("1.3.6.1.4.1.9.1.1.4.1")).number, 15);
    EXPECT_EQ(store.next(O("1.3.6.1.4.1.9.1.1.3.1"), false)->value.number, 20);
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.7.0")).number, 72) << "other objects stay";
}

TEST(MibStoreCycle, CyclingObjectsChangeByThemselves) {
    MibData data;
    parseDataText("1.3.6.1.4.1.9.3.0 OctetString 0x00\n"
                  "cycle 2 1.3.6.1.4.1.9.3.0 OctetString 0x01 0x02 0x03\n",
                  "cycle.data", data);
    MibStore store(data);
    std::set<std::string> seen;
    for (int i = 0; i < 200 && seen.size() < 3; ++i) {
        seen.insert(store.get(O("1.3.6.1.4.1.9.3.0")).octets);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"\x01", "\x02", "\x03"}));
}

} // namespace mib_store_test
