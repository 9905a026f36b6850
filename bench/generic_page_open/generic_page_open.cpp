// The time from a generic page command to its page shown with all 100 rows
// of a table read from kswsim (SNMPv2c, four columns): the page built from
// its entry, its modal loop started, the walk run by the event processor
// and the list view painted with the last row in it. Its floor, measured
// in turn with it: a bare Qt list view of the same rows and columns in a
// window of the page's size, filled and painted, plus net-snmp's
// snmpbulkwalk of the same columns from the same agent. Prints the best and
// the median of each and the median of the runs' ratios (page / floor)
// against the goal.
//
// Usage: generic_page_open [runs]   (default 20)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "app/MenuCommands.h"
#include "bench/floors/BareWindows.h"
#include "bench/support/Arguments.h"
#include "bench/support/Figures.h"
#include "bench/support/ModuleAgent.h"
#include "bench/support/ModuleRun.h"
#include "bench/support/QuietRun.h"
#include "bench/support/Sights.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageGroup.h"
#include "support/TestProcess.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rows = 100;
constexpr double GoalRatio = 1.3;
constexpr const char* Entry = "1.3.6.1.4.1.99.8.1";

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
// when it did not within 10 s. `sight`, when given, gets what the page
// showed.
double OpenOnce(const MenuHandler& command, floors::ListSight* sight = nullptr) {
    double elapsed = -1;
    const auto start = Clock::now();
    vcl::testing::whenModal([&](TForm& window) {
        TListView* view = static_cast<TConfigForm&>(window).Requests.at(0)->ListView;
        auto* painted = new TTimer(&window);
        painted->SetInterval(1);
        painted->SetEnabled(false);
        const TLVChangeEvent counting = view->OnChange;
        view->OnChange = [view, counting, painted, &window, &elapsed, start, sight](TObject* sender, TListItem* item,
                                                                                    TItemChange change) {
            counting(sender, item, change);
            if (!painted->Enabled() && view->Items()->Count() == Rows && window.Visible()) {
                const int paintsBefore = vcl::testing::paintCount(view);
                painted->OnTimer = [view, paintsBefore, &window, &elapsed, start, sight](TObject*) {
                    if (vcl::testing::paintCount(view) == paintsBefore)
                        return;
                    elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    if (sight)
                        *sight = ListSightOf(window, *view);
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

// net-snmp's bulk walk of the table's columns from the agent.
double SnmpbulkwalkMs(int port, const std::string& emptyMibFolder) {
    return QuietRunMs({"snmpbulkwalk", "-v2c", "-c", "quiver", "-On", "-M", emptyMibFolder, "-m", "",
                       "127.0.0.1:" + std::to_string(port), Entry});
}

} // namespace

int main(int argc, char** argv) {
    const int runs = CountArgument(argc, argv, 1, 20);
    testsupport::TempDir dir;
    PrepareModule(dir);
    testsupport::writeFile(dir.file("rows.data"), TableData());
    testsupport::TestProcess agent;
    const int port = StartAgentForTheModule(agent, dir.file("rows.data"), dir);
    if (port == 0)
        return 1;
    TMainForm form(Application);
    MenuCommands commands(form);
    commands.AddGroup({.genericPages = Pages});
    const MenuHandler command = commands.Resolve("PortRows1Click", "Port Rows");

    // The toolkit's first window and the agent's first answers; what the
    // page shows is the sight of the floor's list.
    floors::ListSight sight;
    OpenOnce(command, &sight);
    if (sight.rows.size() != Rows) {
        std::fprintf(stderr, "the page did not show %d rows\n", Rows);
        return 1;
    }
    floors::BareListViewMs(sight);
    Figures page, list, walk, ratios;
    for (int run = 0; run < runs; ++run) {
        const double ms = OpenOnce(command);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: the page did not show %d rows\n", run + 1, Rows);
            return 1;
        }
        const double listMs = floors::BareListViewMs(sight);
        const double walkMs = SnmpbulkwalkMs(port, dir.path());
        if (listMs < 0 || walkMs < 0) {
            std::fprintf(stderr, "run %d: the floor's list was not painted or snmpbulkwalk failed\n", run + 1);
            return 1;
        }
        page.Add(ms);
        list.Add(listMs);
        walk.Add(walkMs);
        ratios.Add(ms / (listMs + walkMs));
    }
    std::printf("command to shown %d-row table page (v2c, %d runs): best %.1f ms, median %.1f ms\n", Rows, runs,
                page.Best(), page.Median());
    std::printf("floor: bare Qt list view of the rows, filled and painted: best %.1f ms, median %.1f ms\n", list.Best(),
                list.Median());
    std::printf("       snmpbulkwalk -v2c of the same columns:              best %.1f ms, median %.1f ms\n",
                walk.Best(), walk.Median());
    std::printf("ratio page / floor (median of the runs' ratios): %.2f (goal <= %.1f)\n", ratios.Median(), GoalRatio);
    return 0;
}
