// The column tables of the generic pages name each object alike: an object
// that several pages read is read by each with the same syntax and the same
// options, an integer column offers the options that the catalogue lists
// for its object, and every object a page reads is declared in the agent
// data of its own menu's group or in the switch's own data. A column
// pointed at another page's object (a number at a state, a state at a
// number, a state at another group's state) breaks one of them even where
// the agent's value fits the column. A caption names one object of a
// table entry on every page's table and in the catalogue: a column pointed
// at an unread neighbour of its object shows that neighbour's values, the
// agent's own, yet under a caption that another page, or the catalogue,
// gives to another object.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AgentDataFiles.h"
#include "BinderDataCheck.h"
#include "CaptionObjects.h"
#include "PageColumnReadings.h"
#include "app/PageMenuItems.h"

namespace shared_object_columns_test {

namespace {

using apptest::ColumnReading;
using apptest::GenericPageColumns;
using apptest::PageColumn;
using apptest::ReadsUnderItsOwnName;

TEST(SharedObjectColumns, EveryPageReadsAnObjectAlike) {
    int shared = 0;
    for (const auto& [oid, uses] : GenericPageColumns()) {
        const PageColumn* first = nullptr;
        for (const PageColumn& use : uses) {
            if (ReadsUnderItsOwnName(use))
                continue;
            if (!first) {
                first = &use;
                continue;
            }
            ++shared;
            EXPECT_EQ(ColumnReading(*use.column), ColumnReading(*first->column))
                << use.handler << " reads " << oid << " as \"" << use.column->Name << "\", " << first->handler
                << " as \"" << first->column->Name << "\"";
        }
    }
    EXPECT_GT(shared, 0);
}

TEST(SharedObjectColumns, IntegerColumnsOfferTheCatalogueOptionsOfTheirObject) {
    for (const auto& [oid, uses] : GenericPageColumns())
        for (const PageColumn& use : uses) {
            SCOPED_TRACE(use.handler);
            if (!ReadsUnderItsOwnName(use))
                apptest::BinderDataCheck::ExpectCatalogueOptions(*use.column);
        }
}

TEST(SharedObjectColumns, EveryTableCaptionNamesOneObjectOfItsEntry) {
    int checked = 0;
    for (const auto& [key, uses] : apptest::TableCaptionObjects()) {
        if (uses.ambiguous)
            continue;
        ++checked;
        std::string named;
        for (const auto& [oid, source] : uses.objects)
            named += " " + oid + " (" + source + ")";
        EXPECT_EQ(uses.objects.size(), 1U)
            << "\"" << key.second << "\" of the table entry " << key.first << " names" << named;
    }
    EXPECT_GT(checked, 0);
}

// The agent data files of the groups under each top-level menu.
const std::map<std::string, std::vector<std::string>> MenuDataFiles = {
    {"System1", {"system"}},
    {"Management1", {"management"}},
    {"Layer21", {"layer2", "multicast", "vlan", "lag", "stp"}},
    {"Layer31", {"layer3"}},
    {"QoS1", {"qos"}},
    {"ACL1", {"acl"}},
    {"SecurityManagement1", {"security"}},
    {"NetworkApplication1", {"network_application"}},
    {"OAM1", {"oam"}},
    {"Monitoring1", {"monitoring"}},
};

TEST(SharedObjectColumns, EveryPageReadsObjectsOfItsOwnGroupsAgentData) {
    const apptest::DeclaredObjects switchData("ksw7430-28du.data");
    ASSERT_FALSE(switchData.Empty());
    std::map<std::string, std::vector<apptest::DeclaredObjects>> groupData;
    for (const auto& [menu, files] : MenuDataFiles)
        for (const std::string& file : files) {
            groupData[menu].emplace_back("groups/" + file + ".data");
            EXPECT_FALSE(groupData[menu].back().Empty()) << file;
        }
    std::map<std::string, std::string> menuOf;
    for (const HandlerItem& item : HandlerItems())
        menuOf.emplace(item.handler, item.menu);
    for (const auto& [oid, uses] : GenericPageColumns())
        for (const PageColumn& use : uses) {
            const std::string& menu = menuOf[use.handler];
            const auto data = groupData.find(menu);
            ASSERT_NE(data, groupData.end()) << "no agent data named for the menu " << menu;
            const bool declared =
                switchData.Declares(oid) ||
                std::any_of(data->second.begin(), data->second.end(),
                            [&oid = oid](const apptest::DeclaredObjects& d) { return d.Declares(oid); });
            EXPECT_TRUE(declared) << use.handler << " reads " << oid << " (\"" << use.column->Name
                                  << "\"), which the agent data of " << menu << " does not declare";
        }
}

TEST(SharedObjectColumns, EveryPageNamedAsReadingUnderItsOwnNameStillDoes) {
    for (const auto& [handler, oid] : apptest::OwnNameReadings()) {
        const auto uses = GenericPageColumns().find(oid);
        ASSERT_NE(uses, GenericPageColumns().end()) << "no page reads " << oid;
        std::set<std::string> readings;
        bool named = false;
        for (const PageColumn& use : uses->second) {
            readings.insert(ColumnReading(*use.column));
            named = named || use.handler == handler;
        }
        EXPECT_TRUE(named) << handler << " no longer reads " << oid;
        EXPECT_GT(readings.size(), 1U) << handler << " reads " << oid << " as the other pages do";
    }
}

} // namespace

} // namespace shared_object_columns_test
