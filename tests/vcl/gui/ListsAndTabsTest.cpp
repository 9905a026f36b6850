// Status bars, list views and page controls.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "vcl/Testing.h"

namespace lists_and_tabs_test {

using namespace vcl::testing;

namespace {

TEST(StatusBar, SimpleTextAndPanelTexts) {
  TForm form(nullptr);
  auto* bar = new TStatusBar(&form);
  bar->SetParent(&form);
  EXPECT_EQ(bar->Align(), alBottom);
  bar->SetSimpleText("Get: Ok!");
  EXPECT_EQ(bar->SimpleText(), "Get: Ok!");
  bar->Panels()->Add()->SetWidth(100);
  bar->Panels()->Add();
  (*bar->Panels())[1]->SetText("Receive at 10:00:00.");
  EXPECT_EQ(bar->Panels()->Items(1)->Text(), "Receive at 10:00:00.");
  EXPECT_EQ(bar->Panels()->Items(1)->Index(), 1);
}

struct ListViewTest : ::testing::Test {
  ListViewTest() {
    form.Show();
    view = new TListView(&form);
    view->SetParent(&form);
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    for (const char* caption : {"Index", "Name", "Mask"}) view->Columns()->Add()->SetCaption(caption);
    view->Columns()->Items(2)->SetWidth(0);
  }
  TListItem* addRow(const std::string& caption, const std::string& sub) {
    TListItem* item = view->Items()->Add();
    item->SetCaption(caption);
    item->SubItems()->Add(sub);
    return item;
  }
  TForm form{nullptr};
  TListView* view;
};

TEST_F(ListViewTest, OnChangeFollowsTheRowsAsTheyAreAdded) {
  std::vector<int> counts;
  view->OnChange = [&](TObject*, TListItem*, TItemChange) { counts.push_back(view->Items()->Count()); };
  addRow("1", "a");
  addRow("2", "b");
  EXPECT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), 2);
  EXPECT_EQ(view->Items()->Item(1)->SubItems()->Strings(0), "b");
  EXPECT_EQ(view->Columns()->Items(2)->Width(), 0);
}

// A row's texts given at once reach the list once, in its cells, and
// replace the sub-items it held.
TEST_F(ListViewTest, TextsGivenAtOnceAreOneChange) {
  view->Columns()->Items(2)->SetWidth(80);
  view->SetBounds(0, 0, 400, 100);
  TListItem* row = addRow("old", "x");
  row->SubItems()->Add("y");
  row->SubItems()->Add("z");
  std::vector<TItemChange> changes;
  view->OnChange = [&](TObject*, TListItem*, TItemChange change) { changes.push_back(change); };
  row->SetTexts("1", {"a", "b"});
  EXPECT_EQ(changes, std::vector<TItemChange>{ctText});
  EXPECT_EQ(row->Caption(), "1");
  ASSERT_EQ(row->SubItems()->Count(), 2);
  EXPECT_EQ(row->SubItems()->Strings(1), "b");
  Application->ProcessMessages();
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(paintedCellText(view, 0, column), std::vector<std::string>({"1", "a", "b"})[column]) << column;
}

// Each change of a row's sub-items shows in the cells it moves, whichever
// sub-item it touches, and leaves the cells before it as they were.
TEST_F(ListViewTest, SubItemsChangedAnywhereShowInTheirCells) {
  view->Columns()->Items(2)->SetWidth(80);
  view->Columns()->Add()->SetCaption("Port");
  view->SetBounds(0, 0, 400, 100);
  TListItem* row = addRow("1", "b");
  TStrings* cells = row->SubItems();
  struct Step {
    std::function<void()> change;
    std::vector<std::string> shown;
  };
  const std::vector<Step> steps = {
      {[&] { cells->Add("c"); }, {"b", "c", ""}},     {[&] { cells->Insert(0, "a"); }, {"a", "b", "c"}},
      {[&] { cells->Put(1, "B"); }, {"a", "B", "c"}}, {[&] { cells->Delete(0); }, {"B", "c", ""}},
      {[&] { cells->Delete(1); }, {"B", "", ""}},     {[&] { cells->Insert(1, "x"); }, {"B", "x", ""}},
      {[&] { cells->Clear(); }, {"", "", ""}},
  };
  for (size_t step = 0; step < steps.size(); ++step) {
    steps[step].change();
    Application->ProcessMessages();
    for (int column = 1; column <= 3; ++column)
      EXPECT_EQ(paintedCellText(view, 0, column), steps[step].shown[column - 1])
          << "step " << step << ", column " << column;
  }
}

