// How a table's cost grows with its rows. The generic page "802.1Q Unicast
// Forwarding Table" and the dedicated window "802.1Q Static VLAN Table",
// each opened from its menu command while kswsim serves the shipped
// single-switch data plus N rows of the table made by a `rows` line (the
// VLANs at most 4,094, the whole VLAN ID range), in SNMPv2c and SNMPv3
// authPriv. Per size it prints the time from the command to the list
// painted after the read's end, against snmpwalk (GetNext requests, as the
// module sends) and, for reference, snmpbulkwalk of the same columns from
// the same agent; the module's processor time and peak memory per
// generated row (beyond an opening over the shipped data alone); the
// longest pause of the event loop during the read; the time from End
// pressed in the list to the list painted at its last row; and the
// module's system calls per generated row (all its threads, counted by the
// kernel, beyond an opening over the shipped data alone), those of a
// reply's way named. Then the goals.
// Each size is opened once unmeasured first: the first opening of that many
// rows grows the process's heap, which later ones reuse.
// Pin it to one core (`taskset -c N`): the agent and snmpwalk run there too.
//
// Usage: table_scale [--quick] [--limit SECONDS] [ROWS...]
//        (default 1000 4000 16384 65536 rows, 60 s; --quick: 1000 rows)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "bench/support/Arguments.h"
#include "bench/support/BenchUser.h"
#include "bench/support/Figures.h"
#include "bench/support/ModuleAgent.h"
#include "bench/support/ModuleRun.h"
#include "bench/support/QuietRun.h"
#include "bench/table_scale/TableOpening.h"
#include "framework/MxDeviceSettings.h"
#include "support/TestProcess.h"

namespace {

constexpr const char* ShippedData = "ksw7430-28du.data";
constexpr int BaselineRuns = 3;
constexpr double GoalRatio = 1.0;
constexpr double GoalLinear = 1.2;
constexpr double GoalKbPerRow = 1.0;
constexpr double GoalPauseMs = 50;
constexpr double GoalScrollMs = 100;
// Per row beyond the sendto and recvfrom of its request: the event loop's
// one wait, no wake-up descriptor written or read, no other thread woken.
// The margin is the window's own timers (its paints, the 5 ms ticks that
// look for pauses), which wake the loop a few hundred times a second.
constexpr double GoalPollsPerRow = 1.0;
constexpr double CallsMargin = 0.05;

struct Target {
    const char* title;
    const char* handler;
    // The table's entry, walked by the peers: its columns are the ones the
    // window reads.
    const char* entry;
    int maxRows;
    // Whether its rows are of four short columns, as the memory goal's.
    bool fourShortColumns;
    std::string (*rows)(int count);
};

// Locally administered MAC addresses (none of the shipped data's) in four
// filtering databases, learned on ports 1 to 28.
std::string ForwardingRows(int count) {
    return "rows " + std::to_string(count) +
           " 1.3.6.1.2.1.17.7.1.2.2.1 {n%4+1}.{n+0x020000000000:octets=6} 2={n%28+1} 3=3\n";
}

// VLANs 1 to N, named after their ID, ports 1 to 28 egress and untagged in
// port lists of 96 octets; they take the place of the shipped VLANs of
// those IDs.
std::string VlanRows(int count) {
    const std::string ports = "0xFFFFFFF0" + std::string(2 * 92, '0');
    const std::string none = "0x" + std::string(2 * 96, '0');
    return "rows " + std::to_string(count) + " 1.3.6.1.2.1.17.7.1.4.3.1 {n} 1=\"VLAN {n}\" 2=" + ports + " 3=" + none +
           " 4=" + ports + " 5=1\n";
}

const Target Targets[] = {
    {"page \"802.1Q Unicast Forwarding Table\"", "UnicastForwardingInformation1Click", "1.3.6.1.2.1.17.7.1.2.2.1",
     1 << 20, true, ForwardingRows},
    {"window \"802.1Q Static VLAN Table\"", "StaticForm1Click", "1.3.6.1.2.1.17.7.1.4.3.1", 4094, false, VlanRows},
};

struct Arguments {
    std::vector<int> sizes;
    int limitMs = 60000;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quick")
            arguments.sizes = {1000};
        else if (argument == "--limit" && i + 1 < argc)
            arguments.limitMs = CountOf(argv[++i]) * 1000;
        else if (std::atoi(argv[i]) > 0)
            arguments.sizes.push_back(std::atoi(argv[i]));
    }
    if (arguments.sizes.empty())
        arguments.sizes = {1000, 4000, 16384, 65536};
    return arguments;
}

