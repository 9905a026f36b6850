#include <gtest/gtest.h>

#include "simulator/TableIndex.h"

namespace table_index_test {

using namespace kswsim;

namespace {

TEST(TableIndex, FindsTheFirstTableWhoseEntryIsAProperPrefix) {
    TableIndex index;
    index.add({1, 3, 6, 1, 2, 1, 2, 2, 1}, 0);
    index.add({1, 3, 6, 1, 2, 1, 31, 1, 1, 1}, 1);
    index.add({1, 3, 6, 1, 2, 1, 2}, 2);              // holds the first table's entry
    index.add({1, 3, 6, 1, 2, 1, 2, 2, 1}, 3);        // the same entry again: the first stays
    index.add({1, 3, 6, 1, 2, 1, 31, 1, 1, 1, 1}, 4); // inside the second table's entry

    EXPECT_EQ(index.containing({1, 3, 6, 1, 2, 1, 2, 2, 1, 2, 5}), 0u);
    EXPECT_EQ(index.containing({1, 3, 6, 1, 2, 1, 2, 1, 0}), 2u);
    EXPECT_EQ(index.containing({1, 3, 6, 1, 2, 1, 31, 1, 1, 1, 1, 7}), 1u);
    EXPECT_EQ(index.containing({1, 3, 6, 1, 2, 1, 2}), std::nullopt); // an entry is not inside itself
    EXPECT_EQ(index.containing({1, 3, 6, 1, 2, 1, 1, 5, 0}), std::nullopt);
    EXPECT_EQ(index.containing({}), std::nullopt);

    const Oid entry = {1, 3, 6, 1, 2, 1, 2, 2, 1};
    EXPECT_EQ(index.withEntry(entry), 0u);
    EXPECT_EQ(index.withEntry(std::span<const uint32_t>(entry).first(7)), 2u);
    EXPECT_EQ(index.withEntry(std::span<const uint32_t>(entry).first(8)), std::nullopt);
}

} // namespace

} // namespace table_index_test
