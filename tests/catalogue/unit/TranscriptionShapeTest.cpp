// The transcribed enumeration tables have the shape counted from their source,
// and every column reaches the list built from its own table.
#include "catalogue/Catalogue.h"
#include "catalogue/mibs/MibAreas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace transcription_shape_test {

using namespace catalogue;

namespace {

TEST(TranscriptionShape, CountsMatchTheSourceTables) {
    std::size_t lists = 0, columnRefs = 0, items = 0, oidLists = 0;
    std::set<std::string> columns;
    for (const EnumArea* area : AllMibAreas()) {
        for (const EnumListTable& table : area->Lists) {
            ++lists;
            columnRefs += table.Columns.size();
            items += table.Items.size() + table.OidItems.size();
            oidLists += table.OidItems.empty() ? 0 : 1;
            for (const EnumColumn& column : table.Columns)
                columns.insert(column.Oid);
        }
    }
    EXPECT_EQ(AllMibAreas().size(), 79u);
    EXPECT_EQ(lists, 356u);
    EXPECT_EQ(columnRefs, 543u);
    EXPECT_EQ(items, 1451u);
    EXPECT_EQ(oidLists, 2u);
    // Three columns are named twice within their own list, under two display names.
    EXPECT_EQ(columns.size(), 540u);
}

TEST(TranscriptionShape, EveryListIsWellFormed) {
    for (const EnumArea* area : AllMibAreas()) {
        const std::string subtree = area->Subtree;
        for (const EnumListTable& table : area->Lists) {
            const std::string first = table.Columns.empty() ? "" : table.Columns[0].Oid;
            SCOPED_TRACE(subtree + " " + first);
            ASSERT_FALSE(table.Columns.empty());
            EXPECT_NE(table.Items.empty(), table.OidItems.empty()) << "one kind of items";
            // The area is the subtree of the first column that uses the list.
            EXPECT_EQ(first.rfind(subtree + ".", 0), 0u);
            std::set<std::string> values;
            for (const EnumItem& item : table.Items)
                EXPECT_TRUE(values.insert(std::to_string(item.Value)).second) << item.Value;
            for (const EnumOidItem& item : table.OidItems)
                EXPECT_TRUE(values.insert(item.Value).second) << item.Value;
        }
    }
}

TEST(TranscriptionShape, EveryColumnReachesTheListOfItsTable) {
    const MibEnumLists& lists = Enums().MibLists;
    EXPECT_EQ(lists.Count(), 356u);
    EXPECT_EQ(lists.ColumnCount(), 540u);
    std::size_t index = 0;
    for (const EnumArea* area : AllMibAreas()) {
        for (const EnumListTable& table : area->Lists) {
            const MxOptionList& built = lists.List(index++);
            const bool oid = !table.OidItems.empty();
            EXPECT_EQ(built.Kind, oid ? MxOptionList::StringValues : MxOptionList::IntegerValues);
            EXPECT_EQ(built.CaseSensitive, 0);
            const std::size_t count = table.Items.size() + table.OidItems.size();
            ASSERT_EQ(static_cast<std::size_t>(built.GetCount()), count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::string value = oid ? table.OidItems[i].Value : std::to_string(table.Items[i].Value);
                const char* text = oid ? table.OidItems[i].Text : table.Items[i].Text;
                EXPECT_EQ(built.GetItem(static_cast<int>(i)).ValueText, value);
                EXPECT_EQ(built.GetItem(static_cast<int>(i)).Text, text);
            }
            for (const EnumColumn& column : table.Columns)
                EXPECT_EQ(lists.ListOfColumn(column.Oid), &built) << column.Oid;
        }
    }
}

} // namespace

} // namespace transcription_shape_test
