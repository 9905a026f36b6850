// Windows with every kind of control, saved as PNG for a look.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Chart.h"
#include "vcl/Testing.h"

namespace look_test {

namespace {

// The control's picture, saved under `name` and read back.
std::unique_ptr<TPicture> Drawn(TControl* control, const std::string& name) {
  const std::string path = ::testing::TempDir() + name + ".png";
  EXPECT_TRUE(vcl::testing::screenshot(control, path));
  std::printf("screenshot: %s\n", path.c_str());
  auto shot = std::make_unique<TPicture>();
  shot->LoadFromFile(path);
  return shot;
}

// Pixels of the colour in the rectangle [left, right) x [top, bottom).
int CountOf(const TPicture& shot, TColor colour, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += shot.Pixel(x, y) == colour;
  return count;
}

// Pixels darker than the dialog's grey, as text and marks are drawn.
int DarkIn(const TPicture& shot, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += (shot.Pixel(x, y) & 0xFF) < 0x60;
  return count;
}

TEST(Look, DialogWithInputControls) {
  TForm form(nullptr);
  form.SetCaption("Port Settings");
  form.SetClientWidth(420);
  form.SetClientHeight(260);
  auto* menu = new TMainMenu(&form);
  for (const char* caption : {"System", "Layer 2 ", "Help"}) {
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  form.SetMenu(menu);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetAlign(alClient);
  auto* sheet = new TTabSheet(pages);
  sheet->SetCaption("Global");
  sheet->SetPageControl(pages);
  auto* other = new TTabSheet(pages);
  other->SetCaption("Ports");
  other->SetPageControl(pages);
  auto* label = new TLabel(&form);
  label->SetParent(sheet);
  label->SetBounds(10, 14, 60, 13);
  label->SetCaption("VLAN ID");
  auto* edit = new TEdit(&form);
  edit->SetParent(sheet);
  edit->SetBounds(90, 10, 121, 21);
  edit->SetText("100");
  auto* combo = new TComboBox(&form);
  combo->SetParent(sheet);
  combo->SetBounds(90, 40, 145, 21);
  combo->SetStyle(csDropDownList);
  combo->Items()->Add("enabled");
  combo->Items()->Add("disabled");
  combo->SetItemIndex(0);
  auto* box = new TCheckBox(&form);
  box->SetParent(sheet);
  box->SetBounds(90, 70, 97, 17);
  box->SetCaption("Tagged");
  box->SetChecked(true);
  auto* group = new TRadioGroup(&form);
  group->SetParent(sheet);
  group->SetBounds(250, 10, 150, 80);
  group->SetCaption("Mode");
  for (const char* item : {"auto", "manual"}) group->Items()->Add(item);
  group->SetItemIndex(1);
  auto* text = new TStaticText(&form);
  text->SetParent(sheet);
  text->SetAutoSize(false);
  text->SetBorderStyle(sbsSunken);
  text->SetBounds(90, 100, 96, 17);
  text->SetCaption("12");
  auto* memo = new TMemo(&form);
  memo->SetParent(sheet);
  memo->SetBounds(10, 130, 390, 60);
  memo->Lines()->Add("Set: Ok! Receive at 10:00:00.");
  form.Show();
  Application->ProcessMessages();
  const auto dialog = Drawn(&form, "vcl_dialog");
  EXPECT_EQ(dialog->Width(), 420);
  EXPECT_GT(dialog->Height(), 260) << "the menu bar stands above the client area";
  EXPECT_GT(DarkIn(*dialog, 0, 0, 420, dialog->Height() - 260), 0) << "menu captions";
  // The text boxes are white with their text at the left.
  const auto typed = Drawn(edit, "vcl_dialog_edit");
  EXPECT_EQ(typed->Pixel(typed->Width() - 10, typed->Height() / 2), clWhite);
  EXPECT_GT(DarkIn(*typed, 0, 0, 30, typed->Height()), 0) << "100";
  const auto lines = Drawn(memo, "vcl_dialog_memo");
  EXPECT_EQ(lines->Pixel(lines->Width() - 10, lines->Height() - 10), clWhite);
  EXPECT_GT(DarkIn(*lines, 0, 0, 100, 20), 0) << "the first line";
  // A tick shows in the ticked box, none in the unticked one.
  const int ticked = DarkIn(*Drawn(box, "vcl_dialog_ticked"), 0, 0, 17, 17);
  box->SetChecked(false);
  Application->ProcessMessages();
  EXPECT_LT(DarkIn(*Drawn(box, "vcl_dialog_unticked"), 0, 0, 17, 17), ticked);
}

// A report list of three ports with their TX and RX counts.
TListView* PortCountList(TForm& form) {
  auto* view = new TListView(&form);
  view->SetParent(&form);
  view->SetViewStyle(vsReport);
  for (const char* caption : {"Port Index", "TX", "RX"}) {
    TListColumn* column = view->Columns()->Add();
    column->SetCaption(caption);
    column->SetWidth(70);
  }
  for (const char* port : {"1", "2", "3"}) {
    TListItem* item = view->Items()->Add();
    item->SetCaption(port);
    item->SubItems()->Add("12");
    item->SubItems()->Add("17");
  }
  return view;
}

// Disabled controls are drawn greyed wherever their colours come from: a
// window whose font was changed, a control with a font colour of its own,
// a control that made its widget only when first shown.
TEST(Look, DisabledControlsLookDisabled) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  form.Font()->SetSize(9);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 300, 200);
  panel->Font()->SetColor(clNavy);
  std::vector<TControl*> controls = {new TButton(&form), new TCheckBox(&form), new TLabel(&form), new TEdit(&form),
                                     new TCheckBox(&form, wcWhenShown)};
  auto* ownColour = new TButton(&form);
  ownColour->Font()->SetColor(clRed);
  controls.push_back(ownColour);
  auto* deferred = new TButton(&form, wcWhenShown);
  deferred->Hide();
  controls.push_back(deferred);
  int top = 5;
  for (TControl* control : controls) {
    control->SetParent(panel);
    control->SetBounds(10, top, 120, 22);
    control->SetText("Delete");
    control->SetEnabled(false);
    top += 26;
  }
  form.Show();
  deferred->Show();
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_TRUE(vcl::testing::drawnDisabled(controls[i])) << "control " << i;
  Drawn(&form, "disabled-controls");
}

// The header of a list view reads as a header, not as a first row: its face
// differs from the rows' white, also around the captions.
TEST(Look, ListViewHeaderStandsApartFromTheRows) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(150);
  TListView* view = PortCountList(form);
  view->SetAlign(alClient);
  view->SetGridLines(true);
  form.Show();
  Application->ProcessMessages();
  const auto shot = Drawn(view, "vcl_list_header");
  // Beside the captions, in the header band and in the rows below it.
  const int x = 250;
  const TColor header = shot->Pixel(x, 6);
  EXPECT_EQ(shot->Pixel(x, shot->Height() - 10), clWhite);
  EXPECT_NE(header, clWhite) << "the header is drawn like the rows";
  EXPECT_NE(shot->Pixel(55, 6), clWhite) << "behind the first caption";
}

