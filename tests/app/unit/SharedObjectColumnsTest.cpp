// The column tables of the generic pages name each object alike: an object
// that several pages read is read by each with the same syntax and the same
// options, and an integer column offers the options that the catalogue
// lists for its object. A column pointed at another page's object (a
// number at a state, a state at a number) breaks one of the two even where
// the agent's value fits the column.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BinderDataCheck.h"
#include "app/PageGroups.h"
#include "framework/MxOptionList.h"
#include "gui/PageGroup.h"

namespace shared_object_columns_test {

namespace {

struct PageColumn {
    const char* handler;
    const MxSNMPVarDef* column;
};

// Pages that read another table's object under a name and options of their
// own, as the device's pages do.
const std::set<std::pair<std::string, std::string>> ReadUnderOwnNames = {
    // The hidden 802.1p user priority page lists the schedule profile
    // table's entry as ports and class numbers.
    {"N8021pUserPriorityTable1Click", "1.3.6.1.4.1.64223.12.61.3.10.1.3"},
};

bool ReadUnderOwnName(const PageColumn& use) { return ReadUnderOwnNames.contains({use.handler, use.column->Oid}); }

// Every column the agent serves, by object, in menu order.
std::map<std::string, std::vector<PageColumn>> ColumnsByObject() {
    std::map<std::string, std::vector<PageColumn>> columns;
    for (const PageGroup& group : PageGroups())
        for (const GenericPageEntry& entry : group.genericPages) {
            std::vector<const PanelEntry*> panels;
            if (entry.tabs.empty())
                panels.push_back(&entry.panel);
            for (const PanelEntry& tab : entry.tabs)
                panels.push_back(&tab);
            for (const PanelEntry* panel : panels)
                for (MxSNMPVarTable column = panel->columns; column && column->Oid; ++column)
                    if (*column->Oid != ' ' && (column->Access & ACC_READONLY) && !(column->Access & ACC_DERIVED))
                        columns[column->Oid].push_back({entry.handler, column});
        }
    return columns;
}

std::string OptionTexts(const MxOptionList* list) {
    if (!list)
        return "no options";
    std::string texts = "options";
    for (int i = 0; i < list->GetCount(); ++i)
        texts += (i == 0 ? " " : ", ") + list->GetItem(i).ValueText;
    return texts;
}

std::string Reading(const MxSNMPVarDef& column) {
    return "syntax " + std::to_string(column.Syntax) + ", " + OptionTexts(column.Options);
}

TEST(SharedObjectColumns, EveryPageReadsAnObjectAlike) {
    int shared = 0;
    for (const auto& [oid, uses] : ColumnsByObject()) {
        const PageColumn* first = nullptr;
        for (const PageColumn& use : uses) {
            if (ReadUnderOwnName(use))
                continue;
            if (!first) {
                first = &use;
                continue;
            }
            ++shared;
            EXPECT_EQ(Reading(*use.column), Reading(*first->column))
                << use.handler << " reads " << oid << " as \"" << use.column->Name << "\", " << first->handler
                << " as \"" << first->column->Name << "\"";
        }
    }
    EXPECT_GT(shared, 0);
}

TEST(SharedObjectColumns, IntegerColumnsOfferTheCatalogueOptionsOfTheirObject) {
    for (const auto& [oid, uses] : ColumnsByObject())
        for (const PageColumn& use : uses) {
            SCOPED_TRACE(use.handler);
            if (!ReadUnderOwnName(use))
                apptest::BinderDataCheck::ExpectCatalogueOptions(*use.column);
        }
}

TEST(SharedObjectColumns, EveryPageReadingUnderItsOwnNameStillDoes) {
    for (const auto& [handler, oid] : ReadUnderOwnNames) {
        const auto uses = ColumnsByObject()[oid];
        std::set<std::string> readings;
        bool named = false;
        for (const PageColumn& use : uses) {
            readings.insert(Reading(*use.column));
            named = named || use.handler == handler;
        }
        EXPECT_TRUE(named) << handler << " no longer reads " << oid;
        EXPECT_GT(readings.size(), 1U) << handler << " reads " << oid << " as the other pages do";
    }
}

} // namespace

} // namespace shared_object_columns_test
