// The time from the menu command of each registered generic page and
// dedicated window to the end of its first read, against kswsim serving
// the shipped data (SNMPv2c). A generic page's read ends with its first
// panel's completion (or the framework's report of a failure); a dedicated
// window's when, shown in its modal loop, it has no request outstanding.
// Each window is opened a few times and its median kept; prints the median
// over all windows, names the ten slowest, and the windows whose read
// failed or did not end. The floors, measured in the same run: for the
// median, a bare Qt list view of 100 rows of five columns in a window of
// the median window's size, filled and painted; for the slowest, a bare Qt
// dialog of the slowest window's size holding as many controls of each
// kind as it has, its list views with the window's rows, shown and
// painted, and the same dialog with only as many as have their widget when
// the read ends (the boxes of a port picker make theirs when first shown).
// A maximum over hundreds of medians picks whichever window a burst of the
// machine's load hit, so the five slowest are opened again, each in turn
// with its floors, many times: the slowest is the one with the highest
// median there, and its ratio the median of its rounds' ratios to the
// dialog of its controls with a widget. Prints the ratios against the
// goals.
//
// Usage: every_window_open [rounds] [data file] [handler]
//        (default 3, ksw7430-28du.data, every window; a handler opens
//        only its window, for a profile of it)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "app/PageGroups.h"
#include "bench/floors/BareWindows.h"
#include "bench/support/Arguments.h"
#include "bench/support/Figures.h"
#include "bench/support/ModuleAgent.h"
#include "bench/support/ModuleRun.h"
#include "bench/support/Sights.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "support/TestProcess.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double MedianGoalRatio = 1.5;
constexpr double SlowestGoalRatio = 2;
constexpr int FloorRows = 100;
constexpr size_t SlowestNamed = 10;
constexpr size_t Contenders = 5;
constexpr int ContenderRounds = 15;
constexpr int GiveUpMs = 10000;

struct Window {
    const GenericPageEntry* page; // nullptr for a dedicated window
    const char* handler;
    std::string title;
    TMenuItem* item;
    std::vector<double> times;
    std::string error;
    // Its controls at the end of its first read: all, and those with a widget.
    floors::DialogSight controls;
    floors::DialogSight widgets;
    double Median() const { return times[times.size() / 2]; }
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every generic page and dedicated window with the first menu item that
// names its handler.
std::vector<Window> RegisteredWindows(TMainForm& form) {
    std::vector<Window> windows;
    const auto add = [&](const GenericPageEntry* page, const char* handler, const char* title) {
        if (TMenuItem* item = MenuItemOf(form, handler))
            windows.push_back({page, handler, title ? title : "", item, {}, {}, {}, {}});
    };
    for (const PageGroup& group : PageGroups()) {
        for (const GenericPageEntry& entry : group.genericPages)
            add(&entry, entry.handler, entry.title);
        for (const DedicatedPageEntry& entry : group.dedicatedPages)
            add(nullptr, entry.handler, entry.title);
    }
    return windows;
}

// The floor of the median: rows as a port table shows them.
floors::ListSight PortRows(int width, int height) {
    floors::ListSight sight{width, height, {"Port", "Name", "Speed", "Frames", "Errors"}, {}};
    for (int row = 1; row <= FloorRows; ++row)
        sight.rows.push_back({std::to_string(row), "port-" + std::to_string(row), "1000", std::to_string(row * 1013),
                              std::to_string(row % 7)});
    return sight;
}

// The median of the floor's runs.
template <class Floor> double FloorMedian(int runs, Floor floor) {
    Figures figures;
    for (int run = 0; run < runs; ++run)
        figures.Add(floor());
    return figures.Median();
}

// Ends the measured run at the page's own completion of its first read,
// or at the framework's report of a failure.
void EndAtFirstRead(Window& window, TForm& form, Clock::time_point start, double& elapsed) {
    MxSNMPRequest2Edits* binder = static_cast<TConfigForm&>(form).Requests.at(0);
    const MxRequestDoneEvent own = binder->OnGetComplete;
    binder->OnGetComplete = [&window, &form, start, &elapsed, own](MxSNMPRequest2Controls* sender,
                                                                   const MxSNMPError& error) {
        if (elapsed < 0) {
            elapsed = MsSince(start);
            window.controls = DialogSightOf(form, false);
            window.widgets = DialogSightOf(form, true);
            if (error.Code != 0)
                window.error = error.Message;
            form.Close();
        }
        if (own)
            own(sender, error);
        else if (error.Code != 0)
            sender->OnGetError(error);
    };
    auto* giveUp = new TTimer(&form);
    giveUp->SetInterval(GiveUpMs);
    giveUp->OnTimer = [&form](TObject*) { form.Close(); };
    giveUp->SetEnabled(true);
}

// Ends the measured run once the shown window has no request outstanding.
void EndAtNoRequest(Window& window, TForm& form, Clock::time_point start, double& elapsed) {
    if (vcl::testing::waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, GiveUpMs))
        elapsed = MsSince(start);
    window.controls = DialogSightOf(form, false);
    window.widgets = DialogSightOf(form, true);
    if (window.title.empty())
        window.title = form.Caption();
    form.Close();
}

// One command; the milliseconds until the window's first read ended, or
// a negative number when no window showed or its read did not end within
// the limit.
double OpenOnce(Window& window) {
    double elapsed = -1;
    const auto start = Clock::now();
    vcl::testing::whenModal([&](TForm& form) {
        if (window.page)
            EndAtFirstRead(window, form, start, elapsed);
        else
            EndAtNoRequest(window, form, start, elapsed);
    });
    vcl::testing::click(window.item);
    vcl::testing::clearModalActions();
    return elapsed;
}

