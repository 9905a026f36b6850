// Every dedicated window and every generic page that lists rows, opened
// from its menu item against kswsim serving the shipped single switch with
// two more rows in every table whose first index is an integer, the agent
// answering each request late while the window's first read runs: as soon as the list shows its first row, and while
// the rest is still being read, the user selects that row and presses one button that writes or asks about the row (in
// turn, each in a window of its own: the first number field emptied, which the write refuses, and its write button;
// each write button and each Edit as they stand; each Delete with its question answered No). Whatever the press did,
// once the window is quiet every list shows as many rows as it does when read whole without a press (read again where
// the press deleted a row): a read the press stopped is read again, never left half read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AgentMoods.h"
#include "EveryWindowRun.h"
#include "RowVariants.h"
#include "TypedFields.h"
#include "WindowWrites.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace write_during_read_test {

namespace {

using apptest::CommandsOf;

// How late each answer comes while the first read runs: the user's press
// meets the read out, yet the window opens in a moment.
constexpr const char* LateAnswers = "delay:50";

// A press of the user's, found afresh in each window opened.
struct Press {
    enum Kind { Emptied, Write, Edit, Delete };
    Kind kind;
    size_t index; // among the window's buttons of the kind
};

std::string Text(const Press& press) {
    const char* names[] = {"a number emptied and its write button", "write button", "Edit", "Delete"};
    return std::string(names[press.kind]) + (press.kind == Press::Emptied ? "" : " " + std::to_string(press.index + 1));
}

std::vector<TButton*> DeleteButtons(const TWinControl& window) {
    std::vector<TButton*> buttons;
    apptest::EachControl(window, [&](TControl& control) {
        if (auto* button = dynamic_cast<TButton*>(&control))
            if (button->Showing() && button->Enabled() &&
                (button->Caption() == "Delete" || button->Caption() == "&Delete"))
                buttons.push_back(button);
    });
    return buttons;
}

std::vector<TButton*> ButtonsOf(const TForm& window, Press::Kind kind) {
    switch (kind) {
    case Press::Write:
        return apptest::WriteButtons(window);
    case Press::Edit:
        return apptest::EditButtons(window);
    case Press::Delete:
        return DeleteButtons(window);
    case Press::Emptied:
        break;
    }
    return {};
}

// The first number field of the window (no key: a key names the row) that
// the user can empty, with the write button next to it.
TEdit* NumberField(const TForm& window, TControl*& button) {
    for (const MxSNMPRequest2Edits* binder : apptest::BindersOf(window)) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            const int index = binding->VarIndex;
            const MxSNMPVarDef& var = *vars.GetVar(index);
            const bool number = var.Syntax == SYN_INTEGER || var.Syntax == SYN_UINTEGER || var.Syntax == SYN_GUAGE;
            if (!number || var.Options || *var.Oid == ' ' || !vars.IsSettable(index) ||
                (vars.IsTable() && index < vars.KeyCount) || binding->Controls.size() != 1)
                continue;
            auto* edit = dynamic_cast<TEdit*>(binding->Controls[0]);
            if (edit && edit->Showing() && edit->Enabled() && apptest::WindowOf(*edit) == &window &&
                (button = apptest::NearestWriteButton(window, *edit)))
                return edit;
        }
    }
    return nullptr;
}

// The rows each list of the window shows, in the order of its binders.
std::vector<int> ListRows(const TForm& window) {
    std::vector<int> rows;
    for (const MxSNMPRequest2Edits* binder : apptest::BindersOf(window))
        if (binder->ListView)
            rows.push_back(binder->ListView->Items()->Count());
    return rows;
}

// A list whose binder is still reading, once it shows a row.
TListView* ListBeingRead(const TForm& window) {
    for (const MxSNMPRequest2Edits* binder : apptest::BindersOf(window))
        if (binder->ListView && binder->Busy && binder->ListView->Items()->Count() > 0 && binder->ListView->Showing())
            return binder->ListView;
    return nullptr;
}

// No request is out and no binder of the window is busy.
bool Quiet(const TForm& window) {
    const std::vector<MxSNMPRequest2Edits*> binders = apptest::BindersOf(window);
    return snmpMessageQueue().GetCount() == 0 &&
           std::none_of(binders.begin(), binders.end(), [](const auto* binder) { return binder->Busy != 0; });
}

std::string RowsText(const std::vector<int>& rows) {
    std::string text;
    for (int count : rows)
        text += (text.empty() ? "" : ", ") + std::to_string(count);
    return text;
}

class WriteDuringRead : public apptest::EveryWindowRun {
protected:
    void SetUp() override {
        const apptest::AgentData data;
        const std::string rows = dir.file("more-rows.data");
        testsupport::writeFile(rows, apptest::MoreRows(data.file));
        StartAgent({"--control", dir.file("control"), "--data", rows}, data);
        ASSERT_NE(port, 0);
        moods = std::make_unique<apptest::AgentMoods>(agent, dir.file("control"));
    }

