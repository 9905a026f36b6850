// A list of thousands of rows, filled as a walk fills it (one row per pass
// of the message loop, its paint held meanwhile), keeps its rows in the
// order they came, its count and its selection while rows are added, put
// in their sorted place and removed; the rows it shows are the rows it
// holds, in the same order, and the keys act on every row added so far.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "vcl/Testing.h"

namespace list_many_rows_test {

using namespace vcl::testing;

constexpr int Rows = 3000;

std::string keyOf(int key) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", key);
  return text;
}

struct ListManyRows : ::testing::Test {
  ListManyRows() {
    form.SetBounds(0, 0, 400, 300);
    view = new TListView(&form);
    view->SetParent(&form);
    view->SetAlign(alClient);
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    for (const char* caption : {"Key", "Name"}) view->Columns()->Add()->SetCaption(caption);
    view->OnChange = [this](TObject*, TListItem*, TItemChange) { counted = view->Items()->Count(); };
    view->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
      events.push_back(item->Caption() + (selected ? " on" : " off"));
    };
    form.Show();
  }
  // Puts the row of `key` at `index`, as a walk or a sorted insert does.
  void putRow(int index, int key) {
    TListItem* item = view->Items()->Insert(index);
    item->SetCaption(keyOf(key));
    item->SubItems()->Add("row " + keyOf(key));
    Application->ProcessMessages();
    keys.insert(keys.begin() + index, key);
  }
  void addRows(int count) {
    for (int i = 0; i < count; ++i) putRow(view->Items()->Count(), 2 * static_cast<int>(keys.size()));
  }
  // The rows as the list holds them and as it shows them, against `keys`.
  void expectRows() const {
    std::vector<std::string> expected, listed, shown;
    for (int key : keys) expected.push_back(keyOf(key));
    for (int i = 0; i < view->Items()->Count(); ++i) {
      const TListItem* item = view->Items()->Item(i);
      listed.push_back(item->Index() == i ? item->Caption() : "index " + std::to_string(item->Index()));
      shown.push_back(paintedCellText(view, i, 0));
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(shown, expected);
  }
  void expectSelected(int key) const {
    const auto at = std::find(keys.begin(), keys.end(), key);
    ASSERT_NE(at, keys.end());
    const int index = static_cast<int>(at - keys.begin());
    EXPECT_EQ(view->ItemIndex(), index);
    EXPECT_EQ(view->Selected(), view->Items()->Item(index));
    EXPECT_TRUE(view->Items()->Item(index)->Selected());
    EXPECT_EQ(view->SelCount(), 1);
  }
  TForm form{nullptr};
  TListView* view;
  std::vector<int> keys;
  std::vector<std::string> events;
  int counted = 0;
};

TEST_F(ListManyRows, KeepsItsRowsCountAndSelectionWhileRowsAreAddedSortedAndRemoved) {
  addRows(Rows / 2);
  clickRow(view, 1000);
  EXPECT_EQ(events, std::vector<std::string>{"02000 on"});
  events.clear();

  addRows(Rows / 2);
  EXPECT_EQ(counted, Rows);
  expectRows();
  expectSelected(2000);

  // Odd keys put in their sorted place, before and after the selected row.
  for (int key : {1, 1999, 2001, 4321, 5999})
    putRow(static_cast<int>(std::ranges::lower_bound(keys, key) - keys.begin()), key);
  EXPECT_EQ(counted, Rows + 5);
  expectRows();
  expectSelected(2000);
  EXPECT_TRUE(events.empty());

  // Rows taken away before the selected row, then the selected row itself.
  for (int index : {0, 10, 500}) {
    view->Items()->Delete(index);
    keys.erase(keys.begin() + index);
    Application->ProcessMessages();
  }
  expectRows();
  expectSelected(2000);
  EXPECT_TRUE(events.empty());
  view->Selected()->Delete();
  keys.erase(std::ranges::find(keys, 2000));
  EXPECT_EQ(events, std::vector<std::string>{"02000 off"});
  EXPECT_EQ(view->Selected(), nullptr);
  EXPECT_EQ(view->SelCount(), 0);
  expectRows();

  view->Clear();
  keys.clear();
  EXPECT_EQ(view->Items()->Count(), 0);
  expectRows();
}

// End chooses the last row added, however quickly the rows came before it.
TEST_F(ListManyRows, TheKeysReachEveryRowAdded) {
  addRows(Rows / 2);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    addRows(100);
    pressKey(view, VK_END);
    expectSelected(keys.back());
    EXPECT_EQ(events.back(), keyOf(keys.back()) + " on");
  }
  expectRows();
}

}  // namespace list_many_rows_test
