// Controls drawn by their parent: a front panel's LED holders and shapes
// show, click and hint as controls with widgets of their own would.

#include <gtest/gtest.h>

#include <vector>

#include "vcl/Testing.h"

namespace drawn_controls_test {

namespace {

TColor pixelOf(TControl* control, int x, int y) {
  const std::string shot =
      ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
  EXPECT_TRUE(vcl::testing::screenshot(control, shot));
  TPicture drawn;
  drawn.LoadFromFile(shot);
  return drawn.Pixel(x, y);
}

// A window, shown unless asked otherwise, with an LED holder (a panel made
// when needed) at 10,10 holding a lime shape at 2,2 of it.
struct LedWindow {
  TForm form{nullptr};
  TPanel* holder = nullptr;
  TShape* led = nullptr;

  explicit LedWindow(bool shown = true) {
    form.SetBorderStyle(bsNone);
    form.SetClientWidth(60);
    form.SetClientHeight(40);
    holder = new TPanel(&form, wcWhenNeeded);
    holder->SetParent(&form);
    holder->SetBevelOuter(bvNone);
    holder->SetColor(clNavy);
    holder->SetBounds(10, 10, 20, 12);
    led = new TShape(&form);
    led->SetParent(holder);
    led->SetBounds(2, 2, 8, 6);
    led->Brush()->SetColor(clLime);
    led->Pen()->SetColor(clLime);
    if (shown) form.Show();
  }
};

TEST(DrawnControls, AHolderAndItsShapeAreDrawnByTheWindow) {
  LedWindow w;
  EXPECT_FALSE(w.holder->HandleAllocated());
  EXPECT_FALSE(w.led->HandleAllocated());
  EXPECT_TRUE(vcl::testing::onScreen(w.led));
  EXPECT_EQ(pixelOf(&w.form, 14, 14), clLime);
  EXPECT_EQ(pixelOf(&w.form, 25, 18), clNavy);
  EXPECT_EQ(pixelOf(w.led, 4, 3), clLime);

  w.led->Brush()->SetColor(clRed);
  w.led->Pen()->SetColor(clRed);
  EXPECT_EQ(pixelOf(&w.form, 14, 14), clRed);
  w.holder->Hide();
  EXPECT_FALSE(vcl::testing::onScreen(w.led));
  EXPECT_NE(pixelOf(&w.form, 14, 14), clRed);
}

// Changes made before the window shows are drawn when it does, and the
// first change after it asks for a paint again.
TEST(DrawnControls, AShapeChangedBeforeItsWindowShowsIsDrawnWithIt) {
  LedWindow w(false);
  for (const TColor colour : {clRed, clYellow, clBlue}) {
    w.led->Brush()->SetColor(colour);
    w.led->Pen()->SetColor(colour);
  }
  w.holder->SetBevelOuter(bvNone);
  vcl::testing::runFor(20);
  EXPECT_EQ(vcl::testing::paintCount(w.led), 0);

  w.form.Show();
  vcl::testing::runFor(20);
  const int shownPaints = vcl::testing::paintCount(w.led);
  EXPECT_GE(shownPaints, 1);
  EXPECT_EQ(pixelOf(&w.form, 14, 14), clBlue);

  w.led->Brush()->SetColor(clRed);
  vcl::testing::runFor(20);
  EXPECT_GT(vcl::testing::paintCount(w.led), shownPaints);
}

// A shape shows inside its holder and its own area only: one placed across
// the holder's edge, and a wide outline's outer half, are cut there.
TEST(DrawnControls, AShapeShowsWithinItsHolderAndItsOwnArea) {
  struct Case {
    const char* what;
    int left, width, penWidth;
    int insideX, outsideX;
    TColor outside;
  };
  for (const Case& c : {Case{"across the holder's right edge", 14, 12, 1, 27, 32, clWhite},
                        Case{"with a wide outline", 2, 8, 4, 13, 11, clNavy}}) {
    SCOPED_TRACE(c.what);
    LedWindow w(false);
    w.form.SetColor(clWhite);
    w.led->SetBounds(c.left, 2, c.width, 6);
    w.led->Pen()->SetWidth(c.penWidth);
    w.form.Show();
    EXPECT_EQ(pixelOf(&w.form, c.insideX, 14), clLime);
    EXPECT_EQ(pixelOf(&w.form, c.outsideX, 14), c.outside);
  }
}

TEST(DrawnControls, ClicksAndHintsReachTheShapeUnderTheMouse) {
  LedWindow w;
  int ledClicks = 0;
  int holderClicks = 0;
  int downX = -1;
  int downY = -1;
  w.led->OnClick = [&](TObject*) { ++ledClicks; };
  w.holder->OnClick = [&](TObject*) { ++holderClicks; };
  w.led->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    downX = x;
    downY = y;
  };
  vcl::testing::click(w.led);
  EXPECT_EQ(ledClicks, 1);
  EXPECT_EQ(holderClicks, 0);
  EXPECT_EQ(downX, 4);
  EXPECT_EQ(downY, 3);
  vcl::testing::click(w.holder);
  EXPECT_EQ(holderClicks, 1);

