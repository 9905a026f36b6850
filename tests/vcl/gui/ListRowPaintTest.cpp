// A list view that gets its rows in quick succession, each followed by a
// pass of the message loop as a walk delivers them, paints them together
// rather than once per row, and paints the last of them all the same.

#include <gtest/gtest.h>

#include <string>

#include "vcl/Testing.h"

using namespace vcl::testing;

namespace ListRowPaintTest {

constexpr int Rows = 50;

TEST(ListRowPaint, RowsInQuickSuccessionArePaintedTogether) {
  TForm form(nullptr);
  form.Show();
  auto* view = new TListView(&form);
  view->SetParent(&form);
  view->SetViewStyle(vsReport);
  view->Columns()->Add()->SetCaption("Port");
  ASSERT_TRUE(waitUntil([view] { return paintCount(view) > 0; }, 5000));
  const int shown = paintCount(view);
  int beforeLastPass = 0;
  for (int row = 1; row <= Rows; ++row) {
    view->Items()->Add()->SetCaption(std::to_string(row));
    beforeLastPass = paintCount(view);
    Application->ProcessMessages();
  }
  EXPECT_LT(paintCount(view) - shown, Rows / 2) << "painted once per row";
  EXPECT_TRUE(waitUntil([&] { return paintCount(view) > beforeLastPass; }, 5000)) << "the last rows were not painted";
}

}  // namespace ListRowPaintTest
