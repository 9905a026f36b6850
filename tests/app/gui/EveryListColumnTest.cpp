// Every generic page and dedicated window of the registered groups, opened
// from its menu item against one kswsim serving the shipped single switch,
// its lists looked at on every tab once the reads have ended. A key column
// (the first shown one, and those that show the table's index), which tells
// the rows apart, shows its header and every cell whole; so does every other
// column while the list has room on the right of its last column, is wide
// enough to show the column whole, scrolling to it, or the texts are at most
// forty digits wide (an address). The columns still cut, of longer texts
// (octets in hex, port lists), are printed. Every edit and drop-down list
// shows the value it holds whole, unless the window (or the scrolling box
// it lies in) is at its widest and scrolls across: the field then keeps the
// width the window was designed with, and those are printed. A cell or an
// edit whose octets are no text (an OUI, a binary value) shows them in
// hexadecimal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BinaryShown.h"
#include "EveryWindowRun.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace every_list_column_test {

using namespace vcl::testing;

namespace {

constexpr int ReadLimitMs = vcl::testing::ReplyLimitMs;

// A column that cuts its header or cells: a key column, or one that the
// list has room for or is wide enough to show whole.
struct Cut {
    std::string text;
    bool key = false;
    bool couldShowWhole = false;
};

// What the lists of one menu's windows showed, and the columns they cut;
// the edits that held a value, and those that cut it.
struct Looked {
    int lists = 0;
    int columns = 0;
    int cells = 0;
    std::vector<Cut> cuts;
    int edits = 0;
    std::vector<std::string> cutEdits;
    std::vector<std::string> cutInScrollingAreas;
    std::vector<std::string> binaryNotInHex;
};

void WaitIdle(const TForm& window) {
    apptest::WaitWindowIdle(window, ReadLimitMs);
    // The lists size their columns at the next pass of the message loop.
    runFor(10);
}

std::string CellText(TListItem& row, int column) {
    if (column == 0)
        return row.Caption();
    return column - 1 < row.SubItems()->Count() ? row.SubItems()->Get(column - 1) : std::string();
}

std::string ListLabel(const TListView& view) {
    std::string label = view.Name().empty() ? "list" : view.Name();
    for (const TControl* c = view.Parent(); c; c = c->Parent())
        if (const auto* sheet = dynamic_cast<const TTabSheet*>(c))
            return label + " on tab \"" + sheet->Text() + "\"";
    return label;
}

// The list's columns that show the index of the table a binder of the
// window lists in it.
std::vector<bool> IndexColumns(const TForm& window, const TListView& view) {
    std::vector<bool> index(view.Columns()->Count(), false);
    for (MxSNMPRequest2Controls* driver : MxSNMPRequest2Controls::OwnedBy(&window)) {
        const auto* binder = dynamic_cast<const MxSNMPRequest2Edits*>(driver);
        if (!binder || binder->ListView != &view)
            continue;
        const std::vector<int> order = binder->ColumnOrder();
        for (size_t column = 0; column < order.size() && column < index.size(); ++column)
            index[column] = order[column] < binder->Request.VarList.KeyCount;
    }
    return index;
}

void CollectCutsOf(const TForm& window, TListView& view, Looked& looked) {
    TListColumns& columns = *view.Columns();
    TListItems& rows = *view.Items();
    const int free = freeColumnSpace(&view);
    const std::vector<bool> index = IndexColumns(window, view);
    ++looked.lists;
    bool firstShown = true;
    for (int column = 0; column < columns.Count(); ++column) {
        const int width = shownColumnWidth(&view, column);
        if (width <= 0)
            continue;
        const bool key = firstShown || index[column];
        firstShown = false;
        ++looked.columns;
        looked.cells += rows.Count();
        const bool header = !headerShownWhole(&view, column);
        int cutCells = 0;
        std::string widest;
        for (int row = 0; row < rows.Count(); ++row) {
            const std::string cell = CellText(*rows.Item(row), column);
            if (cell.empty() || cellShownWhole(&view, row, column))
                continue;
            ++cutCells;
            if (listTextWidth(&view, cell) > listTextWidth(&view, widest))
                widest = cell;
        }
        if (!header && cutCells == 0)
            continue;
        std::string text = ListLabel(view) + ", column \"" + columns.Items(column)->Caption() + "\" (" +
                           std::to_string(width) + " px) cuts";
        if (header)
            text += " its header";
        if (cutCells > 0)
            text += std::string(header ? " and" : "") + " " + std::to_string(cutCells) + " of " +
                    std::to_string(rows.Count()) + " cells, the widest \"" + widest + "\"";
        text += "; room on the right: " + std::to_string(free) + " px";
        // The cell's margins and grid line, and then some.
        constexpr int Margins = 16;
        const int wholeUpTo = std::max(columnRoom(&view), listTextWidth(&view, std::string(40, '0')) + Margins);
        const bool fits = header || listTextWidth(&view, widest) + Margins <= wholeUpTo;
        looked.cuts.push_back({text, key, free > 0 || fits});
    }
}

// An edit or drop-down list that holds a value and cannot show it whole.
void LookAtField(const TWinControl& field, bool fits, Looked& looked) {
    if (field.Text().empty())
        return;
    ++looked.edits;
    if (fits)
        return;
    const std::string text = (field.Name().empty() ? "a field" : field.Name()) + " at " + std::to_string(field.Left()) +
                             "," + std::to_string(field.Top()) + " (" + std::to_string(field.Width()) + " px) cuts \"" +
                             field.Text() + "\"";
    (inAreaScrollingAcross(&field) ? looked.cutInScrollingAreas : looked.cutEdits).push_back(text);
}

void CollectCutsUnder(const TForm& window, const TWinControl& parent, Looked& looked) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child || !onScreen(child))
            continue;
        if (auto* edit = dynamic_cast<TEdit*>(child))
            LookAtField(*edit, editTextFits(edit), looked);
        if (auto* combo = dynamic_cast<TComboBox*>(child))
            LookAtField(*combo, comboTextFits(combo), looked);
        if (auto* view = dynamic_cast<TListView*>(child); view && view->Columns()->Count() > 0)
            CollectCutsOf(window, *view, looked);
        CollectCutsUnder(window, *child, looked);
    }
}

