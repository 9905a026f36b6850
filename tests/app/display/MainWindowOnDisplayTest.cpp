// The main window on a real X display with a window manager, against the
// shipped stack of seven units: once its panels are hosted it shows at the
// size it made itself around them (the seven panels scrolling in its panel
// area), on the smaller screen as on the larger, so that the larger screen
// never shows it smaller than the smaller does; and so after the window
// was sized twice in a row, as hosting does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MainWindowFixture.h"
#include "PageAgent.h"
#include "gui/WaitingForm.h"
#include "netlyx/msgqueue.h"
#include "panels/FrontPanelForm.h"
#include "vcl/Testing.h"

namespace main_window_on_display_test {

namespace {

using namespace vcl::testing;

// Limits of the waits for an effect, set for a loaded machine.
constexpr int HostingLimitMs = 60000;
constexpr int FrameLimitMs = 30000;
constexpr std::size_t StackUnits = 7;

class MainWindowOnDisplay : public apptest::MainWindowFixture {};

// The client area the main window makes itself around five or more panels:
// as wide as the widest panel and 3 pixels more, then 20 more for the scroll
// bar of its panel area, and 500 pixels high with its frame and menu bar.
TRect MadeForManyPanels(const TMainForm& main) {
    int widest = 0;
    for (const TFrontPanelForm* panel : main.PanelForms)
        widest = std::max(widest, panel->ClientWidth());
    const int frameAndMenu = main.Height() - main.ClientHeight();
    return {0, 0, widest + 3 + 20, 500 - frameAndMenu};
}

// The window manager frames and sizes a window a moment after the program
// asked: the check waits until the window shows the size it was made, and
// that size is the one the panels gave it, whatever the window manager
// reported on the way.
void ExpectShownAsMade(const TMainForm& main, const char* when) {
    const TRect made = MadeForManyPanels(main);
    const auto shownAsMade = [&] {
        syncWithWindowSystem();
        const TRect client = shownClientArea(&main);
        return client.Width() == made.Width() && client.Height() == made.Height();
    };
    waitUntil(shownAsMade, FrameLimitMs);
    const TRect client = shownClientArea(&main);
    EXPECT_EQ(client.Width(), made.Width()) << when;
    EXPECT_EQ(client.Height(), made.Height()) << when;
    EXPECT_EQ(main.ClientWidth(), made.Width()) << when;
    EXPECT_EQ(main.ClientHeight(), made.Height()) << when;
    std::printf("the main window at %dx%d %s: client area %dx%d shown, %dx%d made\n", Screen->Width(), Screen->Height(),
                when, client.Width(), client.Height(), main.ClientWidth(), main.ClientHeight());
    // With KSW_FOCUS_PICTURES naming a folder, the screen as it shows.
    if (const char* folder = std::getenv("KSW_FOCUS_PICTURES")) {
        runFor(300);
        EXPECT_TRUE(screenshotScreen(std::string(folder) + "/" + std::to_string(Screen->Width()) + "x" +
                                     std::to_string(Screen->Height()) + "-main-window.png"));
    }
}

TEST_F(MainWindowOnDisplay, ShowsTheSizeItMadeItself) {
    guitest::PageAgent agent(guitest::SimulatorData("ksw7430-stack.data"));
    ASSERT_TRUE(agent.Running());
    TMainForm& main = Show(agent.Port());
    // The application's main window, as the program's entry makes it.
    Application->SetMainForm(&main);
    ASSERT_TRUE(waitUntil(
        [&] { return main.PanelForms.size() == StackUnits && !WaitingForm && snmpMessageQueue().GetCount() == 0; },
        HostingLimitMs))
        << main.PanelForms.size() << " panels hosted";
    ExpectShownAsMade(main, "after hosting its panels");
    // Hosting sizes the window step by step, and the window manager reports
    // each size a moment after the program asked for it: a report of an
    // earlier size, arriving after the window was sized again, leaves the
    // window as the program sized it last.
    const int width = main.ClientWidth();
    main.SetClientWidth(width + 60);
    syncWithWindowSystem();
    main.SetClientWidth(width);
    ExpectShownAsMade(main, "after two sizes in a row");
}

} // namespace

} // namespace main_window_on_display_test
