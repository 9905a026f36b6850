// Every page and window of a top-level menu on a real X display with a
// window manager, as a user meets them, opened from its menu item, and a
// generic table's Add dialog opened from its page:
// - with the main window dragged to the screen's top-left corner (where a
//   window centred on it reaches furthest past the screen's edges), each
//   opens with its whole frame, title bar included, inside the screen's
//   available area, or, where it is larger than the area, its top-left
//   corner;
// - each shows the top-left corner of its client area once its reads
//   ended, where a window larger than the screen scrolls (its focus there
//   in view);
// - Tab, pressed through the X server from where the window puts the focus,
//   reaches every button that it shows enabled, and each control it reaches
//   is in view, inside the window's visible area and the screen's, as it
//   takes the focus; every control the window shows enabled can be
//   scrolled into view, as a mouse user scrolls to it (on the smaller
//   screen, where windows larger than the screen scroll, in the same
//   opening).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "EveryWindowRun.h"
#include "MainWindowFixture.h"
#include "PageAgent.h"
#include "PageCommandFixture.h"
#include "WindowWrites.h"
#include "app/PageMenuItems.h"
#include "gui/SNMPListViewPanel.h"
#include "netlyx/msgqueue.h"
#include "vcl/Buttons.h"
#include "vcl/Testing.h"

namespace every_window_on_display_test {

namespace {

using namespace vcl::testing;

// Limits of the waits for an effect: each wait ends as soon as the effect
// is there, so they are set for a loaded machine, where the test program,
// the X server and the window manager each wait their turn for a core.
constexpr int ReadLimitMs = 30000;
constexpr int FrameLimitMs = 30000;
constexpr int KeyLimitMs = 30000;

std::string Text(const TRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " to " + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

// Empty when the frame lies inside the area, or, along a side where it is
// larger than the area, starts inside it; otherwise what sticks out.
std::string OutsideOf(const TRect& frame, const TRect& area) {
    std::string outside;
    const bool fitsAcross = frame.Width() <= area.Width();
    const bool fitsDown = frame.Height() <= area.Height();
    if (frame.Left < area.Left || frame.Left >= area.Right || (fitsAcross && frame.Right > area.Right))
        outside += " across";
    if (frame.Top < area.Top || frame.Top >= area.Bottom || (fitsDown && frame.Bottom > area.Bottom))
        outside += " down";
    return outside.empty() ? "" : "frame " + Text(frame) + " sticks out" + outside + " of " + Text(area);
}

// The window once the window manager has framed and placed it.
TRect PlacedFrame(const TForm& window) {
    EXPECT_TRUE(
        waitUntil([&] { return shownFrame(&window).Height() > shownClientArea(&window).Height(); }, FrameLimitMs))
        << "the window manager did not frame \"" << window.Caption() << "\"";
    syncWithWindowSystem();
    return shownFrame(&window);
}

bool Within(const TControl* control, const TForm& window) {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == &window)
            return true;
    return false;
}

// The controls of the window a user sees and can act on, and of these the
// buttons.
void Collect(const TWinControl& parent, std::vector<const TWinControl*>& acted, std::vector<const TButton*>& buttons) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const auto* child = dynamic_cast<const TWinControl*>(parent.Controls(i));
        if (!child || !onScreen(child) || !child->CanFocus())
            continue;
        if (child->ControlCount() > 0) {
            Collect(*child, acted, buttons);
            continue;
        }
        acted.push_back(child);
        if (const auto* button = dynamic_cast<const TButton*>(child))
            buttons.push_back(button);
    }
}

struct TabRun {
    int stops = 0;
    int buttons = 0;
    int controls = 0;
    std::string missed;
    std::string outOfView;
    std::string beyondReach;
};

