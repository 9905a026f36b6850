// Table walks of 100, 1,000 and 5,000 rows x 1, 5 and 20 columns of kswsim:
// MxSNMPRequest2Controls::GetValues in asynchronous mode, completions run
// by the event processor (socket notifier and 20 ms tick), against
// snmpwalk of the same columns (one snmpwalk per column) on the same agent,
// for v2c and v3 authPriv. Also the time with the tick alone. Prints the
// best of a few runs of each and the ratio (ours / snmpwalk).
//
// Usage: fw_walk_vs_snmpwalk [--quick]   (--quick: 100 and 1,000 rows only)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchUser.h"
#include "bench/support/QuietRun.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "support/TestProcess.h"
#include "vcl/Forms.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Runs = 3;
constexpr const char* Entry = "1.3.6.1.4.1.99.7.1";

std::string Column(int c) { return std::string(Entry) + "." + std::to_string(c + 2); }

// A table of rows x 20 columns, alternately integers and short strings.
std::string TableData(int rows) {
    std::string data = std::string("table ") + Entry + " integer\n";
    for (int c = 0; c < 20; ++c)
        data += "column " + Column(c) + (c % 2 ? " OctetString ro\n" : " Integer ro\n");
    for (int c = 0; c < 20; ++c)
        for (int r = 1; r <= rows; ++r)
            data += Column(c) + "." + std::to_string(r) +
                    (c % 2 ? " OctetString \"port-" + std::to_string(r) + "\"\n"
                           : " Integer " + std::to_string(r * 7) + "\n");
    return data;
}

struct Agent {
    testsupport::TempDir dir;
    testsupport::TestProcess process;
    uint16_t port = 0;

    bool Start(int rows) {
        testsupport::writeFile(dir.file("bench.data"), TableData(rows));
        const std::string kswsim = std::filesystem::canonical("/proc/self/exe").parent_path() / "kswsim";
        // The agent logs every discovery of snmpwalk -v3: kept out of the results.
        std::vector<std::string> args{kswsim, "--port", "0", "--data", dir.file("bench.data")};
        for (const std::string& arg : benchuser::AgentArguments())
            args.push_back(arg);
        if (!process.start(args, {}, dir.file("kswsim.err")))
            return false;
        const auto line = process.waitForLine("listening on", std::chrono::seconds(30));
        if (!line)
            return false;
        port = static_cast<uint16_t>(std::stoi(line->substr(line->rfind(':') + 1)));
        return true;
    }
};

std::vector<MxSNMPVarDef> ColumnTable(int columns, std::vector<std::string>& oids) {
    oids.clear();
    for (int c = 0; c < columns; ++c)
        oids.push_back(Column(c));
    std::vector<MxSNMPVarDef> table{{" ", "Row", SYN_INTEGER, ACC_NOTACCESS}};
    for (int c = 0; c < columns; ++c)
        table.push_back(
            {oids[static_cast<std::size_t>(c)].c_str(), "Column", c % 2 ? SYN_DISPLAYSTR : SYN_INTEGER, ACC_READONLY});
    table.push_back({nullptr});
    return table;
}

// One walk through the driver; returns seconds, or a negative number when
// the walk did not read every row.
double OurWalk(int rows, int columns) {
    std::vector<std::string> oids;
    const std::vector<MxSNMPVarDef> table = ColumnTable(columns, oids);
    MxSNMPRequest2Controls driver(nullptr);
    driver.Request.VarList = MxSNMPVarList(table.data(), MVT_FMV, 1);
    const auto start = Clock::now();
    if (!driver.GetValues())
        return -1;
    while (driver.Busy)
        Application->ProcessMessages();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return driver.RowCount == rows ? seconds : -1;
}

// snmpwalk of every column, output thrown away; returns seconds.
double Snmpwalk(uint16_t port, int columns, bool v3) {
    const auto start = Clock::now();
    for (int c = 0; c < columns; ++c) {
        std::vector<std::string> args{"snmpwalk", "-On", "-m", "", "-t", "5"};
        const std::vector<std::string> security = benchuser::ToolSecurity(v3);
        args.insert(args.end(), security.begin(), security.end());
        args.push_back("127.0.0.1:" + std::to_string(port));
        args.push_back(Column(c));
        QuietRunMs(args);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class F> double Best(F run) {
    double best = 1e9;
    for (int i = 0; i < Runs; ++i)
        best = std::min(best, run());
    return best;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    testsupport::TempDir bootCounter;
    StartSnmpSession(bootCounter.path());
    DeviceSettings.Address = "127.0.0.1";

    std::printf("%-8s %6s %4s %10s %10s %7s %12s\n", "version", "rows", "cols", "ours s", "snmpwalk s", "ratio",
                "tick only s");
    for (int rows : {100, 1000, 5000}) {
        if (quick && rows > 1000)
            break;
        Agent agent;
        if (!agent.Start(rows)) {
            std::fprintf(stderr, "kswsim could not be started\n");
            return 1;
        }
        DeviceSettings.Port = agent.port;
        for (bool v3 : {false, true})
            for (int columns : {1, 5, 20}) {
                benchuser::UseVersion(v3);
                DeviceSettings.EventProcessor.SetUseSocketNotifier(true);
                const double ours = Best([&] { return OurWalk(rows, columns); });
                const double theirs = Best([&] { return Snmpwalk(agent.port, columns, v3); });
                // The tick alone costs about 20 ms a row: measured on the small tables only.
                double tickOnly = 0;
                if (rows == 100) {
                    DeviceSettings.EventProcessor.SetUseSocketNotifier(false);
                    tickOnly = OurWalk(rows, columns);
                }
                std::printf("%-8s %6d %4d %10.3f %10.3f %7.2f ", v3 ? "v3 aP" : "v2c", rows, columns, ours, theirs,
                            ours / theirs);
                if (tickOnly != 0)
                    std::printf("%12.3f\n", tickOnly);
                else
                    std::printf("%12s\n", "-");
                std::fflush(stdout);
            }
    }
    std::printf("goal: ratio <= 1.5 (negative times: a walk that missed rows)\n");
    return 0;
}
