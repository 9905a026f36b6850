// The column tables of the generic pages name each object alike: an object
// that several pages read is read by each with the same syntax and the same
// options, and an integer column offers the options that the catalogue
// lists for its object. A column pointed at another page's object (a
// number at a state, a state at a number) breaks one of the two even where
// the agent's value fits the column.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BinderDataCheck.h"
#include "PageColumnReadings.h"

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
