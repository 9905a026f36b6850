// The time from the menu command of each registered generic page and
// dedicated window to the end of its first read, against kswsim serving
// the shipped data (SNMPv2c). A generic page's read ends with its first
// panel's completion (or the framework's report of a failure); a dedicated
// window's when, shown in its modal loop, it has no request outstanding.
// Each window is opened a few times and its median kept; prints the median
// over all windows and the slowest, names the ten slowest, and the windows
// whose read failed or did not end. The floors, measured in the same run:
// for the median, a bare Qt list view of 100 rows of five columns in a
// window of the median window's size, filled and painted; for the slowest,
// a bare Qt dialog of the slowest window's size holding as many controls of
// each kind as it has, shown and painted, and the same dialog with only as
// many as have their widget when the read ends (the boxes of a port picker
// make theirs when first shown). Prints the ratios against the goals.
//
// Usage: every_window_open [rounds] [data file] [handler]
//        (default 3, ksw7430-28du.data, every window; a handler opens
//        only its window, for a profile of it)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "app/PageGroups.h"
#include "app/PageMenuItems.h"
#include "bench/floors/BareWindows.h"
#include "bench/support/Figures.h"
#include "bench/support/ModuleAgent.h"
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
    std::map<std::string, std::string, CaseInsensitiveLess> itemOf;
    for (const HandlerItem& named : HandlerItems())
        itemOf.emplace(named.handler, named.item);
    std::vector<Window> windows;
    const auto add = [&](const GenericPageEntry* page, const char* handler, const char* title) {
        const auto named = itemOf.find(handler);
        if (named == itemOf.end())
            return;
        if (TMenuItem* item = form.FindMenuItem(named->second))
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

void PrintWindow(const Window& window) {
    std::printf("  %7.1f ms  %s \"%s\" %s\n", window.Median(), window.page ? "page  " : "window", window.title.c_str(),
                window.handler);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string data = argc > 2 ? argv[2] : "ksw7430-28du.data";
    testsupport::TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    testsupport::TestProcess agent;
    if (!StartAgentForTheModule(agent, data, dir))
        return 1;
    TMainForm form(Application);
    vcl::testing::MessageBoxResponder boxes(
        [](const std::string& problem) { std::fprintf(stderr, "%s\n", problem.c_str()); });
    boxes.allow("", mrOk);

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
    const Window& slowest = windows.front();
    const double listFloor = FloorMedian(
        rounds, [&] { return floors::BareListViewMs(PortRows(median.widgets.width, median.widgets.height)); });
    const double dialogFloor = FloorMedian(rounds, [&] { return floors::BareDialogMs(slowest.controls); });
    const double shownFloor = FloorMedian(rounds, [&] { return floors::BareDialogMs(slowest.widgets); });
    std::printf("command to first read ended, %zu generic pages and %zu dedicated windows (v2c, %s, median of %d "
                "runs each): median %.1f ms, slowest %.1f ms\n",
                pages, windows.size() - pages, data.c_str(), rounds, median.Median(), slowest.Median());
    std::printf("floor of the median: bare Qt list view of %d rows, filled and painted: %.1f ms\n", FloorRows,
                listFloor);
    std::printf("floor of the slowest: bare Qt dialog of its %d controls, shown and painted: %.1f ms; of the %d "
                "with a widget: %.1f ms\n",
                slowest.controls.Total(), dialogFloor, slowest.widgets.Total(), shownFloor);
    std::printf("ratios: median / floor %.2f (goal <= %.1f), slowest / floor %.2f (goal <= %.1f; to the dialog of "
                "the controls with a widget %.2f)\n",
                median.Median() / listFloor, MedianGoalRatio, slowest.Median() / dialogFloor, SlowestGoalRatio,
                slowest.Median() / shownFloor);
    std::printf("the slowest %zu:\n", std::min(SlowestNamed, windows.size()));
    for (size_t i = 0; i < SlowestNamed && i < windows.size(); ++i)
        PrintWindow(windows[i]);
    for (const Window& window : windows)
        if (!window.error.empty())
            std::printf("  read failed: \"%s\" %s: %s\n", window.title.c_str(), window.handler, window.error.c_str());
    return 0;
}