// The control as a failure names it: its name or kind, its text, where it lies.
std::string Named(const TWinControl& control) {
    std::string name = control.Name().empty() ? typeid(control).name() : control.Name();
    if (!control.Text().empty())
        name += " \"" + control.Text() + "\"";
    return " " + name + " at " + std::to_string(control.Left()) + "," + std::to_string(control.Top()) + " (" +
           std::to_string(control.Width()) + "x" + std::to_string(control.Height()) + ")";
}

// Tab pressed through the X server from the window's own focus, once more
// than there are controls to visit (each press moves the focus on where
// there are two or more): the buttons shown enabled that no Tab reached,
// the controls that took the focus out of view, and those that no
// scrolling brings into view.
TabRun TabThrough(TForm& window) {
    std::vector<const TWinControl*> acted;
    std::vector<const TButton*> buttons;
    Collect(window, acted, buttons);
    TabRun run;
    std::set<const TWinControl*> reached;
    if (TWinControl* first = focusedControl()) {
        reached.insert(first);
        if (!inView(first))
            run.outOfView += Named(*first);
    }
    if (acted.size() > 1) {
        const FocusTrail trail;
        const std::size_t presses = acted.size() + 1;
        std::string keys = "xdotool key --delay 0";
        for (std::size_t k = 0; k < presses; ++k)
            keys += " Tab";
        EXPECT_EQ(std::system(keys.c_str()), 0);
        waitUntil([&] { return trail.controls().size() >= presses; }, KeyLimitMs);
        for (TWinControl* control : trail.controls())
            if (Within(control, window))
                reached.insert(control);
        std::set<const TWinControl*> told;
        for (TWinControl* control : trail.outOfView())
            if (Within(control, window) && told.insert(control).second)
                run.outOfView += Named(*control);
    }
    run.stops = static_cast<int>(reached.size());
    run.buttons = static_cast<int>(buttons.size());
    run.controls = static_cast<int>(acted.size());
    for (const TButton* button : buttons)
        if (!reached.contains(button))
            run.missed += " \"" + button->Caption() + "\"";
    for (const TWinControl* control : acted)
        if (!scrolledIntoView(control))
            run.beyondReach += Named(*control);
    return run;
}

// The top-left corner of the window's frame as the X server has it now.
std::pair<int, int> FrameCorner(TForm& window) {
    syncWithWindowSystem();
    const TRect frame = shownFrame(&window);
    return {frame.Left, frame.Top};
}

// The frame's corner once the window manager has done placing it: the
// same for 200 ms (it may place a moved window in more than one step).
std::pair<int, int> SettledCorner(TForm& window) {
    using Clock = std::chrono::steady_clock;
    auto last = FrameCorner(window);
    auto since = Clock::now();
    waitUntil([&] {
        const auto now = FrameCorner(window);
        if (now != last) {
            last = now;
            since = Clock::now();
        }
        return Clock::now() - since >= std::chrono::milliseconds(200);
    });
    return last;
}

// The active window moved through the X server until its frame's top-left
// corner is the available area's, as a user drags it: a window manager
// takes the position asked for as the frame's or as the client area's, so
// each move asks again, corrected by where the frame landed (a manager that
// keeps part of a window on the screen may take more than two moves).
void DragToTheTopLeftCorner(TForm& window) {
    constexpr int MaxMoves = 8;
    ASSERT_TRUE(waitActive(&window));
    const TRect area = Screen->WorkAreaRect();
    const std::pair<int, int> corner{area.Left, area.Top};
    // The window manager may announce the active window a moment after Qt
    // sees it active: until then xdotool finds none, and the move is tried again.
    const auto move = [](std::pair<int, int> to) {
        const std::string command = "xdotool getactivewindow windowmove -- " + std::to_string(to.first) + " " +
                                    std::to_string(to.second) + " 2>/dev/null";
        return waitUntil([&] { return std::system(command.c_str()) == 0; });
    };
    auto asked = corner;
    // The window manager frames a window a moment after it is shown: a
    // correction taken from the frame before that would be off by the frame.
    auto landed = SettledCorner(window);
    std::string trail = "opened at " + std::to_string(landed.first) + "," + std::to_string(landed.second);
    for (int moves = 0; moves < MaxMoves && landed != corner; ++moves) {
        const auto before = landed;
        ASSERT_TRUE(move(asked));
        // Each move asks for a place other than where the frame is: it moves.
        ASSERT_TRUE(waitUntil([&] { return FrameCorner(window) != before; }, FrameLimitMs))
            << "the window did not move from " << before.first << "," << before.second;
        landed = SettledCorner(window);
        trail += "; asked " + std::to_string(asked.first) + "," + std::to_string(asked.second) + ", landed at " +
                 std::to_string(landed.first) + "," + std::to_string(landed.second);
        asked = {asked.first + corner.first - landed.first, asked.second + corner.second - landed.second};
    }
    ASSERT_TRUE(landed == corner) << trail;
}

