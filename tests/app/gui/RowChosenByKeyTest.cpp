// Each kind of list window that acts on a clicked row, opened from its
// menu item against kswsim serving the shipped single switch: a row chosen
// with the keys (Down, Up, End, Home, Page Down in the list) leaves the
// window as a click on that row does: what its fields, boxes and texts
// show, which controls take input, and the objects it reads for the row,
// at once and at its polls' next tick (a window that reads or polls the
// chosen row's counters reads that row's).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AgentLog.h"
#include "EveryWindowRun.h"
#include "WindowControls.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace row_chosen_by_key_test {

using namespace vcl::testing;

namespace {

// The windows, one of each kind that acts on a clicked row, and a window
// that follows its list's selection, as a control.
const std::string Handlers[] = {
    "StaticHostTable1Click",             // a generic table page
    "ACLCounterTable1Click",             // ACL Counter Table
    "EthernetProfile1Click",             // an ACL profile window
    "RuleOfEthernetInformation1Click",   // an ACL rule window
    "dot3ControlTable1Click",            // EtherLike counters of the row
    "dot3PauseTable1Click",              //
    "GVRP1Click",                        // 802.1p GARP Timer Table
    "CoSBandwidthControlSettings1Click", // Queue Bandwidth Control Settings
    "PortCounters1Click",                // a port's counters polled
    "UpstreamInterfaceTable1Click",      // a port-list table window
};

std::string ItemOf(const std::string& handler) {
    for (const HandlerItem& item : apptest::MenuItems())
        if (item.handler == handler)
            return item.item;
    return "";
}

void CollectComponents(TComponent* owner, std::vector<TComponent*>& found) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        found.push_back(owner->Components(i));
        CollectComponents(owner->Components(i), found);
    }
}

// What the window shows, control by control (in the order the window made
// them), and whether each takes input; a clock it shows moves between two
// visits by itself.
std::vector<std::string> ShownOn(TForm& window, const TListView* chosenIn) {
    std::vector<TComponent*> components;
    CollectComponents(&window, components);
    std::vector<std::string> shown;
    for (TComponent* component : components) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control || !control->Showing() || control == chosenIn)
            continue;
        std::string state;
        if (auto* edit = dynamic_cast<TEdit*>(control))
            state = "edit \"" + edit->Text() + "\"";
        else if (auto* combo = dynamic_cast<TComboBox*>(control))
            state = "choice " + std::to_string(combo->ItemIndex()) + " \"" + combo->Text() + "\"";
        else if (auto* box = dynamic_cast<TCheckBox*>(control))
            state = box->Checked() ? "ticked" : "unticked";
        else if (auto* text = dynamic_cast<TStaticText*>(control))
            state = "text \"" + apptest::WithoutTimeOfDay(text->Text()) + "\"";
        else if (auto* button = dynamic_cast<TButton*>(control))
            state = "button \"" + button->Text() + "\"";
        else if (auto* list = dynamic_cast<TListView*>(control)) {
            // Its rows by their first cells: the counters it shows advance
            // with every read, and what they are read for is in `read`.
            state = "list";
            for (int row = 0; row < list->Items()->Count(); ++row)
                state += " | " + list->Items()->Item(row)->Caption();
        } else
            continue;
        shown.push_back(state + (control->Enabled() ? "" : " (disabled)"));
    }
    return shown;
}

struct Visit {
    std::vector<std::string> shown;
    std::set<std::string> read; // the objects read, instances included
    bool operator==(const Visit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Visit& visit) {
    out << "\nshown:";
    for (const std::string& line : visit.shown)
        out << "\n  " << line;
    out << "\nread:";
    for (const std::string& oid : visit.read)
        out << " " << oid;
    return out;
}

struct KeyMove {
    const char* what;
    uint16_t key;
    // The row the move starts from, counted from the first (or, negative,
    // from the last: -1 the last row).
    int from;
};

const KeyMove Moves[] = {
    {"Down from the first row", VK_DOWN, 0},      {"Up from the last row", VK_UP, -1},
    {"End from the first row", VK_END, 0},        {"Home from the last row", VK_HOME, -1},
    {"Page Down from the first row", VK_NEXT, 0},
};

class RowChosenByKey : public apptest::EveryWindowRun {
protected:
    // A click on the row the move starts from, then the user's choice of
    // another row: what the window shows then, and what it read for it.
    Visit Chosen(TForm& window, TListView* list, int from, const std::function<void()>& choose) {
        clickRow(list, from);
        apptest::WaitWindowIdle(window, ReplyLimitMs);
        reads.SkipToEnd();
        choose();
        apptest::WaitWindowIdle(window, ReplyLimitMs);
        // The user waits for the window's polls.
        std::vector<TComponent*> components;
        CollectComponents(&window, components);
        for (TComponent* component : components)
            if (auto* timer = dynamic_cast<TTimer*>(component); timer && timer->Enabled())
                tick(timer);
        apptest::WaitWindowIdle(window, ReplyLimitMs);
        Visit visit{ShownOn(window, list), {}};
        for (const apptest::LoggedRequest& request : reads.New())
            if (request.pdu != "set")
                for (const guitest::LoggedBinding& binding : request.bindings)
                    visit.read.insert(request.pdu + " " + binding.Oid);
        return visit;
    }

    apptest::RequestLog reads{LogFile()};
};

TEST_P(RowChosenByKey, TheWindowShowsAndReadsTheRowAsAfterAClickOnIt) {
    const std::string item = ItemOf(GetParam());
    ASSERT_NE(item, "") << "no menu item opens " << GetParam();
    StartAgent();
    Open(item, [&](TForm& window) {
        apptest::WaitWindowIdle(window, ReplyLimitMs);
        TListView* list = apptest::ListOf(window);
        ASSERT_TRUE(list);
        const int rows = list->Items()->Count();
        ASSERT_GE(rows, 2) << "the shipped data has too few rows to choose among";
        for (const KeyMove& move : Moves) {
            SCOPED_TRACE(move.what);
            const int from = move.from < 0 ? rows + move.from : move.from;
            const Visit byKey = Chosen(window, list, from, [&] { pressKey(list, move.key); });
            const int to = list->ItemIndex();
            ASSERT_NE(to, from) << "the key chose no other row";
            const Visit byClick = Chosen(window, list, from, [&] { clickRow(list, to); });
            ASSERT_EQ(list->ItemIndex(), to);
            EXPECT_EQ(byKey, byClick) << "row " << to + 1 << " chosen with the key, then clicked";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Window, RowChosenByKey, ::testing::ValuesIn(Handlers), &apptest::MenuName);

} // namespace

} // namespace row_chosen_by_key_test