// A value of thousands of characters is painted from what its column can
// show, and looks as it would whole; the cell keeps the whole value.
TEST_F(ListViewTest, AHugeCellIsPaintedFromWhatItsColumnCanShow) {
  view->SetBounds(0, 0, 300, 100);
  view->Columns()->Items(1)->SetWidth(120);
  std::string huge;
  while (huge.size() < 20000) huge += "0123456789ABCDEF";
  addRow("1", huge);
  addRow("2", "short");
  addRow("3", huge + "\nsecond line");
  Application->ProcessMessages();

  // The column takes the list's free space, and no more.
  const size_t shown = static_cast<size_t>(shownColumnWidth(view, 1)) + 1;
  EXPECT_LT(shown, 300u);
  const std::string painted = paintedCellText(view, 0, 1);
  EXPECT_EQ(painted, huge.substr(0, shown) + "\u2026");
  EXPECT_EQ(paintedCellText(view, 1, 1), "short");
  EXPECT_EQ(paintedCellText(view, 2, 1), huge + "\nsecond line");
  EXPECT_EQ(view->Items()->Item(0)->SubItems()->Strings(0), huge);

  const std::string whole = ::testing::TempDir() + "vcl_huge_cell.png", cut = ::testing::TempDir() + "vcl_cut_cell.png";
  ASSERT_TRUE(screenshot(view, whole));
  // As long as the column cannot show it either, a text of just the
  // characters kept is elided to the same picture.
  view->Items()->Item(0)->SubItems()->Put(0, huge.substr(0, shown));
  Application->ProcessMessages();
  ASSERT_TRUE(screenshot(view, cut));
  auto bytesOf = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_EQ(bytesOf(whole), bytesOf(cut));
}

TEST_F(ListViewTest, SelectionEventsAndClick) {
  addRow("1", "a");
  TListItem* second = addRow("2", "b");
  std::vector<std::string> log;
  view->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
    log.push_back(item->Caption() + (selected ? " on" : " off"));
  };
  view->OnClick = [&](TObject*) { log.push_back("click"); };
  view->OnDblClick = [&](TObject*) { log.push_back("double"); };
  selectItem(view, 0);
  selectItem(view, 1);
  doubleClick(view);
  EXPECT_EQ(log, (std::vector<std::string>{"1 on", "click", "1 off", "2 on", "click", "double"}));
  EXPECT_EQ(view->Selected(), second);
  EXPECT_EQ(view->ItemIndex(), 1);
  view->ClearSelection();
  EXPECT_EQ(view->Selected(), nullptr);
}

// A key that changes the selected row acts as a click on the row it
// chooses: the selection events, then OnClick, which finds the new row
// selected (or none, where Ctrl+Space let go of it, as Ctrl+click does). A
// key that leaves the selection as it was raises nothing, and nor does a
// row selected by the program.
TEST_F(ListViewTest, AKeyThatChoosesARowRaisesTheEventsOfAClickOnIt) {
  for (const char* caption : {"1", "2", "3", "4", "5"}) addRow(caption, "x");
  std::vector<std::string> log;
  view->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
    log.push_back(item->Caption() + (selected ? " on" : " off"));
  };
  view->OnClick = [&](TObject*) {
    log.push_back("click on " + (view->Selected() ? view->Selected()->Caption() : std::string("none")));
  };
  ASSERT_TRUE(waitActive(&form));
  selectItem(view, 1);
  struct Case {
    const char* what;
    uint16_t key;
    TShiftState shift;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"Down", VK_DOWN, 0, {"2 off", "3 on", "click on 3"}},
      {"Up", VK_UP, 0, {"3 off", "2 on", "click on 2"}},
      {"End", VK_END, 0, {"2 off", "5 on", "click on 5"}},
      {"Down on the last row", VK_DOWN, 0, {}},
      {"Home", VK_HOME, 0, {"5 off", "1 on", "click on 1"}},
      {"Page Down", VK_NEXT, 0, {"1 off", "5 on", "click on 5"}},
      {"Page Up", VK_PRIOR, 0, {"5 off", "1 on", "click on 1"}},
      {"Ctrl+Space on the row selected", VK_SPACE, ssCtrl, {"1 off", "click on none"}},
      {"Space on the row marked", VK_SPACE, 0, {"1 on", "click on 1"}},
      {"Space on the row selected", VK_SPACE, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    pressKey(view, c.key, c.shift);
    EXPECT_EQ(log, c.events);
  }
  log.clear();
  view->SetSelected(view->Items()->Item(3));
  view->ClearSelection();
  EXPECT_EQ(log, (std::vector<std::string>{"1 off", "4 on", "4 off"}));
}

