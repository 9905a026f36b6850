#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "support/TestProcess.h"

namespace shipped_data_test {

using namespace kswsim;

namespace {

const std::string kUnitEntry = "1.3.6.1.4.1.64223.12.11.1.9.4.1";
const std::string kLedStatus = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2";

MibStore loadShipped(const std::string& name) {
    MibData data;
    loadDataFile(testsupport::sourceDir() + "/simulator/data/" + name, data);
    return MibStore(data);
}

SimValue cell(MibStore& store, const std::string& column, int unit) {
    return store.get(*parseOid(kUnitEntry + "." + column + "." + std::to_string(unit)));
}

size_t portsOf(const std::string& model) { return model.find("-52") != std::string::npos ? 52 : 28; }

} // namespace

TEST(ShippedData, SingleSwitchIsOneUnstacked28DUMaster) {
    MibStore store = loadShipped("ksw7430-28du.data");
    EXPECT_EQ(store.get(*parseOid("1.3.6.1.4.1.64223.12.11.1.9.6.0")), SimValue::integer(2));
    EXPECT_EQ(cell(store, "9", 1), SimValue::string("KSW-7430-28DU"));
    EXPECT_EQ(cell(store, "7", 1), SimValue::integer(4));
    // The other eleven slots are reported as empty.
    for (int unit = 2; unit <= 12; ++unit) {
        EXPECT_EQ(cell(store, "9", unit), SimValue::string("NOT_EXIST")) << unit;
        EXPECT_EQ(cell(store, "15", unit), SimValue::integer(2)) << unit;
    }
    EXPECT_EQ(cell(store, "9", 13).type, SmiType::NoSuchInstance);
    // 802.1X authentication control: disabled.
    EXPECT_EQ(store.get(*parseOid("1.0.8802.1.1.1.1.1.1.0")), SimValue::integer(2));
    EXPECT_EQ(store.get(*parseOid("1.3.6.1.2.1.2.1.0")), SimValue::integer(28));
    EXPECT_EQ(store.get(*parseOid("1.3.6.1.2.1.1.2.0")).oid, *parseOid("1.3.6.1.4.1.64223.10.118.3"));
}

TEST(ShippedData, StackShowsEveryModelWithItsLedOctets) {
    MibStore store = loadShipped("ksw7430-stack.data");
    EXPECT_EQ(store.get(*parseOid("1.3.6.1.4.1.64223.12.11.1.9.6.0")), SimValue::integer(1));
    std::set<std::string> models;
    int masters = 0;
    for (int unit = 1; unit <= 12; ++unit) {
        std::string model = cell(store, "9", unit).octets;
        if (model == "NOT_EXIST") {
            EXPECT_EQ(cell(store, "15", unit), SimValue::integer(2)) << unit;
            continue;
        }
        models.insert(model);
        masters += cell(store, "7", unit).number == 4;
        SimValue led = store.get(*parseOid(kLedStatus + "." + std::to_string(unit)));
        EXPECT_EQ(led.octets.size(), 32 + portsOf(model)) << model;
        EXPECT_EQ(cell(store, "5", unit), led) << "the unit table repeats the LED status";
        EXPECT_EQ(static_cast<size_t>(cell(store, "4", unit).number), portsOf(model));
        EXPECT_EQ(led.octets[7], 3) << "both stacking links up";
    }
    EXPECT_EQ(models, (std::set<std::string>{"KSW-7430-28DE", "KSW-7430-28RU", "KSW-7430-28DU", "KSW-7430-52Z",
                                             "KSW-7430-52R", "KSW-7430-28DE-DC", "KSW-7430-28RU-DC"}));
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(store.get(*parseOid("1.3.6.1.2.1.2.2.1.2.129")), SimValue::string("Port 3/1"));
}

// Every unit of a stack that has a PoE row has the whole row: its power
// limit and disconnect method beside its LED mode, so that no cell of the
// PoE stacking control table reads as not delivered.
TEST(ShippedData, StackedPoeUnitsHaveWholeStackingControlRows) {
    const std::string poeEntry = "1.3.6.1.4.1.64223.12.24.1.11.1";
    for (const std::string name : {"ksw7430-stack.data", "ksw7430-stack12.data"}) {
        MibStore store = loadShipped(name);
        for (int unit = 1; unit <= 12; ++unit) {
            const std::string instance = "." + std::to_string(unit);
            if (store.get(*parseOid(poeEntry + ".5" + instance)).type == SmiType::NoSuchInstance)
                continue;
            for (const std::string column : {".2", ".3"})
                EXPECT_EQ(store.get(*parseOid(poeEntry + column + instance)).type, SmiType::Integer)
                    << name << " unit " << unit << " column " << column;
        }
    }
}

TEST(ShippedData, LiveFilesChangeTheMasterPortLedsOnly) {
    for (const std::string name : {"ksw7430-28du-live.data", "ksw7430-stack-live.data"}) {
        MibData data;
        loadDataFile(testsupport::sourceDir() + "/simulator/data/" + name, data);
        ASSERT_EQ(data.cycles.size(), 1u) << name;
        const CycleDecl& cycle = data.cycles.front();
        EXPECT_EQ(cycle.oid, *parseOid(kLedStatus + ".1")) << name;
        std::set<std::string> values;
        for (const SimValue& value : cycle.values) {
            ASSERT_EQ(value.octets.size(), 32 + portsOf("KSW-7430-28DU")) << name;
            EXPECT_EQ(value.octets.substr(0, 32), cycle.values.front().octets.substr(0, 32))
                << name << ": only port octets change";
            values.insert(value.octets);
        }
        EXPECT_EQ(values.size(), cycle.values.size()) << name;
        MibStore store(data);
        EXPECT_EQ(cell(store, "9", 1), SimValue::string("KSW-7430-28DU")) << name;
    }
}

TEST(ShippedData, SingleSwitchIncludesEveryPageGroupOnce) {
    const std::string dir = testsupport::sourceDir() + "/simulator/data/";
    std::istringstream text(testsupport::readFile(dir + "ksw7430-28du.data"));
    std::multiset<std::string> included;
    for (std::string line; std::getline(text, line);)
        if (line.starts_with("include groups/"))
            included.insert(line.substr(8));
    std::multiset<std::string> groups;
    for (const auto& file : std::filesystem::directory_iterator(dir + "groups"))
        groups.insert("groups/" + file.path().filename().string());
    EXPECT_EQ(included, groups);
    EXPECT_EQ(groups.size(), 14u);
}

// Deleting every profile of the ingress, CPU or egress ACL takes their rules
// and counters with them; the egress or ingress side keeps its own.
TEST(ShippedData, AclDeleteAllTakesTheRulesAndCountersOfTheProfiles) {
    struct Case {
        const char* action;
        std::vector<std::string> emptied;
        std::vector<std::string> kept;
    };
    const std::string ingress = "1.3.6.1.4.1.64223.12.9.";
    const std::string egress = "1.3.6.1.4.1.64223.12.89.";
    const Case cases[] = {
        {"1.3.6.1.4.1.64223.12.9.2.5.0",
         {"2.1.1", "2.2.1", "2.4.1", "2.8.1", "3.1.1", "3.2.1", "3.4.1", "3.7.1", "3.8.1"},
         {"3.1.1", "3.2.1", "3.3.1", "3.4.1"}},
        {"1.3.6.1.4.1.64223.12.9.4.5.0",
         {"4.1.1", "4.2.1", "4.3.1", "4.4.1", "5.1.1", "5.2.1", "5.3.1", "5.4.1"},
         {"3.1.1", "3.2.1", "3.3.1", "3.4.1"}},
        {"1.3.6.1.4.1.64223.12.89.2.4.0",
         {"2.1.1", "2.2.1", "2.3.1", "3.1.1", "3.2.1", "3.3.1", "3.4.1"},
         {"2.1.1", "3.1.1", "3.4.1", "3.7.1", "3.8.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        MibStore store = loadShipped("ksw7430-28du.data");
        const bool isIngress = std::string(c.action).starts_with(ingress);
        const std::string& own = isIngress ? ingress : egress;
        const std::string& other = isIngress ? egress : ingress;
        const auto hasRows = [&store](const std::string& entry) {
            const Oid prefix = *parseOid(entry);
            const auto found = store.next(prefix, false);
            return found && found->oid.size() > prefix.size() &&
                   std::equal(prefix.begin(), prefix.end(), found->oid.begin());
        };
        for (const std::string& table : c.emptied)
            ASSERT_TRUE(hasRows(own + table)) << table;
        ASSERT_EQ(store.set({Binding{*parseOid(c.action), SimValue::integer(2)}}).status, ErrorStatus::noError);
        for (const std::string& table : c.emptied)
            EXPECT_FALSE(hasRows(own + table)) << table;
        for (const std::string& table : c.kept)
            EXPECT_TRUE(hasRows(other + table)) << table;
        EXPECT_EQ(store.get(*parseOid(c.action)), SimValue::integer(1));
    }
}

} // namespace shipped_data_test