// The target's sizes, those above its table's bound taken at the bound.
std::vector<int> SizesOf(const Target& target, const std::vector<int>& sizes) {
    std::vector<int> bounded;
    for (int size : sizes)
        if (std::find(bounded.begin(), bounded.end(), std::min(size, target.maxRows)) == bounded.end())
            bounded.push_back(std::min(size, target.maxRows));
    return bounded;
}

// An agent of its own for each data: a new engine ID each, so that the
// module's SNMPv3 clock of the last one does not hold.
struct Agent {
    testsupport::TestProcess process;
    int port = 0;
    bool Start(const testsupport::TempDir& dir, const std::string& extraData) {
        static int started = 0;
        char engine[32];
        std::snprintf(engine, sizeof engine, "0x80001F8804%04x", ++started);
        std::vector<std::string> more = benchuser::AgentArguments();
        more.insert(more.end(), {"--engine-id", engine});
        if (!extraData.empty())
            more.insert(more.end(), {"--data", extraData});
        port = StartAgentForTheModule(process, ShippedData, dir, more);
        DeviceSettings.Port = static_cast<uint16_t>(port);
        return port != 0;
    }
};

double PeerMs(const char* tool, const Target& target, int port, bool v3, const std::string& emptyMibFolder) {
    std::vector<std::string> args{tool};
    for (const std::string& arg : benchuser::ToolSecurity(v3))
        args.push_back(arg);
    args.insert(args.end(),
                {"-On", "-M", emptyMibFolder, "-m", "", "-t", "5", "127.0.0.1:" + std::to_string(port), target.entry});
    return QuietRunMs(args);
}

// What an opening over the shipped data alone costs: the window itself.
struct Baseline {
    int rows = 0;
    double cpuSeconds = 0;
    double peakKb = 0;
    SystemCalls::Counts calls;
};

Baseline MeasureBaseline(TMenuItem* item, int limitMs, SystemCalls& calls) {
    OpenTable(item, limitMs, false); // the toolkit's first window and the agent's first answers
    Figures cpu, peak;
    Baseline baseline;
    for (int run = 0; run < BaselineRuns; ++run) {
        const Opening opening = OpenTable(item, limitMs, false, &calls);
        baseline.rows = opening.rows;
        cpu.Add(opening.cpuSeconds);
        peak.Add(opening.peakKb);
        baseline.calls = opening.calls; // the last run's: they differ by a few timer ticks
    }
    baseline.cpuSeconds = cpu.Median();
    baseline.peakKb = peak.Median();
    return baseline;
}

// One measured size of one target and version.
struct Row {
    int generated;
    Opening opening;
    double walkMs;
    double bulkMs;
    double UsPerRow(const Baseline& base) const {
        return (opening.cpuSeconds - base.cpuSeconds) * 1e6 / std::max(1, opening.rows - base.rows);
    }
    double KbPerRow(const Baseline& base) const {
        return (opening.peakKb - base.peakKb) / std::max(1, opening.rows - base.rows);
    }
    double PerRow(uint64_t calls, uint64_t baseCalls, const Baseline& base) const {
        return (static_cast<double>(calls) - static_cast<double>(baseCalls)) / std::max(1, opening.rows - base.rows);
    }
    double CallsPerRow(const Baseline& base) const { return PerRow(opening.calls.total, base.calls.total, base); }
    double NamedPerRow(std::size_t call, const Baseline& base) const {
        return PerRow(opening.calls.named[call], base.calls.named[call], base);
    }
    double NamedPerRow(const char* name, const Baseline& base) const {
        for (std::size_t call = 0; call < SystemCalls::Named.size(); ++call)
            if (std::string(SystemCalls::Named[call]) == name)
                return NamedPerRow(call, base);
        return 0;
    }
    // The waits of the event loop and of the protocol library per row.
    double PollsPerRow(const Baseline& base) const { return NamedPerRow("poll", base) + NamedPerRow("ppoll", base); }
};

