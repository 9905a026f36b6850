// A page-like window drawn offscreen, saved as PNG for a look.

#include <gtest/gtest.h>

#include <vector>

#include "vcl/Buttons.h"
#include "vcl/Testing.h"

namespace screenshot_test {

using namespace vcl::testing;

namespace {

TEST(Screenshot, PageLikeWindowDraws) {
  TForm form(nullptr);
  form.SetCaption("Trap Management Table: 127.0.0.1");
  form.SetClientWidth(520);
  form.SetClientHeight(300);
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  status->SetSimpleText("Get: Ok! Receive at 10:00:00.");
  auto* column = new TPanel(&form);
  column->SetParent(&form);
  column->SetWidth(116);
  column->SetAlign(alRight);
  int top = 10;
  for (const char* caption : {"Refresh", "Edit", "Close"}) {
    auto* b = new TBitBtn(&form);
    b->SetParent(column);
    b->SetCaption(caption);
    b->SetBounds(10, top, 96, 25);
    top += 30;
  }
  auto* view = new TListView(&form);
  view->SetParent(&form);
  view->SetAlign(alClient);
  view->SetViewStyle(vsReport);
  view->SetGridLines(true);
  view->SetRowSelect(true);
  for (const char* caption : {"Index", "Address", "State"}) view->Columns()->Add()->SetCaption(caption);
  for (int i = 1; i <= 3; ++i) {
    TListItem* item = view->Items()->Add();
    item->SetCaption(std::to_string(i));
    item->SubItems()->Add("10.0.0." + std::to_string(i));
    item->SubItems()->Add(i == 2 ? "disabled" : "enabled");
  }
  view->Items()->Item(1)->SetSelected(true);
  auto* led = new TShape(&form);
  led->SetParent(column);
  led->SetBounds(10, 110, 20, 20);
  led->Brush()->SetColor(clLime);
  form.Show();
  Application->ProcessMessages();
  const std::string path = ::testing::TempDir() + "vcl_page.png";
  ASSERT_TRUE(screenshot(&form, path));
  std::printf("screenshot: %s\n", path.c_str());
  TPicture shot;
  shot.LoadFromFile(path);
  ASSERT_EQ(shot.Width(), 520);
  // The shape is filled with its brush colour.
  EXPECT_EQ(shot.Pixel(520 - 116 + 20, 120), clLime);
  // Grid lines part the rows and the columns: a line down the first column
  // crosses one under each of the three rows; the bottom pixel row of the
  // third row (below its text) crosses one at the right of each column.
  const TColor grid = static_cast<TColor>(0x00D0D0D0);
  std::vector<int> rowLines;
  for (int y = 0; y < 300; ++y)
    if (shot.Pixel(10, y) == grid) rowLines.push_back(y);
  ASSERT_EQ(rowLines.size(), 3u);
  int columnLines = 0;
  for (int x = 0; x < 520 - 116; ++x) columnLines += shot.Pixel(x, rowLines[2] - 1) == grid;
  EXPECT_EQ(columnLines, 3);
}

}  // namespace

}  // namespace screenshot_test