// A list view with the keyboard focus shows it: its frame takes another
// colour, and its current row, if any, is outlined. Both go when the focus
// moves on.
TEST(Look, ListViewMarksTheFocus) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(180);
  TListView* view = PortCountList(form);
  view->SetBounds(0, 0, 300, 150);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(0, 155, 100, 21);
  form.Show();
  ASSERT_TRUE(vcl::testing::waitActive(&form));
  vcl::testing::focus(edit);
  Application->ProcessMessages();
  const auto plain = Drawn(view, "vcl_list_unfocused");
  // The left edge, halfway down; the blank right part of the last column,
  // where only an outline of a row can be dark.
  const int frameY = view->Height() / 2;
  const auto outline = [&](const TPicture& shot) { return DarkIn(shot, 170, 0, 205, shot.Height()); };
  ASSERT_EQ(outline(*plain), 0);

  for (const int current : {-1, 1}) {
    SCOPED_TRACE(current < 0 ? "no current row" : "a current row");
    if (current >= 0) view->Items()->Item(current)->SetFocused(true);
    vcl::testing::focus(view);
    Application->ProcessMessages();
    const auto focused = Drawn(view, "vcl_list_focused" + std::to_string(current));
    EXPECT_NE(focused->Pixel(0, frameY), plain->Pixel(0, frameY)) << "the frame looks as without the focus";
    if (current >= 0) {
      EXPECT_GT(outline(*focused), 10) << "the current row is not outlined";
    }
    vcl::testing::focus(edit);
    Application->ProcessMessages();
    const auto left = Drawn(view, "vcl_list_left" + std::to_string(current));
    EXPECT_EQ(left->Pixel(0, frameY), plain->Pixel(0, frameY)) << "the frame keeps the mark";
    EXPECT_EQ(outline(*left), 0) << "a row keeps the outline";
  }
}