// The mouse lets go of the selected row by a click beside the rows, or
// by Ctrl+click on the row; OnClick finds no row selected either way.
TEST_F(ListViewTest, AClickBesideTheRowsOrCtrlClickOnTheRowLetsGo) {
  addRow("1", "a");
  addRow("2", "b");
  std::vector<bool> selectedAtClick;
  view->OnClick = [&](TObject*) { selectedAtClick.push_back(view->Selected() != nullptr); };
  for (const bool ctrl : {false, true}) {
    SCOPED_TRACE(ctrl ? "Ctrl+click on the row" : "click below the rows");
    selectedAtClick.clear();
    clickRow(view, 1);
    ASSERT_EQ(view->Selected(), view->Items()->Item(1));
    if (ctrl)
      clickRow(view, 1, ssCtrl);
    else
      ASSERT_TRUE(clickBelowRows(view));
    EXPECT_EQ(view->Selected(), nullptr);
    EXPECT_EQ(selectedAtClick, (std::vector<bool>{true, false}));
  }
}

TEST_F(ListViewTest, GetItemAtFindsTheRowUnderAPoint) {
  view->SetBounds(0, 0, 300, 200);
  addRow("1", "a");
  addRow("2", "b");
  Application->ProcessMessages();
  EXPECT_EQ(view->GetItemAt(10, 190), nullptr);
  TListItem* found = nullptr;
  for (int y = 0; y < 80 && !found; ++y) found = view->GetItemAt(10, y);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Caption(), "1");
}

// The rows of a list that has the focus arrive after it took the focus
// (a page is read after it opens) or after a refresh emptied it: Space
// chooses the first of them, as it does when the rows were there first.
TEST_F(ListViewTest, SpaceChoosesTheFirstRowOfRowsThatCameAfterTheFocus) {
  ASSERT_TRUE(waitActive(&form));
  focus(view);
  for (const char* step : {"first read", "refresh"}) {
    SCOPED_TRACE(step);
    view->Clear();
    addRow("1", "a");
    addRow("2", "b");
    pressKeyAtFocus(VK_SPACE);
    EXPECT_EQ(view->Selected(), view->Items()->Item(0));
  }
}

