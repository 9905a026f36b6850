// The time from the menu command of each registered generic page to the
// end of its page's first read, against kswsim serving the shipped data
// (SNMPv2c): the page built from its entry, its modal loop started, the
// read or walk of its first panel run by the event processor and its
// status line written. Each page is opened a few times and its median
// kept; prints the median over the pages and the slowest page against
// the goals, and names the pages above the limit and those whose read
// failed.
//
// Usage: every_page_open [rounds] [data file]   (default 3, ksw7430-28du.data)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/PageGroups.h"
#include "app/PageMenuItems.h"
#include "bench/support/ModuleAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "support/TestProcess.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double MedianGoalMs = 100;
constexpr double SlowestGoalMs = 300;
constexpr int GiveUpMs = 10000;

struct Page {
    const GenericPageEntry* entry;
    TMenuItem* item;
    std::vector<double> times;
    std::string error;
    double Median() const { return times[times.size() / 2]; }
};

// Every generic page with the first menu item that names its handler.
std::vector<Page> RegisteredPages(TMainForm& form) {
    const std::vector<HandlerItem> items = HandlerItems();
    std::vector<Page> pages;
    for (const PageGroup& group : PageGroups())
        for (const GenericPageEntry& entry : group.genericPages)
            for (const HandlerItem& named : items)
                if (SameText(named.handler, entry.handler)) {
                    if (TMenuItem* item = form.FindMenuItem(named.item))
                        pages.push_back({&entry, item, {}, {}});
                    break;
                }
    return pages;
}

// One command; the milliseconds until its page's first read ended, or a
// negative number when it did not within the limit.
double OpenOnce(Page& page) {
    double elapsed = -1;
    const auto start = Clock::now();
    vcl::testing::whenModal([&](TForm& window) {
        MxSNMPRequest2Edits* binder = static_cast<TConfigForm&>(window).Requests.at(0);
        // The page's own completion, or the framework's report of a failure.
        const MxRequestDoneEvent own = binder->OnGetComplete;
        binder->OnGetComplete = [&, own](MxSNMPRequest2Controls* sender, const MxSNMPError& error) {
            if (elapsed < 0) {
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (error.Code != 0)
                    page.error = error.Message;
                window.Close();
            }
            if (own)
                own(sender, error);
            else if (error.Code != 0)
                sender->OnGetError(error);
        };
        auto* giveUp = new TTimer(&window);
        giveUp->SetInterval(GiveUpMs);
        giveUp->OnTimer = [&window](TObject*) { window.Close(); };
        giveUp->SetEnabled(true);
    });
    vcl::testing::click(page.item);
    vcl::testing::clearModalActions();
    return elapsed;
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

    std::vector<Page> pages = RegisteredPages(form);
    if (pages.empty()) {
        std::fprintf(stderr, "no generic page is registered\n");
        return 1;
    }
    OpenOnce(pages.front()); // the toolkit's first window and the agent's first answers
    pages.front().error.clear();
    for (int round = 0; round < rounds; ++round)
        for (Page& page : pages) {
            const double ms = OpenOnce(page);
            page.times.push_back(ms < 0 ? GiveUpMs : ms);
            if (ms < 0)
                page.error = "no read ended within the limit";
        }

    std::vector<double> medians;
    const Page* slowest = &pages.front();
    for (Page& page : pages) {
        std::sort(page.times.begin(), page.times.end());
        medians.push_back(page.Median());
        if (page.Median() > slowest->Median())
            slowest = &page;
    }
    std::sort(medians.begin(), medians.end());
    std::printf("command to first read ended, %zu generic pages (v2c, %s, median of %d runs each): "
                "median %.1f ms (goal <= %.0f ms), slowest %.1f ms \"%s\" %s (goal <= %.0f ms)\n",
                pages.size(), data.c_str(), rounds, medians[medians.size() / 2], MedianGoalMs, slowest->Median(),
                slowest->entry->title, slowest->entry->handler, SlowestGoalMs);
    for (const Page& page : pages) {
        if (page.Median() > SlowestGoalMs)
            std::printf("  above %.0f ms: %.1f ms \"%s\" %s\n", SlowestGoalMs, page.Median(), page.entry->title,
                        page.entry->handler);
        if (!page.error.empty())
            std::printf("  read failed: \"%s\" %s: %s\n", page.entry->title, page.entry->handler, page.error.c_str());
    }
    return 0;
}
