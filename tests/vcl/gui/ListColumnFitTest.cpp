// A list view whose given column widths cut a header or a cell widens those
// columns: its key columns (the first shown one and those marked so) and
// every column whose texts the list is wide enough to show whole or are at
// most forty digits wide, to show them whole, the list scrolling where the
// columns come to overflow it. A column of longer texts takes what free
// space is left on the right of the last column, from left to right. No
// column gets narrower than its given width.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vcl/Testing.h"

namespace list_column_fit_test {

using namespace vcl::testing;

constexpr const char* LongMac = "00-11-22-33-44-55";
constexpr const char* LongAddress = "FE80:0000:0000:0000:0211:22FF:FE33:4455";
// Octets in hex, longer than the lists are wide.
const std::string LongOctets(64, 'C');

struct ListColumnFit : ::testing::Test {
  // A list `listWidth` wide with columns of the given captions and widths.
  void open(int listWidth, const std::vector<std::pair<std::string, int>>& columns) {
    form.SetBounds(0, 0, listWidth + 40, 300);
    form.Show();
    view = new TListView(&form);
    view->SetParent(&form);
    view->SetViewStyle(vsReport);
    view->SetBounds(10, 10, listWidth, 200);
    for (const auto& [caption, width] : columns) {
      TListColumn* column = view->Columns()->Add();
      column->SetCaption(caption);
      column->SetWidth(width);
    }
  }
  void addRow(const std::string& key, const std::vector<std::string>& others) {
    TListItem* item = view->Items()->Add();
    item->SetCaption(key);
    for (const std::string& text : others) item->SubItems()->Add(text);
  }
  // Lets the list size its columns as it does once rows have come in.
  void settle() {
    view->PaintAddedRows();
    Application->ProcessMessages();
  }
  int columnsWidth() const {
    int sum = 0;
    for (int i = 0; i < view->Columns()->Count(); ++i) sum += shownColumnWidth(view, i);
    return sum;
  }
  TForm form{nullptr};
  TListView* view = nullptr;
};

TEST_F(ListColumnFit, ANarrowKeyColumnGrowsIntoTheFreeSpaceToShowItsText) {
  open(350, {{"MAC Address", 40}, {"VID", 40}});
  addRow(LongMac, {"1"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 0)) << paintedCellText(view, 0, 0);
  EXPECT_EQ(shownColumnWidth(view, 1), 40);
  EXPECT_LE(columnsWidth(), 350);
}

TEST_F(ListColumnFit, ACutHeaderGrowsToShowItsText) {
  open(350, {{"Port", 40}, {"ACL State", 10}});
  addRow("1", {"Enabled"});
  settle();
  EXPECT_TRUE(headerShownWhole(view, 1));
  EXPECT_TRUE(cellShownWhole(view, 0, 1));
}

TEST_F(ListColumnFit, TheKeyColumnIsServedBeforeTheOthers) {
  // Room for the key's text, but not for that and the address as well.
  open(200, {{"MAC", 40}, {"Address", 40}});
  addRow(LongMac, {LongOctets});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 0));
  EXPECT_FALSE(cellShownWhole(view, 0, 1));
  EXPECT_LE(columnsWidth(), 200);
}

TEST_F(ListColumnFit, WithoutFreeSpaceACutColumnIsShownWholeAndTheListScrolls) {
  // A pixel or so to spare, far from what the texts need.
  open(200, {{"Port", 40}, {"MAC", 40}, {"Name", 100}});
  addRow("1", {LongMac, "x"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 1)) << paintedCellText(view, 0, 1);
  EXPECT_EQ(shownColumnWidth(view, 0), 40);
  EXPECT_EQ(shownColumnWidth(view, 2), 100);
  EXPECT_GT(columnsWidth(), 200);
}

TEST_F(ListColumnFit, WithoutFreeSpaceTheKeyColumnIsShownWholeAndTheListScrolls) {
  open(200, {{"MAC", 40}, {"Port", 40}, {"Name", 100}});
  addRow(LongMac, {"1", "x"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 0)) << paintedCellText(view, 0, 0);
  EXPECT_EQ(shownColumnWidth(view, 2), 100);
  EXPECT_GT(columnsWidth(), 200);
}

TEST_F(ListColumnFit, AKeyColumnIsShownWholeEvenWhereItsTextIsWiderThanTheList) {
  open(200, {{"VID", 40}, {"Name", 40}, {"State", 100}});
  view->Columns()->Items(1)->SetKey(true);
  addRow("1", {LongAddress + std::string(" ") + LongAddress, "On"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 1)) << paintedCellText(view, 0, 1);
  EXPECT_EQ(shownColumnWidth(view, 0), 40);
  EXPECT_EQ(shownColumnWidth(view, 2), 100);
}

TEST_F(ListColumnFit, ATextWiderThanTheListStaysCutAndItsColumnTakesTheFreeSpaceLeft) {
  open(300, {{"Port", 40}, {"Ports", 60}, {"MAC", 40}, {"State", 40}});
  addRow("1", {LongOctets, LongMac, "On"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 2)) << paintedCellText(view, 0, 2);
  EXPECT_FALSE(cellShownWhole(view, 0, 1));
  EXPECT_GT(shownColumnWidth(view, 1), 60);
  EXPECT_EQ(columnsWidth(), columnRoom(view));
}

TEST_F(ListColumnFit, WhereTheColumnsOverflowAlreadyTheKeyColumnIsShownWhole) {
  open(150, {{"MAC", 40}, {"Name", 140}, {"State", 60}});
  addRow(LongMac, {LongOctets, "On"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 0)) << paintedCellText(view, 0, 0);
  EXPECT_EQ(shownColumnWidth(view, 1), 140);
  EXPECT_EQ(shownColumnWidth(view, 2), 60);
}