// A list that loses its selected row, emptied or the row deleted, tells the
// window as a click beside the rows does, while the row is still listed.
TEST_F(ListViewTest, EmptyingTheListOrDeletingTheSelectedRowLetsGoOfIt) {
  struct Case {
    const char* what;
    std::function<void()> remove;
  };
  const Case cases[] = {
      {"list emptied", [&] { view->Items()->Clear(); }},
      {"selected row deleted", [&] { view->Items()->Delete(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->Clear();
    addRow("1", "a");
    addRow("2", "b");
    selectItem(view, 1);
    std::vector<std::string> log;
    view->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
      log.push_back(item->Caption() + (selected ? " on, " : " off, ") + std::to_string(view->Items()->Count()) +
                    " rows, " + (view->Selected() ? "one" : "none") + " selected");
    };
    c.remove();
    view->OnSelectItem = nullptr;
    EXPECT_EQ(log, std::vector<std::string>{"2 off, 2 rows, none selected"});
    EXPECT_EQ(view->Selected(), nullptr);
  }
  // A row deleted that was not selected leaves the selection alone.
  selectItem(view, 0);
  addRow("3", "c");
  int events = 0;
  view->OnSelectItem = [&](TObject*, TListItem*, bool) { ++events; };
  view->Items()->Delete(1);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(view->Selected(), view->Items()->Item(0));
}

TEST_F(ListViewTest, DeletingAndClearingItems) {
  addRow("1", "a");
  addRow("2", "b");
  view->Items()->Item(0)->Delete();
  EXPECT_EQ(view->Items()->Count(), 1);
  EXPECT_EQ(view->Items()->Item(0)->Caption(), "2");
  EXPECT_EQ(view->Items()->Item(0)->Index(), 0);
  view->Clear();
  EXPECT_EQ(view->Items()->Count(), 0);
}

// A list that only holds rows for others to read (the main window's unit
// list) is made wcWhenShown: it keeps its rows, columns and settings
// without a widget, and shows them all once it is shown.
struct HiddenListTest : ::testing::Test {
  HiddenListTest() {
    form.Show();
    view = new TListView(&form, wcWhenShown);
    view->SetVisible(false);
    view->SetParent(&form);
    view->SetRowSelect(true);
    view->SetGridLines(true);
    for (const char* caption : {"ID", "Model", "Hidden"}) view->Columns()->Add()->SetCaption(caption);
    view->Columns()->Items(2)->SetWidth(0);
    for (const char* unit : {"1", "2", "3"}) {
      TListItem* item = view->Items()->Add();
      item->SetCaption(unit);
      item->SubItems()->Add(std::string("KSW-7430-28DU/") + unit);
      item->SubItems()->Add("x");
    }
  }
  TForm form{nullptr};
  TListView* view;
};

TEST_F(HiddenListTest, HoldsItsRowsWithoutAWidgetUntilShown) {
  EXPECT_FALSE(view->HandleAllocated());
  EXPECT_EQ(view->Items()->Count(), 3);
  EXPECT_EQ(view->Items()->Item(2)->SubItems()->Strings(0), "KSW-7430-28DU/3");
  EXPECT_EQ(view->ItemIndex(), -1);
  view->Items()->Item(1)->SubItems()->Put(0, "KSW-7430-52Z");
  view->Items()->Delete(0);
  EXPECT_FALSE(view->HandleAllocated());

  view->SetVisible(true);
  ASSERT_TRUE(view->HandleAllocated());
  EXPECT_EQ(paintedCellText(view, 0, 1), "KSW-7430-52Z");
  EXPECT_EQ(paintedCellText(view, 1, 0), "3");
  EXPECT_EQ(shownColumnWidth(view, 2), 0);
  EXPECT_GT(shownColumnWidth(view, 1), 0);
  clickRow(view, 1);
  EXPECT_EQ(view->ItemIndex(), 1);
}

TEST_F(HiddenListTest, EmptiedAndFilledAgainItStaysWithoutAWidget) {
  int changes = 0;
  view->OnChange = [&](TObject*, TListItem*, TItemChange) { ++changes; };
  view->Items()->Clear();
  view->Items()->Add()->SetCaption("4");
  EXPECT_GT(changes, 0);
  EXPECT_EQ(view->Items()->Count(), 1);
  EXPECT_FALSE(view->HandleAllocated());
}

TEST_F(HiddenListTest, SelectingARowGivesItItsWidget) {
  int selected = 0;
  view->OnSelectItem = [&](TObject*, TListItem*, bool on) { selected += on; };
  view->SetItemIndex(2);
  EXPECT_TRUE(view->HandleAllocated());
  EXPECT_EQ(view->ItemIndex(), 2);
  EXPECT_EQ(selected, 1);
}

TEST(PageControl, OnChangeOnlyOnTheUsersTabChange) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetBounds(0, 0, 300, 200);
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  std::vector<TTabSheet*> sheets;
  for (const char* caption : {"Global", "Ports", "Hidden"}) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
    sheets.push_back(sheet);
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);  // the first sheet attached
  sheets[2]->SetTabVisible(false);
  EXPECT_TRUE(sheets[2]->PageIndex() == 2 && sheets[2]->TabIndex() == -1);
  pages->SetActivePageIndex(1);
  EXPECT_EQ(changes, 0);
  sheets[2]->SetPageIndex(0);
  EXPECT_EQ(pages->Pages(0), sheets[2]);
  sheets[2]->SetPageIndex(2);
  EXPECT_EQ(pages->Pages(2), sheets[2]);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  selectTab(pages, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_TRUE(sheets[0]->Visible());
  EXPECT_FALSE(sheets[1]->Visible());
  // Sheets fill the area below the tabs.
  pages->SetTabHeight(24);
  EXPECT_EQ(sheets[0]->Top(), 24);
  EXPECT_EQ(sheets[0]->Height(), 200 - 24);
  EXPECT_EQ(sheets[0]->Width(), 300);
}

// The tab strip is one Tab stop, between the controls before the page
// control and those of its page; the arrow keys switch its tabs (hidden
// ones skipped) as a click does, and Ctrl+Tab switches them from a control
// of the page.
TEST(PageControl, TheTabStripTakesTheFocusAndTheArrowKeysSwitchTheTabs) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 260);
  auto* before = new TEdit(&form);
  before->SetParent(&form);
  before->SetName("before");
  before->SetBounds(10, 10, 80, 21);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetName("pages");
  pages->SetBounds(10, 40, 300, 200);
  std::vector<std::string> log;
  pages->OnChange = [&](TObject*) { log.push_back("change " + pages->ActivePage()->Caption()); };
  std::vector<TEdit*> fields;
  for (const char* caption : {"Egress", "Hidden", "Forbidden Egress", "Untagged Ports"}) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
    auto* field = new TEdit(&form);
    field->SetParent(sheet);
    field->SetName(std::string("on ") + caption);
    field->SetBounds(10, 10, 80, 21);
    fields.push_back(field);
  }
  pages->Pages(1)->SetTabVisible(false);
  // A page control without a tab to show on the first page: no Tab stop,
  // and Ctrl+Tab from its field switches the tabs around it.
  auto* inner = new TPageControl(&form);
  inner->SetParent(pages->Pages(0));
  inner->SetBounds(10, 40, 200, 100);
  auto* innerSheet = new TTabSheet(inner);
  innerSheet->SetPageControl(inner);
  innerSheet->SetTabVisible(false);
  auto* innerField = new TEdit(&form);
  innerField->SetParent(innerSheet);
  innerField->SetName("inner");
  form.Show();
  ASSERT_TRUE(waitActive(&form));
  focus(before);
  const auto focusedName = [] { return focusedControl() ? focusedControl()->Name() : std::string("nothing"); };
  pressKeyAtFocus(VK_TAB);
  EXPECT_EQ(focusedName(), "pages");
  EXPECT_TRUE(pages->Focused());
  pressKeyAtFocus(VK_TAB);
  EXPECT_EQ(focusedName(), "on Egress");
  pressKeyAtFocus(VK_TAB, ssShift);
  EXPECT_EQ(focusedName(), "pages");

  struct Step {
    uint16_t key;
    TShiftState shift;
    const char* page;
  };
  const Step steps[] = {
      {VK_RIGHT, 0, "Forbidden Egress"},
      {VK_RIGHT, 0, "Untagged Ports"},
      {VK_RIGHT, 0, "Untagged Ports"},
      {VK_LEFT, 0, "Forbidden Egress"},
      {VK_LEFT, 0, "Egress"},
      {VK_TAB, ssCtrl, "Forbidden Egress"},
      {VK_TAB, ssCtrl | ssShift, "Egress"},
      {VK_TAB, ssCtrl | ssShift, "Untagged Ports"},
  };
  for (const Step& step : steps) {
    pressKeyAtFocus(step.key, step.shift);
    EXPECT_EQ(pages->ActivePage()->Caption(), step.page) << step.key << "/" << step.shift;
    EXPECT_EQ(focusedName(), "pages") << step.key << "/" << step.shift;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"change Forbidden Egress", "change Untagged Ports",
                                           "change Forbidden Egress", "change Egress", "change Forbidden Egress",
                                           "change Egress", "change Untagged Ports"}));
  // From a control of the page, Ctrl+Tab leaves the focus on the strip.
  pressKeyAtFocus(VK_TAB);
  EXPECT_EQ(focusedName(), "on Untagged Ports");
  pressKeyAtFocus(VK_TAB, ssCtrl);
  EXPECT_EQ(pages->ActivePage()->Caption(), "Egress");
  EXPECT_EQ(focusedName(), "pages");
  pressKey(pages, VK_RIGHT);
  EXPECT_EQ(pages->ActivePage()->Caption(), "Forbidden Egress");
  pressKey(pages, VK_LEFT);
  pressKeyAtFocus(VK_TAB);
  pressKeyAtFocus(VK_TAB);
  EXPECT_EQ(focusedName(), "inner");
  pressKeyAtFocus(VK_TAB, ssCtrl);
  EXPECT_EQ(pages->ActivePage()->Caption(), "Forbidden Egress");
  EXPECT_EQ(focusedName(), "pages");
}