    // The presses the window offers with its first rows selected, and the
    // rows its lists show when read whole.
    std::vector<Press> PressesOf(const std::string& item, std::vector<int>& whole) {
        std::vector<Press> presses;
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            whole = ListRows(window);
            apptest::SelectFirstRows(window);
            apptest::WaitQuiet(window);
            TControl* button = nullptr;
            if (NumberField(window, button))
                presses.push_back({Press::Emptied, 0});
            for (Press::Kind kind : {Press::Write, Press::Edit, Press::Delete})
                for (size_t i = 0; i < ButtonsOf(window, kind).size(); ++i)
                    presses.push_back({kind, i});
        });
        return presses;
    }

    // Makes the press on the row selected while the list is read; false
    // when the window no longer offers it.
    bool Make(TForm& window, const Press& press) {
        vcl::testing::MessageBoxResponder boxes([](const std::string&) {});
        if (press.kind == Press::Delete)
            // The question whether to delete is answered No: nothing is written.
            boxes.choose([](const vcl::testing::MessageBoxRecord& box) {
                return box.buttons.find("Cancel") != std::string::npos ? mrCancel
                       : box.buttons.find("No") != std::string::npos   ? mrNo
                                                                       : mrOk;
            });
        else
            boxes.affirm("");
        if (press.kind == Press::Emptied) {
            TControl* button = nullptr;
            TEdit* edit = NumberField(window, button);
            if (!edit)
                return false;
            apptest::TypeInto(edit, "");
            apptest::ClickClosingDialogs(button);
            return true;
        }
        const std::vector<TButton*> buttons = ButtonsOf(window, press.kind);
        if (press.index >= buttons.size())
            return false;
        if (press.kind == Press::Edit) {
            bool pressed = false;
            apptest::PressEdit(*buttons[press.index], 0, pressed);
        } else {
            apptest::ClickClosingDialogs(buttons[press.index]);
        }
        return true;
    }

    // Opens the window with late answers, makes the press as soon as a list
    // shows its first row while it is still read, and holds every list to
    // the rows it shows when read whole.
    void PressDuringRead(const std::string& handler, const std::string& item, const Press& press,
                         const std::vector<int>& whole) {
        SCOPED_TRACE(Text(press));
        moods->Faults({LateAnswers});
        bool met = false;
        std::vector<int> rows;
        Open(item, [&](TForm& window) {
            TListView* list = nullptr;
            vcl::testing::waitUntil([&] { return (list = ListBeingRead(window)) != nullptr || Quiet(window); },
                                    vcl::testing::ReplyLimitMs);
            if (list) {
                vcl::testing::selectItem(list, 0);
                met = ListBeingRead(window) && Make(window, press);
            }
            moods->Faults({});
            ASSERT_TRUE(apptest::WaitQuiet(window));
            if (!met) {
                ++tally.notMet;
                return;
            }
            ++tally.met;
            rows = ListRows(window);
        });
        // A Delete that does not ask deletes the row: the lists are held to
        // what the agent holds now.
        if (met && rows != whole) {
            std::vector<int> now;
            PressesOf(item, now);
            EXPECT_EQ(rows, now) << handler << ": " << Text(press)
                                 << " pressed while the list was read; the lists show " << RowsText(rows)
                                 << " rows, read whole " << RowsText(now);
        }
        moods->Faults({});
        moods->Reset();
    }

    void EachWindow(const std::vector<std::pair<std::string, std::string>>& windows) {
        for (const auto& [handler, item] : windows) {
            SCOPED_TRACE(handler);
            std::vector<int> whole;
            const std::vector<Press> presses = PressesOf(item, whole);
            if (whole.empty())
                continue;
            ++tally.windows;
            for (const Press& press : presses)
                PressDuringRead(handler, item, press, whole);
        }
        std::printf("%s: %d windows with lists, %d presses while a list was read, %d found it read already\n",
                    GetParam().c_str(), tally.windows, tally.met, tally.notMet);
    }

    struct Tally {
        int windows = 0;
        int met = 0;
        int notMet = 0;
    };
    Tally tally;
    std::unique_ptr<apptest::AgentMoods> moods;
};

using WriteDuringReadInDedicatedWindows = WriteDuringRead;
using WriteDuringReadInGenericPages = WriteDuringRead;

TEST_P(WriteDuringReadInDedicatedWindows, LeavesTheListWhole) {
    std::vector<std::pair<std::string, std::string>> windows;
    for (const auto& [entry, item] : CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf))
        windows.emplace_back(entry->handler, item);
    EachWindow(windows);
}

TEST_P(WriteDuringReadInGenericPages, LeavesTheListWhole) {
    std::vector<std::pair<std::string, std::string>> windows;
    for (const auto& [entry, item] : CommandsOf<GenericPageEntry>(GetParam(), &apptest::GenericOf))
        windows.emplace_back(entry->handler, item);
    EachWindow(windows);
}

INSTANTIATE_TEST_SUITE_P(Menu, WriteDuringReadInDedicatedWindows,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)), &apptest::MenuName);
INSTANTIATE_TEST_SUITE_P(Menu, WriteDuringReadInGenericPages,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasGenericPages)), &apptest::MenuName);

} // namespace

} // namespace write_during_read_test