  w.led->SetHint("Port 3");
  EXPECT_EQ(vcl::testing::shownHint(w.led), "");
  w.led->SetShowHint(true);
  EXPECT_EQ(vcl::testing::shownHint(w.led), "Port 3");
}

// A handler may free the control pressed: the release goes nowhere.
TEST(DrawnControls, AShapeFreedByItsMouseDownTakesNoRelease) {
  LedWindow w;
  int holderClicks = 0;
  w.holder->OnClick = [&](TObject*) { ++holderClicks; };
  w.led->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { delete w.led; };
  vcl::testing::click(w.led);
  EXPECT_EQ(w.holder->ControlCount(), 0);
  EXPECT_EQ(holderClicks, 0);
  vcl::testing::click(w.holder);
  EXPECT_EQ(holderClicks, 1);
}

// A windowed control placed on the holder gives it its widget; the shape
// is then drawn by the holder, where it was.
TEST(DrawnControls, AHolderGetsItsWidgetForAWindowedControl) {
  LedWindow w;
  auto* edit = new TEdit(&w.form);
  edit->SetParent(w.holder);
  edit->SetBounds(12, 0, 8, 12);
  EXPECT_TRUE(w.holder->HandleAllocated());
  EXPECT_FALSE(w.led->HandleAllocated());
  EXPECT_TRUE(vcl::testing::onScreen(edit));
  EXPECT_EQ(pixelOf(&w.form, 14, 14), clLime);
  EXPECT_EQ(pixelOf(&w.form, 20, 20), clNavy);
}

// Two LEDs far apart change together: each is drawn again with its holder,
// and the panel under both, which the area between them would take in, is
// left as it was.
TEST(DrawnControls, LedsThatChangeApartRepaintTheirHoldersAlone) {
  TForm form{nullptr};
  form.SetBorderStyle(bsNone);
  form.SetClientWidth(200);
  form.SetClientHeight(40);
  auto* picture = new TPanel(&form, wcWhenNeeded);
  picture->SetParent(&form);
  picture->SetColor(clSilver);
  picture->SetBounds(0, 0, 200, 40);
  std::vector<TPanel*> holders;
  std::vector<TShape*> leds;
  for (const int left : {10, 170}) {
    auto* holder = new TPanel(&form, wcWhenNeeded);
    holder->SetParent(&form);
    holder->SetBevelOuter(bvNone);
    holder->SetColor(clNavy);
    holder->SetBounds(left, 10, 20, 12);
    auto* led = new TShape(&form);
    led->SetParent(holder);
    led->SetBounds(2, 2, 8, 6);
    holders.push_back(holder);
    leds.push_back(led);
  }
  form.Show();
  vcl::testing::runFor(20);
  const int picturePaints = vcl::testing::paintCount(picture);
  const int holderPaints = vcl::testing::paintCount(holders[1]);

  for (TShape* led : leds) {
    led->Brush()->SetColor(clRed);
    led->Pen()->SetColor(clRed);
  }
  vcl::testing::runFor(20);
  EXPECT_EQ(vcl::testing::paintCount(picture), picturePaints);
  EXPECT_GT(vcl::testing::paintCount(holders[1]), holderPaints);
  EXPECT_EQ(pixelOf(&form, 14, 14), clRed);
  EXPECT_EQ(pixelOf(&form, 174, 14), clRed);
  EXPECT_EQ(pixelOf(&form, 100, 20), clSilver);
}

}  // namespace

}  // namespace drawn_controls_test