void PrintHeader() {
    std::printf("%-8s %6s %6s %10s %11s %6s %10s %9s %7s %8s %7s\n", "version", "rows", "listed", "page ms",
                "snmpwalk ms", "ratio", "bulkwalk ms", "us/row", "KB/row", "pause ms", "End ms");
}

void PrintRow(const char* version, const Row& row, const Baseline& base, int limitMs) {
    const Opening& o = row.opening;
    if (o.ms < 0) {
        std::printf("%-8s %6d %6d not finished after %d s (%.1f s of processor time, %.2f KB/row so far, longest "
                    "pause %.0f ms); snmpwalk %.0f ms, snmpbulkwalk %.0f ms\n",
                    version, row.generated, o.rows, limitMs / 1000, o.cpuSeconds, row.KbPerRow(base), o.longestPauseMs,
                    row.walkMs, row.bulkMs);
        return;
    }
    std::printf("%-8s %6d %6d %10.0f %11.0f %6.2f %10.0f %9.1f %7.2f %8.0f %7.1f%s%s\n", version, row.generated, o.rows,
                o.ms, row.walkMs, o.ms / row.walkMs, row.bulkMs, row.UsPerRow(base), row.KbPerRow(base),
                o.longestPauseMs, o.scrollMs, o.failure.empty() ? "" : "  failed: ", o.failure.c_str());
}

void PrintCalls(const Row& row, const Baseline& base) {
    std::printf("%-8s %6s system calls per row %.2f:", "", "", row.CallsPerRow(base));
    for (std::size_t call = 0; call < SystemCalls::Named.size(); ++call)
        std::printf(" %s %.2f", SystemCalls::Named[call], row.NamedPerRow(call, base));
    std::printf("\n");
}

const char* Met(bool met) { return met ? "met" : "NOT met"; }

// Per row beyond its request's sendto and recvfrom: at most one wait, no
// write or read (the loop's wake-up descriptor), no futex; each apart.
struct CallsMet {
    bool polls = true, wakeUps = true, futexes = true;
    void Add(const Row& row, const Baseline& base) {
        polls = polls && row.PollsPerRow(base) <= GoalPollsPerRow + CallsMargin;
        wakeUps =
            wakeUps && row.NamedPerRow("write", base) <= CallsMargin && row.NamedPerRow("read", base) <= CallsMargin;
        futexes = futexes && row.NamedPerRow("futex", base) <= CallsMargin;
    }
};

