// The time from a generic page command to its page shown with all 100 rows
// of a table read from kswsim (SNMPv2c, four columns): the page built from
// its entry, its modal loop started, the walk run by the event processor
// and the list view painted with the last row in it. Prints the best and
// the median of a few runs against the goal.
//
// Usage: generic_page_open [runs]   (default 20)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "bench/support/ModuleAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageGroup.h"
#include "support/TestProcess.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rows = 100;
constexpr double GoalMs = 20;

const MxSNMPVarDef PortRows[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.8.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.8.1.3", "Speed", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.99.8.1.4", "Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.99.8.1.5", "Errors", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const GenericPageEntry Pages[] = {
    {.handler = "PortRows1Click",
     .title = "Port Rows",
     .panel = {.kind = PanelKind::Table, .columns = PortRows, .mode = MVT_FMV, .keys = 1}},
};

std::string TableData() {
    std::string data = "table 1.3.6.1.4.1.99.8.1 integer\n"
                       "column 1.3.6.1.4.1.99.8.1.2 OctetString ro\n"
                       "column 1.3.6.1.4.1.99.8.1.3 Integer ro\n"
                       "column 1.3.6.1.4.1.99.8.1.4 Counter32 ro\n"
                       "column 1.3.6.1.4.1.99.8.1.5 Counter32 ro\n";
    for (int row = 1; row <= Rows; ++row) {
        const std::string index = "." + std::to_string(row);
        data += "1.3.6.1.4.1.99.8.1.2" + index + " OctetString \"port-" + std::to_string(row) + "\"\n";
        data += "1.3.6.1.4.1.99.8.1.3" + index + " Integer 1000\n";
        data += "1.3.6.1.4.1.99.8.1.4" + index + " Counter32 " + std::to_string(row * 1013) + "\n";
        data += "1.3.6.1.4.1.99.8.1.5" + index + " Counter32 " + std::to_string(row % 7) + "\n";
    }
    return data;
}

// One command; the milliseconds until the page, in its own modal loop,
// has painted its list view holding the last row, or a negative number
// when it did not within 10 s.
double OpenOnce(const MenuHandler& command) {
    double elapsed = -1;
    const auto start = Clock::now();
    vcl::testing::whenModal([&](TForm& window) {
        TListView* view = static_cast<TConfigForm&>(window).Requests.at(0)->ListView;
        auto* painted = new TTimer(&window);
        painted->SetInterval(1);
        painted->SetEnabled(false);
        const TLVChangeEvent counting = view->OnChange;
        view->OnChange = [view, counting, painted, &window, &elapsed, start](TObject* sender, TListItem* item,
                                                                             TItemChange change) {
            counting(sender, item, change);
            if (!painted->Enabled() && view->Items()->Count() == Rows && window.Visible()) {
                const int paintsBefore = vcl::testing::paintCount(view);
                painted->OnTimer = [view, paintsBefore, &window, &elapsed, start](TObject*) {
                    if (vcl::testing::paintCount(view) == paintsBefore)
                        return;
                    elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    window.Close();
                };
                painted->SetEnabled(true);
            }
        };
        auto* giveUp = new TTimer(&window);
        giveUp->SetInterval(10000);
        giveUp->OnTimer = [&window](TObject*) { window.Close(); };
        giveUp->SetEnabled(true);
    });
    command(nullptr);
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    testsupport::TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    testsupport::writeFile(dir.file("rows.data"), TableData());
    testsupport::TestProcess agent;
    if (!StartAgentForTheModule(agent, dir.file("rows.data"), dir))
        return 1;
    TMainForm form(Application);
    MenuCommands commands(form);
    commands.AddGroup({.genericPages = Pages});
    const MenuHandler command = commands.Resolve("PortRows1Click", "Port Rows");

    OpenOnce(command); // the toolkit's first window and the agent's first answers
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double ms = OpenOnce(command);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: the page did not show %d rows\n", run + 1, Rows);
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("command to shown %d-row table page (v2c, %zu runs): best %.1f ms, median %.1f ms (goal <= %.0f ms)\n",
                Rows, times.size(), times.front(), times[times.size() / 2], GoalMs);
    return 0;
}
