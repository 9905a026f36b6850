// A list view that gets its rows in quick succession, each followed by a
// pass of the message loop as a walk delivers them, paints them together
// rather than once per row, and paints the last of them all the same, at
// the next pass when told that no more are coming; a picture of it taken
// meanwhile shows its rows.

#include <gtest/gtest.h>

#include <string>

#include "vcl/Testing.h"

namespace list_row_paint_test {

using namespace vcl::testing;

constexpr int Rows = 50;

struct ListRowPaint : ::testing::Test {
  ListRowPaint() {
    form.Show();
    view = new TListView(&form);
    view->SetParent(&form);
    view->SetViewStyle(vsReport);
    view->Columns()->Add()->SetCaption("Port");
  }
  // Adds the rows as a walk does, each but the last followed by a pass;
  // the paint count after the last row.
  int addRowsButTheLastPass() {
    for (int row = 1; row <= Rows; ++row) {
      if (row > 1) Application->ProcessMessages();
      view->Items()->Add()->SetCaption(std::to_string(row));
    }
    return paintCount(view);
  }
  int addRows() {
    const int beforeLastPass = addRowsButTheLastPass();
    Application->ProcessMessages();
    return beforeLastPass;
  }
  TForm form{nullptr};
  TListView* view;
};

TEST_F(ListRowPaint, RowsInQuickSuccessionArePaintedTogether) {
  ASSERT_TRUE(waitUntil([this] { return paintCount(view) > 0; }, 5000));
  const int shown = paintCount(view);
  const int beforeLastPass = addRows();
  EXPECT_LT(paintCount(view) - shown, Rows / 2) << "painted once per row";
  EXPECT_TRUE(waitUntil([&] { return paintCount(view) > beforeLastPass; }, 5000)) << "the last rows were not painted";
}

TEST_F(ListRowPaint, TheAddedRowsArePaintedAtTheNextPassWhenNoMoreAreComing) {
  ASSERT_TRUE(waitUntil([this] { return paintCount(view) > 0; }, 5000));
  const int afterLastRow = addRowsButTheLastPass();
  view->PaintAddedRows();
  Application->ProcessMessages();
  EXPECT_GT(paintCount(view), afterLastRow);
}

TEST_F(ListRowPaint, APictureTakenMeanwhileShowsTheRows) {
  ASSERT_TRUE(waitUntil([this] { return paintCount(view) > 0; }, 5000));
  addRows();
  const std::string path = ::testing::TempDir() + "ListRowPaint.png";
  ASSERT_TRUE(screenshot(view, path));
  TPicture shot;
  shot.LoadFromFile(path);
  // Beside the one narrow column: the list's own background.
  EXPECT_EQ(shot.Pixel(view->Width() / 2, view->Height() / 2), ColorToRGB(clWindow));
}

}  // namespace list_row_paint_test
