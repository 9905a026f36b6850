// The table engine on its fixture: status columns of every kind, indexes
// the agent chooses, action objects and rules between objects.

#include <gtest/gtest.h>

#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "support/TestProcess.h"

namespace table_engine_test {

using namespace kswsim;

namespace {

const std::string kBase = "1.3.6.1.4.1.64223.99.";

Oid O(const std::string& tail) { return *parseOid(kBase + tail); }
Binding B(const std::string& tail, int32_t value) { return {O(tail), SimValue::integer(value)}; }
SimValue I(int32_t value) { return SimValue::integer(value); }
const SimValue kMissing = SimValue::exception(SmiType::NoSuchInstance);

MibStore loadFixture() {
    MibData data;
    loadDataFile(testsupport::sourceDir() + "/tests/simulator/data/tables.data", data);
    return MibStore(data);
}

// One set of a status column and what the column reads afterwards.
struct StatusStep {
    std::string cell;
    int32_t value;
    ErrorStatus status;
    SimValue after;
};

} // namespace

TEST(TableEngine, StatusColumnsCreateChangeAndRemoveRows) {
    const std::string vlanMac = "10.1.4.2.0.27.122.1.2.9", multicast = "11.1.5.3.1.0.94.0.0.2.0",
                      trapHost = "12.1.3.10.0.0.20", group = "13.1.4.6.114.97.100.105.117.115.10.0.0.6.2";
    const StatusStep steps[] = {
        {vlanMac, 3, ErrorStatus::noError, I(3)}, // valid adds
        {vlanMac, 3, ErrorStatus::noError, I(3)}, // and keeps
        {vlanMac, 1, ErrorStatus::wrongValue, I(3)},
        {vlanMac, 2, ErrorStatus::noError, kMissing}, // invalid removes
        {vlanMac, 2, ErrorStatus::noError, kMissing},
        {multicast, 1, ErrorStatus::wrongValue, kMissing}, // other cannot be written
        {multicast, 4, ErrorStatus::noError, I(4)},        // deleteOnReset adds
        {multicast, 3, ErrorStatus::noError, I(3)},        // permanent changes
        {multicast, 2, ErrorStatus::noError, kMissing},
        {trapHost, 2, ErrorStatus::inconsistentValue, kMissing}, // disabled needs a row
        {trapHost, 1, ErrorStatus::noError, I(1)},               // enabled adds
        {trapHost, 2, ErrorStatus::noError, I(2)},               // disabled takes it out of service
        {trapHost, 1, ErrorStatus::noError, I(1)},
        {group, 1, ErrorStatus::noError, I(1)},             // add
        {group, 2, ErrorStatus::noError, kMissing},         // delete
        {"15.1.3.3", 4, ErrorStatus::wrongValue, kMissing}, // destroy-only table
        {"15.1.3.2", 1, ErrorStatus::wrongValue, I(1)},
        {"15.1.3.2", 6, ErrorStatus::noError, kMissing},
    };
    MibStore store = loadFixture();
    for (const auto& step : steps) {
        EXPECT_EQ(store.set({B(step.cell, step.value)}).status, step.status) << step.cell << " = " << step.value;
        EXPECT_EQ(store.get(O(step.cell)), step.after) << step.cell << " = " << step.value;
    }
    EXPECT_EQ(store.get(O("12.1.2.10.0.0.20")), SimValue::string("public")) << "a new row takes the defaults";
    EXPECT_EQ(store.get(O("10.1.3.1.0.27.122.1.2.3")), SimValue::string("\x01")) << "other rows stay";
    EXPECT_EQ(store.get(O("15.1.2.1")), SimValue::string("console"));
}

TEST(TableEngine, CellsOfANewRowGoWithItsStatus) {
    MibStore store = loadFixture();
    const std::string row = "1.0.27.122.1.2.10";
    EXPECT_EQ(store.set({{O("10.1.3." + row), SimValue::string("\x02")}}).status, ErrorStatus::noCreation);
    ASSERT_EQ(store.set({{O("10.1.3." + row), SimValue::string("\x02")}, B("10.1.4." + row, 3)}).status,
              ErrorStatus::noError);
    EXPECT_EQ(store.get(O("10.1.3." + row)), SimValue::string("\x02"));
}

TEST(TableEngine, IndexZeroCreatesTheLowestFreeIndex) {
    MibStore store = loadFixture();
    // Profile 1 has access IDs 1, 2 and 4: the next rule of profile 1 is 3, then 5.
    ASSERT_EQ(store.set({B("16.1.4.1.0", CreateAndGo), B("16.1.3.1.0", 2)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("16.1.4.1.3")), I(Active));
    EXPECT_EQ(store.get(O("16.1.3.1.3")), I(2));
    EXPECT_EQ(store.get(O("16.1.4.1.0")), kMissing);
    ASSERT_EQ(store.set({B("16.1.4.1.0", CreateAndGo)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("16.1.3.1.5")), I(1)) << "the default fills the chosen row";
    ASSERT_EQ(store.set({B("16.1.4.2.0", CreateAndGo)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("16.1.4.2.2")), I(Active)) << "profiles count their own access IDs";
    // A row given its index keeps it; a second creation of it is refused.
    ASSERT_EQ(store.set({B("16.1.4.3.200", CreateAndGo)}).status, ErrorStatus::noError);
    SetOutcome twice = store.set({B("16.1.3.3.200", 2), B("16.1.4.3.200", CreateAndGo)});
    EXPECT_EQ(twice.status, ErrorStatus::inconsistentValue);
    EXPECT_EQ(twice.index, 2);
    EXPECT_EQ(store.get(O("16.1.3.3.200")), I(1)) << "the refused set changed nothing";

    // Rules 1 and 3 exist among 1-3: 2 is chosen, then there is no room.
    ASSERT_EQ(store.set({B("17.1.3.0", CreateAndGo)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("17.1.3.2")), I(Active));
    EXPECT_EQ(store.set({B("17.1.3.0", CreateAndGo)}).status, ErrorStatus::resourceUnavailable);
}

TEST(TableEngine, ActionObjectsEmptyTablesZeroCountersAndReportProgress) {
    MibStore store = loadFixture();
    ASSERT_EQ(store.set({B("20.1.0", 2)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("20.1.0")), I(1)) << "Delete All reads back none";
    auto next = store.next(O("16"), false);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->oid, O("18.1.9.7.254.128.0.0.0.0.0.0.2.27.122.255.254.67.1.0.0.27.122.67.1.0.2.104.105.192.168.1."
                           "1.3.1.3.6.104.111.115.116"))
        << "both rule tables are empty";
    EXPECT_EQ(store.set({B("16.1.4.1.0", CreateAndGo)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("16.1.4.1.1")), I(Active)) << "numbering starts again";
    ASSERT_EQ(store.set({B("20.1.0", 1)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("16.1.4.1.1")), I(Active)) << "none empties nothing";

    EXPECT_EQ(store.get(O("22.1.4.1")), SimValue::unsignedOf(SmiType::Counter64, 8589934597));
    ASSERT_EQ(store.set({B("21.1.0", 2)}).status, ErrorStatus::noError);
    EXPECT_EQ(store.get(O("22.1.3.1")), SimValue::unsignedOf(SmiType::Counter32, 0));
    EXPECT_EQ(store.get(O("22.1.4.1")), SimValue::unsignedOf(SmiType::Counter64, 0));
    EXPECT_EQ(store.get(O("22.1.2.1")), SimValue::string("Port 1/1"));
    EXPECT_EQ(store.get(O("21.1.0")), I(1));

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(store.set({B("23.1.0", 1)}).status, ErrorStatus::noError);
        EXPECT_EQ(store.get(O("23.1.0")), I(2)) << round;
        EXPECT_EQ(store.get(O("23.2.0")), I(3)) << "in-processing, round " << round;
        EXPECT_EQ(store.get(O("23.2.0")), I(1)) << "success, round " << round;
        EXPECT_EQ(store.get(O("23.2.0")), I(1)) << "stays, round " << round;
    }
}

TEST(TableEngine, RulesBetweenObjectsRefuseInconsistentSets) {
    struct Case {
        std::vector<Binding> set;
        ErrorStatus status;
        int index;
    } cases[] = {
        {{B("24.1.0", 29)}, ErrorStatus::noError, 0},           // 58 < 60
        {{B("24.1.0", 30)}, ErrorStatus::inconsistentValue, 1}, // 60 is not below 60
        {{B("24.2.0", 58)}, ErrorStatus::inconsistentValue, 1},
        {{B("24.2.0", 100), B("24.1.0", 50)}, ErrorStatus::inconsistentValue, 1},
        {{B("24.1.0", 40), B("24.2.0", 81)}, ErrorStatus::noError, 0}, // the pair together
        {{B("25.2.0", 81)}, ErrorStatus::inconsistentValue, 1},
        {{B("25.2.0", 80)}, ErrorStatus::noError, 0}, // equal is allowed
        {{B("25.1.0", 79)}, ErrorStatus::inconsistentValue, 1},
        {{B("23.1.0", 2), B("25.1.0", 40), B("25.2.0", 30)}, ErrorStatus::noError, 0},
        {{B("26.1.0", 1099)}, ErrorStatus::inconsistentValue, 1}, // 2 x 1099 - 200 < 2000
        {{B("26.1.0", 1100)}, ErrorStatus::noError, 0},           // 2 x 1100 - 200 = 2000
    };
    MibStore store = loadFixture();
    for (const auto& c : cases) {
        SetOutcome outcome = store.set(c.set);
        EXPECT_EQ(outcome.status, c.status) << oidText(c.set[0].oid) << " = " << c.set[0].value.number;
        EXPECT_EQ(outcome.index, c.index) << oidText(c.set[0].oid) << " = " << c.set[0].value.number;
    }
    EXPECT_EQ(store.get(O("24.1.0")), I(40));
    EXPECT_EQ(store.get(O("25.1.0")), I(40));
    EXPECT_EQ(store.get(O("25.2.0")), I(30));
}

TEST(TableEngine, ARefusedSetTakesBackItsEffects) {
    MibStore store = loadFixture();
    auto walk = [&] {
        std::vector<Binding> all;
        for (auto found = store.next(O("0"), false); found; found = store.next(found->oid, false))
            all.push_back(*found);
        return all;
    };
    const std::vector<Binding> before = walk();
    const std::vector<Binding> refused[] = {
        {B("20.1.0", 2), B("16.1.4.1.0", CreateAndGo), B("24.1.0", 30)}, // Delete All, a new rule, a broken rule
        {B("21.1.0", 2), B("10.1.4.1.0.27.122.1.2.3", 2), B("25.2.0", 81)},
        {B("12.1.3.10.0.0.21", 1), B("23.1.0", 1), B("25.1.0", 10)},
    };
    for (const auto& set : refused) {
        EXPECT_EQ(store.set(set).status, ErrorStatus::inconsistentValue) << oidText(set[0].oid);
        EXPECT_EQ(walk(), before) << oidText(set[0].oid);
    }
    EXPECT_EQ(store.get(O("23.2.0")), I(2)) << "no progress from a refused send";
}

} // namespace table_engine_test