// A strip too narrow for its shown tabs, with hidden ones after them (a
// picker's absent units): the arrow keys scroll the current tab into view,
// and the first tab never leaves a gap between itself and the strip's left
// edge.
TEST(PageControl, ArrowKeysScrollTheTabsWithoutAGap) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 500, 220);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetBounds(0, 0, 480, 180);
  for (int unit = 1; unit <= 12; ++unit) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetCaption("Unit" + std::to_string(unit) + " KSW-7430-28DU");
    sheet->SetPageControl(pages);
    sheet->SetTabVisible(unit <= 5);
  }
  form.Show();
  ASSERT_TRUE(waitActive(&form));
  focus(pages);
  for (const uint16_t key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT}) {
    pressKeyAtFocus(key);
    const auto [firstLeft, firstRight] = shownTabSpan(pages, 0);
    const auto [left, right] = shownTabSpan(pages, pages->ActivePageIndex());
    SCOPED_TRACE(pages->ActivePage()->Caption());
    EXPECT_LE(firstLeft, 0) << "a gap left of the first tab";
    EXPECT_GE(left, 0) << "the current tab starts left of the strip";
    EXPECT_LE(right, pages->Width()) << "the current tab ends right of the strip";
  }
}

TEST(PageControl, WithoutAVisibleTabTheSheetFillsTheControl) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetBounds(0, 0, 300, 200);
  auto* sheet = new TTabSheet(pages);
  sheet->SetPageControl(pages);
  sheet->SetTabVisible(false);
  EXPECT_EQ(sheet->Top(), 0);
  EXPECT_EQ(sheet->Height(), 200);
  sheet->SetTabVisible(true);
  EXPECT_EQ(sheet->Top(), 20);
  EXPECT_EQ(sheet->Height(), 180);
}