struct Tally {
    int windows = 0;
    int dialogs = 0;
    int stops = 0;
    int buttons = 0;
    int controls = 0;
};

class EveryWindowOnDisplay : public apptest::MainWindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // The agent and the main window; `look` runs on each window of the
    // menu and on each Add dialog, while it is shown.
    void EveryWindow(const std::function<void(TForm& window, const char* kind)>& look) {
        guitest::PageAgent agent(guitest::SwitchData());
        ASSERT_TRUE(agent.Running());
        TMainForm& main = Show(agent.Port());
        // The application's main window, as the program's entry makes it:
        // the windows are centred on it.
        Application->SetMainForm(&main);
        ASSERT_TRUE(waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
        look(main, "main window");
        DragToTheTopLeftCorner(main);
        std::vector<std::string> items;
        for (const auto& command : apptest::CommandsOf<GenericPageEntry>(GetParam(), &apptest::GenericOf))
            items.push_back(command.item);
        for (const auto& command : apptest::CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf))
            items.push_back(command.item);
        for (const std::string& item : items) {
            SCOPED_TRACE(item);
            TMenuItem* menuItem = main.FindMenuItem(item);
            ASSERT_TRUE(menuItem) << "no menu item " << item;
            whileModal([&] { click(menuItem); },
                       [&](TForm& window) {
                           look(window, "window");
                           ++tally.windows;
                           apptest::WaitQuiet(window, ReadLimitMs);
                           ForEachAddDialog(window, look);
                           window.Close();
                       });
        }
    }

    // A generic table's Add dialog, where the page shows Add enabled.
    void ForEachAddDialog(TForm& page, const std::function<void(TForm& window, const char* kind)>& look) {
        for (TSNMPListViewPanel* table : pagetest::OwnedOf<TSNMPListViewPanel>(&page)) {
            TBitBtn* add = table->CtrlBtnPanel->AddBtn;
            if (!onScreen(add) || !add->Enabled())
                continue;
            whileModal([&] { click(add); },
                       [&](TForm& dialog) {
                           look(dialog, "dialog");
                           ++tally.dialogs;
                           dialog.Close();
                       });
            apptest::WaitQuiet(page, ReadLimitMs);
        }
    }

    std::string ScreenSize() const { return std::to_string(Screen->Width()) + "x" + std::to_string(Screen->Height()); }

    // With KSW_FOCUS_PICTURES naming a folder, the screen as the window
    // opened: <screen size>-<caption>.png.
    void Picture(const TForm& window) const {
        if (const char* folder = std::getenv("KSW_FOCUS_PICTURES")) {
            // The window manager and the window paint a moment after the frame is placed.
            runFor(300);
            std::string name = window.Caption().substr(0, window.Caption().find(':'));
            std::replace_if(
                name.begin(), name.end(), [](char c) { return c == ' ' || c == '/'; }, '_');
            EXPECT_TRUE(screenshotScreen(std::string(folder) + "/" + ScreenSize() + "-" + name + ".png"));
        }
    }

    Tally tally;
};

