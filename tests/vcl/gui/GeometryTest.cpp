// Absolute geometry and the Align rules.

#include <gtest/gtest.h>

#include "vcl/Testing.h"

namespace geometry_test {

namespace {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

Bounds boundsOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "{" << b.left << "," << b.top << "," << b.width << "," << b.height << "}";
}

TEST(Geometry, AlignRulesFillTheParentInOrder) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
  struct Case {
    TAlign align;
    int width, height;
    Bounds expected;
  };
  const Case cases[] = {
      {alTop, 10, 30, {0, 0, 400, 30}},    {alBottom, 10, 20, {0, 280, 400, 20}},
      {alLeft, 50, 10, {0, 30, 50, 250}},  {alRight, 116, 10, {284, 30, 116, 250}},
      {alRight, 3, 10, {281, 30, 3, 250}}, {alClient, 10, 10, {50, 30, 231, 250}},
      {alNone, 75, 25, {0, 0, 75, 25}},
  };
  std::vector<TControl*> controls;
  for (const Case& c : cases) {
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, c.width, c.height);
    panel->SetParent(&form);
    panel->SetAlign(c.align);
    controls.push_back(panel);
  }
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(boundsOf(controls[i]), cases[i].expected) << i;
  // Resizing the window moves the aligned controls along.
  form.SetClientWidth(500);
  EXPECT_EQ(boundsOf(controls[3]), (Bounds{384, 30, 116, 250}));
  EXPECT_EQ(boundsOf(controls[5]), (Bounds{50, 30, 331, 250}));
  // A hidden control takes no room.
  controls[0]->Hide();
  EXPECT_EQ(boundsOf(controls[2]), (Bounds{0, 0, 50, 280}));
}

TEST(Geometry, FormWidthIncludesTheFrameAndClientSizeDoesNot) {
  TForm form(nullptr);
  form.SetClientWidth(159);
  form.SetClientHeight(105);
  EXPECT_GT(form.Width(), 159);
  EXPECT_GT(form.Height(), 105);
  form.SetWidth(form.Width() + 10);
  EXPECT_EQ(form.ClientWidth(), 169);
  form.SetBorderStyle(bsNone);
  EXPECT_EQ(form.Width(), form.ClientWidth());
  EXPECT_EQ(form.ClientWidth(), 169);
}

TEST(Geometry, PanelsAlignInsideTheirBevels) {
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 200, 100);
  auto* child = new TPanel(&panel);
  child->SetParent(&panel);
  child->SetAlign(alClient);
  EXPECT_EQ(boundsOf(child), (Bounds{1, 1, 198, 98}));
  panel.SetBevelOuter(bvNone);
  EXPECT_EQ(boundsOf(child), (Bounds{0, 0, 200, 100}));
}

TEST(Geometry, GroupBoxAlignsItsControlsInsideItsFrame) {
  TGroupBox box(nullptr);
  box.SetBounds(0, 0, 200, 100);
  box.SetCaption("Mode");
  auto* child = new TPanel(&box);
  child->SetParent(&box);
  child->SetAlign(alClient);
  EXPECT_EQ(boundsOf(child), (Bounds{2, 15, 196, 83}));
  EXPECT_EQ(box.Caption(), "Mode");
}

TEST(Geometry, SplitterDragResizesItsNeighbourDownToMinSize) {
  // A button column on the right, a splitter to its left, the client beside.
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(200);
  auto* column = new TPanel(&form);
  column->SetParent(&form);
  column->SetWidth(116);
  column->SetAlign(alRight);
  auto* splitter = new TSplitter(&form);
  splitter->SetParent(&form);
  splitter->SetWidth(3);
  splitter->SetAlign(alRight);
  auto* client = new TPanel(&form);
  client->SetParent(&form);
  client->SetAlign(alClient);
  int moves = 0;
  splitter->OnMoved = [&](TObject*) { ++moves; };
  struct Case {
    int dx;
    int columnWidth;
  };
  const Case cases[] = {
      {-40, 156},  // dragged to the left: the column grows
      {100, 56},
      {100, 30},  // not below MinSize
  };
  for (const Case& c : cases) {
    vcl::testing::drag(splitter, c.dx, 0);
    EXPECT_EQ(column->Width(), c.columnWidth) << c.dx;
    EXPECT_EQ(splitter->Left(), 400 - c.columnWidth - 3) << c.dx;
    EXPECT_EQ(client->Width(), 400 - c.columnWidth - 3) << c.dx;
  }
  EXPECT_EQ(moves, 3);
}

TEST(Geometry, BorderStylesKeepTheClientSize) {
  struct Case {
    TFormBorderStyle style;
    bool framed;
  };
  const Case cases[] = {
      {bsSizeable, true}, {bsSingle, true}, {bsDialog, true}, {bsToolWindow, true}, {bsNone, false},
  };
  for (const Case& c : cases) {
    TForm form(nullptr);
    form.SetClientWidth(389);
    form.SetClientHeight(119);
    form.SetBorderStyle(c.style);
    EXPECT_EQ(form.BorderStyle(), c.style);
    EXPECT_EQ(form.ClientWidth(), 389) << c.style;
    EXPECT_EQ(form.ClientHeight(), 119) << c.style;
    EXPECT_EQ(form.Width() > form.ClientWidth(), c.framed) << c.style;
    EXPECT_EQ(form.Height() > form.ClientHeight(), c.framed) << c.style;
  }
}

TEST(Geometry, ScreenPixelsPerInchCanBeOverridden) {
  const int saved = Screen->PixelsPerInch();
  Screen->SetPixelsPerInch(120);
  EXPECT_EQ(Screen->PixelsPerInch(), 120);
  Screen->SetPixelsPerInch(saved);
}

TEST(Geometry, ScrollBoxClientShrinksByScrollBarsWhenChildrenOverflow) {
  TScrollBox box(nullptr);
  box.SetBorderStyle(bsNone);
  box.SetBounds(0, 0, 300, 200);
  EXPECT_EQ(box.ClientWidth(), 300);
  EXPECT_EQ(box.ClientHeight(), 200);
  auto* big = new TPanel(&box);
  big->SetParent(&box);
  big->SetBounds(0, 0, 280, 500);
  EXPECT_LT(box.ClientWidth(), 300);
  EXPECT_EQ(box.ClientHeight(), 200);
}

TEST(Geometry, FormsHostedBorderlessInAScrollBox) {
  TForm host(nullptr);
  host.SetClientWidth(400);
  host.SetClientHeight(300);
  auto* box = new TScrollBox(&host);
  box->SetParent(&host);
  box->SetAlign(alClient);
  auto* inner = new TForm(&host);
  bool activated = false;
  inner->OnActivate = [&](TObject*) { activated = true; };
  inner->SetBorderStyle(bsNone);
  inner->SetParent(box);
  inner->SetBounds(0, 0, 200, 150);
  host.Show();
  inner->Show();
  EXPECT_TRUE(activated);
  EXPECT_EQ(inner->ClientWidth(), 200);
  EXPECT_EQ(inner->Parent(), box);
  EXPECT_TRUE(inner->Showing());
}

}  // namespace

}  // namespace geometry_test