TEST_F(ListColumnFit, AnAddressIsShownWholeInAListNarrowerThanIt) {
  open(150, {{"VID", 40}, {"Address", 100}});
  addRow("1", {LongAddress});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 1)) << paintedCellText(view, 0, 1);
  EXPECT_GT(columnsWidth(), 150);
}

TEST_F(ListColumnFit, AColumnThatFitsKeepsItsGivenWidth) {
  open(350, {{"Port", 120}, {"State", 60}});
  addRow("1", {"On"});
  settle();
  EXPECT_EQ(shownColumnWidth(view, 0), 120);
  EXPECT_EQ(shownColumnWidth(view, 1), 60);
}

TEST_F(ListColumnFit, RowsChangedLaterAreMeasuredToo) {
  open(350, {{"IP Address", 40}, {"Mask", 40}});
  addRow("1", {"2"});
  settle();
  view->Items()->Item(0)->SetCaption("10.90.90.90");
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 0)) << paintedCellText(view, 0, 0);
}

// A list kept hidden (the program's own store of rows) is not measured
// while hidden, and is sized as any other when it is shown.
TEST_F(ListColumnFit, AListHiddenWhileItsRowsCameInIsSizedWhenShown) {
  open(350, {{"MAC Address", 40}, {"IP Address", 40}});
  view->SetVisible(false);
  addRow(LongMac, {"10.90.90.90"});
  settle();
  view->Items()->Item(0)->SubItems()->Put(0, "192.168.100.200");
  settle();
  view->SetVisible(true);
  Application->ProcessMessages();
  EXPECT_TRUE(cellShownWhole(view, 0, 0)) << paintedCellText(view, 0, 0);
  EXPECT_TRUE(cellShownWhole(view, 0, 1)) << paintedCellText(view, 0, 1);
}

TEST_F(ListColumnFit, TheLastColumnSizedToItsHeaderTakesWhatTheOthersLeave) {
  open(350, {{"MAC", 40}, {"State", ColumnHeaderWidth}});
  addRow(LongMac, {"On"});
  settle();
  EXPECT_TRUE(cellShownWhole(view, 0, 0));
  EXPECT_TRUE(headerShownWhole(view, 1));
  EXPECT_GT(columnsWidth(), 300);
  EXPECT_LE(columnsWidth(), 350);
}

// A caption measured for one list is measured again for a list in another
// font, and a header of the same captions is as tall as its own font needs.
TEST_F(ListColumnFit, TheSameCaptionsInALargerFontAreFittedToThatFont) {
  open(350, {{"Port", 40}, {"ACL State", 10}});
  addRow("1", {"Enabled"});
  settle();
  TListView* small = view;
  open(350, {{"Port", 40}, {"ACL State", 10}});
  view->Font()->SetHeight(-24);
  addRow("1", {"Enabled"});
  settle();
  EXPECT_TRUE(headerShownWhole(view, 1));
  EXPECT_GT(shownColumnWidth(view, 1), shownColumnWidth(small, 1));
  EXPECT_GT(shownHeaderHeight(view), shownHeaderHeight(small));
}

// A cell text that cannot be wider than its column's widest so far is not
// measured; the columns come out as wide as where every text is measured.
// A shorter text may be the wider one; texts of other scripts and with
// combining marks are always measured, and so are texts longer than a
// name or an address.
struct TextsInTurn {
  std::vector<std::string> texts;  // added one a pass, in this order
  int measured;                    // AnyNumber: as the font's kerning and ligatures have it
};
constexpr int AnyNumber = -1;

TEST_F(ListColumnFit, OnlyTextsThatMayWidenTheColumnAreMeasuredAndTheWidthIsExact) {
  const std::string WideW(8, 'W');
  const TextsInTurn cases[] = {
      {{"iiiiii", "WWW"}, 2},
      {{"WWW", "iiiiii"}, 1},
      {{"VLAN 9", "VLAN 10"}, 2},
      {{"VLAN 10", "VLAN 9"}, 1},
      {{"88-88-88-88-88-88-88", LongMac}, 1},
      {{LongMac, "00-11-22-33-44-55-66"}, 2},
      {{WideW, "\u00e9t\u00e9"}, 1},
      {{WideW, "e\u0301te\u0301"}, 2},
      {{WideW, "\u0412\u041b\u0410\u041d"}, 2},
      {{WideW, "\u4e2d\u6587"}, 2},
      {{"iiiiiiiiiiii", "\u0428\u0428\u0428"}, 2},
      {{std::string(100, 'W'), std::string(80, 'i')}, 2},
      {{"AVAVAV", "To Wa", "ffi fl", "LTAV", "Yo.", "r, y.", "AVAVA\u00c9"}, AnyNumber},
  };
  for (const TextsInTurn& turn : cases) {
    SCOPED_TRACE(turn.texts.front() + " then " + turn.texts.back());
    open(600, {{"Name", 10}});
    const int before = cellTextsMeasured();
    for (const std::string& text : turn.texts) {
      addRow(text, {});
      settle();
    }
    if (turn.measured != AnyNumber) {
      EXPECT_EQ(cellTextsMeasured() - before, turn.measured);
    }
    const int fitted = shownColumnWidth(view, 0);
    int widest = 0;
    for (const std::string& text : turn.texts) {
      view->Items()->Clear();
      addRow(text, {});
      settle();
      widest = std::max(widest, shownColumnWidth(view, 0));
    }
    EXPECT_EQ(fitted, widest);
  }
}

}  // namespace list_column_fit_test