// The window's frame as the window manager placed it lies inside the
// screen's available area (a window whose frame was placed above it is
// moved down as soon as its frame is known).
void ExpectInsideTheScreen(TForm& window, const char* kind) {
    waitUntil([&] { return OutsideOf(PlacedFrame(window), Screen->WorkAreaRect()).empty(); }, FrameLimitMs);
    EXPECT_EQ(OutsideOf(PlacedFrame(window), Screen->WorkAreaRect()), "") << kind << " \"" << window.Caption() << "\"";
}

// Once the window's reads ended, before any key, the window shows the
// top-left corner of its client area, with the control it put the focus on.
void ExpectAtTheTopLeftCorner(TForm& window, const char* kind) {
    EXPECT_TRUE(apptest::WaitQuiet(window, ReadLimitMs)) << "still reading";
    const auto [across, down] = scrollPosition(&window);
    std::string focus;
    if (const TWinControl* focused = focusedControl(); focused && Within(focused, window))
        focus = Named(*focused);
    EXPECT_EQ(std::to_string(across) + "," + std::to_string(down), "0,0")
        << kind << " \"" << window.Caption() << "\" opens scrolled, its focus on" << focus;
}

// Once the window's reads ended, Tab reaches every button the window shows
// enabled and shows each control it reaches, and the mouse can reach every
// control the window shows enabled.
void ExpectEveryControlReachable(TForm& window, const char* kind, Tally& tally) {
    SCOPED_TRACE(std::string(kind) + " \"" + window.Caption() + "\"");
    EXPECT_TRUE(apptest::WaitQuiet(window, ReadLimitMs)) << "still reading";
    ASSERT_TRUE(waitActive(&window));
    const TabRun run = TabThrough(window);
    EXPECT_EQ(run.missed, "") << "Tab never reaches these buttons";
    EXPECT_EQ(run.outOfView, "") << "these controls take the focus out of view";
    EXPECT_EQ(run.beyondReach, "") << "no scrolling brings these controls into view";
    tally.stops += run.stops;
    tally.buttons += run.buttons;
    tally.controls += run.controls;
}

// Tab takes the same way through a window on either screen: the larger one
// checks where the windows open, the smaller one, where the windows larger
// than the screen scroll, both that and that every control can be reached,
// in one opening of each window.
TEST_P(EveryWindowOnDisplay, OpensInsideTheScreen) {
    EveryWindow([&](TForm& window, const char* kind) {
        ExpectInsideTheScreen(window, kind);
        Picture(window);
        ExpectAtTheTopLeftCorner(window, kind);
    });
    std::printf("%s at %s: %d windows and %d dialogs opened inside the screen\n", GetParam().c_str(),
                ScreenSize().c_str(), tally.windows, tally.dialogs);
}

TEST_P(EveryWindowOnDisplay, OpensInsideTheScreenAndEveryControlIsReachable) {
    EveryWindow([&](TForm& window, const char* kind) {
        ExpectInsideTheScreen(window, kind);
        Picture(window);
        ExpectAtTheTopLeftCorner(window, kind);
        ExpectEveryControlReachable(window, kind, tally);
    });
    std::printf("%s at %s: %d windows and %d dialogs opened inside the screen, %d Tab stops visited in view, %d "
                "buttons reached, %d controls within reach\n",
                GetParam().c_str(), ScreenSize().c_str(), tally.windows, tally.dialogs, tally.stops, tally.buttons,
                tally.controls);
}

std::vector<std::string> Menus() {
    std::vector<std::string> menus = apptest::MenusWith(&apptest::HasGenericPages);
    for (const std::string& menu : apptest::MenusWith(&apptest::HasDedicatedWindows))
        if (std::find(menus.begin(), menus.end(), menu) == menus.end())
            menus.push_back(menu);
    return menus;
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryWindowOnDisplay, ::testing::ValuesIn(Menus()), &apptest::MenuName);

} // namespace

} // namespace every_window_on_display_test