void PrintGoals(const char* version, const std::vector<Row>& rows, const Baseline& base, bool fourShortColumns,
                bool counted) {
    bool ratio = true, pause = true;
    CallsMet calls;
    for (const Row& row : rows) {
        ratio = ratio && row.opening.ms >= 0 && row.opening.ms <= GoalRatio * row.walkMs;
        pause = pause && row.opening.longestPauseMs <= GoalPauseMs;
        calls.Add(row, base);
    }
    std::printf("  %s: page / snmpwalk <= %.1f at every size: %s; no pause > %.0f ms: %s\n", version, GoalRatio,
                Met(ratio), GoalPauseMs, Met(pause));
    if (counted)
        std::printf("  %s: per row beyond sendto and recvfrom, at every size: at most %.0f poll: %s; no write or "
                    "read: %s; no futex: %s\n",
                    version, GoalPollsPerRow, Met(calls.polls), Met(calls.wakeUps), Met(calls.futexes));
    else
        std::printf("  %s: system calls not counted (no right to read the kernel's tracepoints)\n", version);
    const Row& first = rows.front();
    const Row& last = rows.back();
    if (last.opening.ms < 0) {
        std::printf("  %s: per row, End and sort at %d rows: the read did not end within the limit: NOT met\n", version,
                    last.generated);
        return;
    }
    if (rows.size() > 1 && first.opening.ms >= 0)
        std::printf("  %s: processor time per row at %d rows / at %d rows = %.2f (goal <= %.1f): %s\n", version,
                    last.generated, first.generated, last.UsPerRow(base) / first.UsPerRow(base), GoalLinear,
                    Met(last.UsPerRow(base) <= GoalLinear * first.UsPerRow(base)));
    if (fourShortColumns)
        std::printf("  %s: %.2f KB per row at %d rows (goal <= %.1f): %s\n", version, last.KbPerRow(base),
                    last.generated, GoalKbPerRow, Met(last.KbPerRow(base) <= GoalKbPerRow));
    std::printf("  %s: End at %d rows %.1f ms (goal <= %.0f): %s\n", version, last.generated, last.opening.scrollMs,
                GoalScrollMs, Met(last.opening.scrollMs >= 0 && last.opening.scrollMs <= GoalScrollMs));
}

} // namespace

int main(int argc, char** argv) {
    const Arguments arguments = Parse(argc, argv);
    testsupport::TempDir dir;
    PrepareModule(dir);
    Agent shipped;
    if (!shipped.Start(dir, ""))
        return 1;
    TMainForm form(Application);
    AnsweredBoxes boxes;
    // Every thread the process has by now; those it starts later are
    // counted with the thread that starts them.
    SystemCalls calls;

    for (const Target& target : Targets) {
        TMenuItem* item = MenuItemOf(form, target.handler);
        if (!item) {
            std::fprintf(stderr, "no menu item opens the %s\n", target.title);
            return 1;
        }
        Baseline base[2];
        DeviceSettings.Port = static_cast<uint16_t>(shipped.port);
        for (bool v3 : {false, true}) {
            benchuser::UseVersion(v3);
            base[v3] = MeasureBaseline(item, arguments.limitMs, calls);
        }
        std::printf("%s: the shipped data's %d rows plus N generated; v3 is authPriv (SHA, DES)\n", target.title,
                    base[0].rows);
        PrintHeader();
        std::fflush(stdout);
        std::vector<Row> rows[2];
        for (int size : SizesOf(target, arguments.sizes)) {
            testsupport::writeFile(dir.file("rows.data"), target.rows(size));
            Agent agent;
            if (!agent.Start(dir, dir.file("rows.data")))
                return 1;
            // The first opening of that many rows in the process also grows
            // its heap, and costs as much again per row: kept out of the
            // figures, which are those of a window opened again.
            OpenTable(item, arguments.limitMs, false);
            for (bool v3 : {false, true}) {
                benchuser::UseVersion(v3);
                Row row{size, OpenTable(item, arguments.limitMs, true, &calls), 0, 0};
                row.walkMs = PeerMs("snmpwalk", target, agent.port, v3, dir.path());
                row.bulkMs = PeerMs("snmpbulkwalk", target, agent.port, v3, dir.path());
                PrintRow(v3 ? "v3 aP" : "v2c", row, base[v3], arguments.limitMs);
                if (calls.Available())
                    PrintCalls(row, base[v3]);
                std::fflush(stdout);
                rows[v3].push_back(row);
            }
        }
        std::printf("goals, %s:\n", target.title);
        for (bool v3 : {false, true})
            PrintGoals(v3 ? "v3 aP" : "v2c", rows[v3], base[v3], target.fourShortColumns, calls.Available());
        std::printf("  sorting a list: the lists have no sort in this build\n");
        std::fflush(stdout);
    }
    return 0;
}
