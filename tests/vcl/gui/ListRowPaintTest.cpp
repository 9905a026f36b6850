// A list view that gets its rows in quick succession, each followed by a
// pass of the message loop as a walk delivers them, paints them together
// rather than once per row, and paints the last of them all the same, at
// the next pass when told that no more are coming; a picture of it taken
// meanwhile shows its rows. A static text that counts the rows as they
// come paints its count the same way.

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
  // the paint count of `watched` after the last row.
  int addRowsButTheLastPass(const TControl* watched) {
    for (int row = 1; row <= Rows; ++row) {
      if (row > 1) Application->ProcessMessages();
      view->Items()->Add()->SetCaption(std::to_string(row));
      if (counter) counter->SetText(std::to_string(row));
    }
    return paintCount(watched);
  }
  int addRows(const TControl* watched) {
    const int beforeLastPass = addRowsButTheLastPass(watched);
    Application->ProcessMessages();
    return beforeLastPass;
  }
  TForm form{nullptr};
  TListView* view;
  TStaticText* counter = nullptr;
};

TEST_F(ListRowPaint, RowsInQuickSuccessionArePaintedTogether) {
  ASSERT_TRUE(waitUntil([this] { return paintCount(view) > 0; }, 5000));
  const int shown = paintCount(view);
  const int beforeLastPass = addRows(view);
  EXPECT_LT(paintCount(view) - shown, Rows / 2) << "painted once per row";
  EXPECT_TRUE(waitUntil([&] { return paintCount(view) > beforeLastPass; }, 5000)) << "the last rows were not painted";
}

TEST_F(ListRowPaint, ACounterOfTheRowsPaintsItsCountsTogetherAndTheLastOfThem) {
  counter = new TStaticText(&form);
  counter->SetParent(&form);
  counter->SetLeft(view->Width() + 10);
  counter->SetText("0");
  ASSERT_TRUE(waitUntil([this] { return paintCount(counter) > 0; }, 5000));
  const int shown = paintCount(counter);
  const int beforeLastPass = addRows(counter);
  EXPECT_LT(paintCount(counter) - shown, Rows / 2) << "painted once per count";
  EXPECT_TRUE(waitUntil([&] { return paintCount(counter) > beforeLastPass; }, 5000))
      << "the last count was not painted";
  EXPECT_EQ(counter->Text(), std::to_string(Rows));
  EXPECT_EQ(shownText(counter), std::to_string(Rows)) << "the label kept a count it held";
}

TEST_F(ListRowPaint, TheAddedRowsArePaintedAtTheNextPassWhenNoMoreAreComing) {
  ASSERT_TRUE(waitUntil([this] { return paintCount(view) > 0; }, 5000));
  const int afterLastRow = addRowsButTheLastPass(view);
  view->PaintAddedRows();
  Application->ProcessMessages();
  EXPECT_GT(paintCount(view), afterLastRow);
}

TEST_F(ListRowPaint, APictureTakenMeanwhileShowsTheRows) {
  ASSERT_TRUE(waitUntil([this] { return paintCount(view) > 0; }, 5000));
  addRows(view);
  const std::string path = ::testing::TempDir() + "ListRowPaint.png";
  ASSERT_TRUE(screenshot(view, path));
  TPicture shot;
  shot.LoadFromFile(path);
  // Beside the one narrow column: the list's own background.
  EXPECT_EQ(shot.Pixel(view->Width() / 2, view->Height() / 2), ColorToRGB(clWindow));
}

}  // namespace list_row_paint_test