void CollectPageControls(const TWinControl& parent, std::vector<TPageControl*>& found) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(parent.Controls(i))) {
            if (auto* pages = dynamic_cast<TPageControl*>(child))
                found.push_back(pages);
            CollectPageControls(*child, found);
        }
}

void CollectBinaryNotInHex(const TWinControl& parent, Looked& looked) {
    for (std::string& problem : apptest::BinaryNotShownInHex(parent))
        looked.binaryNotInHex.push_back(std::move(problem));
}

// The window's lists and edits, tab by tab as the user opens them.
void LookAtListsOf(TForm& window, Looked& looked) {
    WaitIdle(window);
    CollectCutsUnder(window, window, looked);
    CollectBinaryNotInHex(window, looked);
    std::vector<TPageControl*> pageControls;
    CollectPageControls(window, pageControls);
    for (TPageControl* pages : pageControls) {
        const int shown = pages->ActivePageIndex();
        for (int tab = 0; tab < pages->PageCount(); ++tab) {
            if (tab == shown || !pages->Pages(tab)->TabVisible() || !onScreen(pages))
                continue;
            selectTab(pages, pages->Pages(tab)->TabIndex());
            WaitIdle(window);
            CollectCutsUnder(window, *pages->Pages(tab), looked);
            CollectBinaryNotInHex(*pages->Pages(tab), looked);
        }
    }
}

bool HasWindows(const std::string& menu) {
    return apptest::HasGenericPages(menu) || apptest::HasDedicatedWindows(menu);
}

using EveryListColumn = apptest::EveryWindowRun;

TEST_P(EveryListColumn, CutsNoTextTheWindowCouldShowWhole) {
    std::vector<std::pair<std::string, std::string>> windows;
    for (const auto& [entry, item] : apptest::CommandsOf<GenericPageEntry>(GetParam(), &apptest::GenericOf))
        windows.emplace_back(entry->handler, item);
    for (const auto& [entry, item] : apptest::CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf))
        windows.emplace_back(entry->handler, item);
    StartAgent();
    Looked looked;
    std::vector<std::string> widerThanTheList;
    for (const auto& [handler, item] : windows) {
        SCOPED_TRACE(handler);
        Open(item, [&, handler = handler](TForm& window) {
            looked.cuts.clear();
            looked.cutEdits.clear();
            looked.binaryNotInHex.clear();
            LookAtListsOf(window, looked);
            for (const std::string& cut : looked.cutEdits)
                ADD_FAILURE() << "an edit or drop-down list cuts the value it holds: " << cut;
            for (const std::string& problem : looked.binaryNotInHex)
                ADD_FAILURE() << problem;
            for (const std::string& cut : looked.cutInScrollingAreas)
                widerThanTheList.push_back(handler + ": " + cut + ", in an area scrolling across");
            looked.cutInScrollingAreas.clear();
            for (const Cut& cut : looked.cuts) {
                EXPECT_FALSE(cut.key) << "the key column is cut: " << cut.text;
                EXPECT_FALSE(!cut.key && cut.couldShowWhole)
                    << "a column the list could show whole is cut: " << cut.text;
                if (!cut.key && !cut.couldShowWhole)
                    widerThanTheList.push_back(handler + ": " + cut.text);
            }
        });
    }
    std::printf("%s: %zu windows opened; %d lists, %d columns, %d cells, %d edits and drop-down lists holding a value "
                "looked at\n",
                GetParam().c_str(), windows.size(), looked.lists, looked.columns, looked.cells, looked.edits);
    for (const std::string& cut : widerThanTheList)
        std::printf("  a text wider than its list or edit: %s\n", cut.c_str());
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryListColumn, ::testing::ValuesIn(apptest::MenusWith(&HasWindows)),
                         &apptest::MenuName);

} // namespace

} // namespace every_list_column_test