// A page control's tab strip and a check box, captioned or not, show the
// keyboard focus with a dark mark where a plain look has none: dots on the
// current tab, a frame around the caption or, without one, dots around the
// box. The mark goes when the focus moves on.
TEST(Look, TabStripAndCheckBoxesMarkTheFocus) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(160);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetBounds(0, 0, 300, 100);
  for (const char* caption : {"Egress", "Forbidden Egress"}) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
  }
  auto* captioned = new TCheckBox(&form);
  captioned->SetParent(&form);
  captioned->SetBounds(10, 110, 97, 17);
  captioned->SetCaption("Tagged");
  auto* bare = new TCheckBox(&form);
  bare->SetParent(&form);
  bare->SetBounds(120, 110, 17, 17);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(10, 135, 100, 21);
  form.Show();
  ASSERT_TRUE(vcl::testing::waitActive(&form));
  struct Case {
    TWinControl* control;
    const char* name;
    // Where the mark goes: the control's picture less its right and bottom margins.
    int right, bottom;
  };
  const Case cases[] = {{pages, "tabs", 60, 20}, {captioned, "captioned_box", 97, 17}, {bare, "bare_box", 17, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vcl::testing::focus(edit);
    Application->ProcessMessages();
    const int plain = DarkIn(*Drawn(c.control, std::string("vcl_focus_") + c.name + "_plain"), 0, 0, c.right, c.bottom);
    vcl::testing::focus(c.control);
    Application->ProcessMessages();
    const int marked =
        DarkIn(*Drawn(c.control, std::string("vcl_focus_") + c.name + "_marked"), 0, 0, c.right, c.bottom);
    EXPECT_GT(marked, plain + 10) << "no dark mark of the focus";
    vcl::testing::focus(edit);
    Application->ProcessMessages();
    EXPECT_EQ(DarkIn(*Drawn(c.control, std::string("vcl_focus_") + c.name + "_left"), 0, 0, c.right, c.bottom), plain)
        << "the mark stays";
  }
  Drawn(&form, "vcl_focus_window");
}

TEST(Look, LineChart) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(250);
  auto* chart = new TChart(&form);
  chart->SetParent(&form);
  chart->SetAlign(alClient);
  chart->SetLegendVisible(false);
  const TColor colours[] = {clRed, clGreen, clYellow};
  for (int s = 0; s < 3; ++s) {
    auto* series = new TLineSeries(&form);
    series->SetSeriesColor(colours[s]);
    chart->AddSeries(series);
    for (int i = 0; i < 20; ++i) series->Add((i * (s + 1)) % 7 + s, "", series->SeriesColor());
  }
  form.Show();
  Application->ProcessMessages();
  const auto shot = Drawn(&form, "vcl_chart");
  ASSERT_EQ(shot->Width(), 400);
  // Each series draws its line in its own colour across the plot.
  for (const TColor colour : colours) {
    EXPECT_GT(CountOf(*shot, colour, 0, 0, 200, 250), 50) << std::hex << colour;
    EXPECT_GT(CountOf(*shot, colour, 200, 0, 400, 250), 50) << std::hex << colour;
  }
}

}  // namespace

}  // namespace look_test