// A window opened again in turn with its floors: each opening's times and
// the ratios of each round.
struct Contender {
    Window* window;
    Figures ours, dialog, shown, dialogRatios, shownRatios;
};

// Opens each of the slowest windows `rounds` times, each opening followed by
// its floors, the windows in turn so that a burst of load falls on all of
// them alike. The contenders, slowest median first.
std::vector<Contender> Rematch(std::vector<Window>& windows, size_t count, int rounds) {
    std::vector<Contender> contenders;
    for (size_t i = 0; i < count && i < windows.size(); ++i)
        contenders.push_back({&windows[i], {}, {}, {}, {}, {}});
    for (int round = 0; round < rounds; ++round)
        for (Contender& contender : contenders) {
            const double ms = OpenOnce(*contender.window);
            const double dialog = floors::BareDialogMs(contender.window->controls);
            const double shown = floors::BareDialogMs(contender.window->widgets);
            contender.ours.Add(ms < 0 ? GiveUpMs : ms);
            contender.dialog.Add(dialog);
            contender.shown.Add(shown);
            contender.dialogRatios.Add(contender.ours.times.back() / dialog);
            contender.shownRatios.Add(contender.ours.times.back() / shown);
        }
    std::sort(contenders.begin(), contenders.end(),
              [](const Contender& a, const Contender& b) { return a.ours.Median() > b.ours.Median(); });
    return contenders;
}

size_t RowsShown(const floors::DialogSight& sight) {
    size_t rows = 0;
    for (const floors::ListSight& list : sight.lists)
        rows += list.rows.size();
    return rows;
}

void PrintWindow(const Window& window) {
    std::printf("  %7.1f ms  %s \"%s\" %s\n", window.Median(), window.page ? "page  " : "window", window.title.c_str(),
                window.handler);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = CountArgument(argc, argv, 1, 3);
    const std::string data = argc > 2 ? argv[2] : "ksw7430-28du.data";
    testsupport::TempDir dir;
    PrepareModule(dir);
    testsupport::TestProcess agent;
    if (!StartAgentForTheModule(agent, data, dir))
        return 1;
    TMainForm form(Application);
    AnsweredBoxes boxes;

    std::vector<Window> windows = RegisteredWindows(form);
    if (argc > 3)
        std::erase_if(windows, [only = std::string(argv[3])](const Window& w) { return w.handler != only; });
    if (windows.empty()) {
        std::fprintf(stderr, "no window is registered\n");
        return 1;
    }
    OpenOnce(windows.front()); // the toolkit's first window and the agent's first answers
    windows.front().error.clear();
    for (int round = 0; round < rounds; ++round)
        for (Window& window : windows) {
            const double ms = OpenOnce(window);
            window.times.push_back(ms < 0 ? GiveUpMs : ms);
            if (ms < 0)
                window.error = "no window showed, or its read did not end within the limit";
        }

    for (Window& window : windows)
        std::sort(window.times.begin(), window.times.end());
    std::sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) { return a.Median() > b.Median(); });
    const size_t pages = std::count_if(windows.begin(), windows.end(), [](const Window& w) { return w.page; });
    const Window& median = windows[windows.size() / 2];
    const double listFloor = FloorMedian(
        rounds, [&] { return floors::BareListViewMs(PortRows(median.widgets.width, median.widgets.height)); });
    std::printf("command to first read ended, %zu generic pages and %zu dedicated windows (v2c, %s, median of %d "
                "runs each): median %.1f ms, slowest %.1f ms\n",
                pages, windows.size() - pages, data.c_str(), rounds, median.Median(), windows.front().Median());
    std::printf("floor of the median: bare Qt list view of %d rows, filled and painted: %.1f ms\n", FloorRows,
                listFloor);
    std::printf("ratio median / floor %.2f (goal <= %.1f)\n", median.Median() / listFloor, MedianGoalRatio);

    const std::vector<Contender> contenders = Rematch(windows, Contenders, ContenderRounds);
    std::printf("the %zu slowest opened again, each in turn with its floors, %d times (median ms: window; bare dialog "
                "of its controls with a widget; of all its controls; median ratios window / dialog of those with a "
                "widget, of all):\n",
                contenders.size(), ContenderRounds);
    for (const Contender& contender : contenders)
        std::printf("  %7.1f %6.1f %6.1f %5.2f %5.2f  \"%s\" %s (%d with a widget of %d controls, %zu rows)\n",
                    contender.ours.Median(), contender.shown.Median(), contender.dialog.Median(),
                    contender.shownRatios.Median(), contender.dialogRatios.Median(), contender.window->title.c_str(),
                    contender.window->handler, contender.window->widgets.Total(), contender.window->controls.Total(),
                    RowsShown(contender.window->controls));
    // The floor a Qt programmer would write holds a widget for each control
    // the window shows with one: a port picker draws its boxes of the units
    // not shown as no widget at all.
    const Contender& slowest = contenders.front();
    std::printf("ratio slowest / floor of its controls with a widget (median of the rounds' ratios) %.2f (goal <= "
                "%.1f; to the dialog of all its controls %.2f)\n",
                slowest.shownRatios.Median(), SlowestGoalRatio, slowest.dialogRatios.Median());
    std::printf("the slowest %zu of the first runs:\n", std::min(SlowestNamed, windows.size()));
    for (size_t i = 0; i < SlowestNamed && i < windows.size(); ++i)
        PrintWindow(windows[i]);
    for (const Window& window : windows)
        if (!window.error.empty())
            std::printf("  read failed: \"%s\" %s: %s\n", window.title.c_str(), window.handler, window.error.c_str());
    return 0;
}
