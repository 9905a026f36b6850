// A window's client area in its view: a window that fits the screen's work
// area shows it whole at its designed size; a larger one opens no larger
// than the area and its client area scrolls, every control coming into
// view as it takes the focus; the window system's reports of a size follow
// the user's sizing, never an earlier size of the program's, and a window
// sized back to hold its client area whole shows no scroll bars.
// (Offscreen, the work area is the platform's screen, 800 x 600.)

#include <gtest/gtest.h>

#include <string>

#include "vcl/Testing.h"

namespace form_view_test {

using namespace vcl::testing;

namespace {

TEdit* EditAt(TForm& form, int left, int top) {
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(left, top, 120, 21);
  return edit;
}

TEST(FormView, AWindowThatFitsShowsItsClientAreaWhole) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  TEdit* corner = EditAt(form, 270, 270);
  form.Show();
  const TRect shown = shownClientArea(&form);
  EXPECT_EQ(shown.Width(), 400);
  EXPECT_EQ(shown.Height(), 300);
  EXPECT_TRUE(inView(corner));
}

TEST(FormView, AWindowLargerThanTheWorkAreaOpensWithinItAndScrollsToEachFocusedControl) {
  const TRect area = Screen->WorkAreaRect();
  TForm form(nullptr);
  form.SetClientWidth(area.Width() + 400);
  form.SetClientHeight(area.Height() + 300);
  TEdit* first = EditAt(form, 10, 10);
  TEdit* far = EditAt(form, area.Width() + 250, area.Height() + 250);
  form.Show();
  const TRect shown = shownClientArea(&form);
  EXPECT_LE(shown.Width(), area.Width());
  EXPECT_LE(shown.Height(), area.Height());
  EXPECT_EQ(form.ClientWidth(), area.Width() + 400);
  EXPECT_EQ(form.ClientHeight(), area.Height() + 300);
  EXPECT_TRUE(inView(first));
  EXPECT_FALSE(inView(far));
  pressKey(first, VK_TAB);
  EXPECT_EQ(form.ActiveControl(), far);
  EXPECT_TRUE(inView(far));
  EXPECT_FALSE(inView(first));
  pressKey(far, VK_TAB);
  EXPECT_TRUE(inView(first));
}

TEST(FormView, ItsScrollBarsShowWhatTheStyleDrawsForThem) {
  const TRect area = Screen->WorkAreaRect();
  TForm form(nullptr);
  form.SetClientWidth(area.Width() + 400);
  form.SetClientHeight(area.Height() + 301);
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetBounds(10, 10, 300, 197);
  list->SetViewStyle(vsReport);
  list->Columns()->Add()->SetCaption("Port");
  for (int row = 1; row <= 52; ++row) list->Items()->Add()->SetCaption(std::to_string(row));
  form.Show();
  EXPECT_TRUE(scrollBarsDrawnAsTheirStyle(&form));
}

// A window wider than the work area whose focus opens on a list as wide as
// the window (at its left edge, or a few pixels in) opens at its top-left
// corner, the list's first column in view, not scrolled across to the
// list's middle.
class WideListFirst : public ::testing::TestWithParam<int> {};

TEST_P(WideListFirst, TheWindowOpensAtItsTopLeftCorner) {
  const TRect area = Screen->WorkAreaRect();
  TForm form(nullptr);
  form.SetClientWidth(area.Width() + 300);
  form.SetClientHeight(300);
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetViewStyle(vsReport);
  list->SetBounds(GetParam(), 0, form.ClientWidth() - 2 * GetParam(), 150);
  TEdit* below = EditAt(form, 10, 200);
  form.Show();
  form.SetActiveControl(list);
  EXPECT_EQ(scrollPosition(&form), std::make_pair(0, 0));
  EXPECT_TRUE(inView(list));
  pressKey(list, VK_TAB);
  EXPECT_EQ(form.ActiveControl(), below);
  EXPECT_EQ(scrollPosition(&form), std::make_pair(0, 0));
}

INSTANTIATE_TEST_SUITE_P(ListLeft, WideListFirst, ::testing::Values(0, 8));

TEST(FormView, TheClientAreaFollowsTheUsersSizesNeverAnEarlierOneOfTheProgram) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  form.Show();
  form.SetClientWidth(400);
  // The report of the size asked for first comes after the second.
  reportWindowSize(&form, 300, 200);
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 200);
  // The user makes the window larger: the client area fills it.
  reportWindowSize(&form, 500, 260);
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 260);
  // Smaller than the program made it: the client area keeps its size.
  reportWindowSize(&form, 250, 150);
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 200);
}

TEST(FormView, AWindowSizedBackToItsClientAreaShowsNoScrollBars) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(200);
  TEdit* corner = EditAt(form, 270, 170);
  form.Show();
  // Smaller for a moment, as a window manager may size a window it frames:
  // the client area scrolls. Then the window holds it whole again.
  reportWindowSize(&form, 250, 150);
  reportWindowSize(&form, 400, 200);
  EXPECT_TRUE(inView(corner)) << "scroll bars left from the smaller size cover the corner";
}

}  // namespace

}  // namespace form_view_test