TEST(PageControl, OnChangingCanRefuseTheUsersChange) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  for (int i = 0; i < 2; ++i) (new TTabSheet(pages))->SetPageControl(pages);
  pages->OnChanging = [](TObject*, bool& allow) { allow = false; };
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  selectTab(pages, 1);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(changes, 0);
}

TEST(PageControl, TabVisibleIsSeparateFromTheSheetsVisibility) {
  TForm form(nullptr);
  form.Show();
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  std::vector<TTabSheet*> sheets;
  for (int i = 0; i < 2; ++i) {
    sheets.push_back(new TTabSheet(pages));
    sheets.back()->SetPageControl(pages);
  }
  // A sheet without a tab is still shown when it is made the active page.
  sheets[1]->SetTabVisible(false);
  pages->SetActivePage(sheets[1]);
  EXPECT_TRUE(sheets[1]->Showing());
  EXPECT_FALSE(sheets[0]->Visible());
  // Hiding the tab of the active sheet, or showing it, keeps the sheet active and shown.
  sheets[1]->SetTabVisible(true);
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_TRUE(sheets[1]->Showing());
  EXPECT_FALSE(sheets[0]->TabVisible());
  EXPECT_TRUE(sheets[1]->TabVisible());
}

}  // namespace

}  // namespace lists_and_tabs_test
