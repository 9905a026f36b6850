// The time from the menu command of each registered generic page and
// dedicated window to the end of its first read, against kswsim serving
// the shipped data (SNMPv2c). A generic page's read ends with its first
// panel's completion (or the framework's report of a failure); a dedicated
// window's when, shown in its modal loop, it has no request outstanding.
// Each window is opened a few times and its median kept; prints the median
// over all windows and the slowest against the goals, names the ten
// slowest, and the windows whose read failed or did not end.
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
#include "bench/support/ModuleAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "support/TestProcess.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double MedianGoalMs = 3;
constexpr double SlowestGoalMs = 25;
constexpr size_t SlowestNamed = 10;
constexpr int GiveUpMs = 10000;

struct Window {
    const GenericPageEntry* page; // nullptr for a dedicated window
    const char* handler;
    std::string title;
    TMenuItem* item;
    std::vector<double> times;
    std::string error;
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
            windows.push_back({page, handler, title ? title : "", item, {}, {}});
    };
    for (const PageGroup& group : PageGroups()) {
        for (const GenericPageEntry& entry : group.genericPages)
            add(&entry, entry.handler, entry.title);
        for (const DedicatedPageEntry& entry : group.dedicatedPages)
            add(nullptr, entry.handler, entry.title);
    }
    return windows;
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
    std::printf("command to first read ended, %zu generic pages and %zu dedicated windows (v2c, %s, median of %d "
                "runs each): median %.1f ms (goal <= %.0f ms), slowest %.1f ms (goal <= %.0f ms)\n",
                pages, windows.size() - pages, data.c_str(), rounds, windows[windows.size() / 2].Median(), MedianGoalMs,
                windows.front().Median(), SlowestGoalMs);
    std::printf("the slowest %zu:\n", std::min(SlowestNamed, windows.size()));
    for (size_t i = 0; i < SlowestNamed && i < windows.size(); ++i)
        PrintWindow(windows[i]);
    for (const Window& window : windows)
        if (!window.error.empty())
            std::printf("  read failed: \"%s\" %s: %s\n", window.title.c_str(), window.handler, window.error.c_str());
    return 0;
}
