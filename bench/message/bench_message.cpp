// Encode and decode of a v2c GetResponse with 1, 10 and 50 bindings, with
// this library and with net-snmp's, and the ratio of their times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "netlyx/counter.h"
#include "netlyx/snmpmsg.h"
#include "netlyx/timetick.h"
#include "netsnmp_peer.h"

namespace {

Pdu make_response(int bindings) {
  Pdu pdu;
  pdu.set_type(PDU_RESPONSE);
  set_request_id(&pdu, 12345);
  for (int i = 0; i < bindings; ++i) {
    Oid name("1.3.6.1.2.1.2.2.1");
    name += static_cast<unsigned long>(10 + i % 5);
    name += static_cast<unsigned long>(i + 1);
    Vb vb(name);
    switch (i % 5) {
      case 0:
        vb.set_value(-12345L);
        break;
      case 1:
        vb.set_value("port description");
        break;
      case 2:
        vb.set_value(Counter32(4000000000UL));
        break;
      case 3:
        vb.set_value(TimeTicks(4000000000UL));
        break;
      default:
        vb.set_value(Oid("1.3.6.1.4.1.64223.1.2.3"));
        break;
    }
    pdu += vb;
  }
  return pdu;
}

void BM_netlyx(benchmark::State& state) {
  const int bindings = static_cast<int>(state.range(0));
  const Pdu response = make_response(bindings);
  const OctetStr community("public");
  for (auto _ : state) {
    SnmpMessage sent;
    if (sent.load(response, community, version2c) != 0) state.SkipWithError("encode failed");
    SnmpMessage received;
    received.load(sent.data(), sent.len());
    Pdu decoded;
    OctetStr got_community;
    snmp_version version;
    if (received.unload(decoded, got_community, version) != 0 || decoded.get_vb_count() != bindings)
      state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(decoded);
  }
}

void BM_netsnmp(benchmark::State& state) {
  const int bindings = static_cast<int>(state.range(0));
  if (netsnmp_peer_prepare(bindings) != 0) state.SkipWithError("net-snmp peer failed");
  for (auto _ : state) {
    if (netsnmp_peer_round_trip() != bindings) state.SkipWithError("net-snmp round trip failed");
  }
}

BENCHMARK(BM_netlyx)->Arg(1)->Arg(10)->Arg(50);
BENCHMARK(BM_netsnmp)->Arg(1)->Arg(10)->Arg(50);

// Reports as usual and keeps each run's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions, the median of each benchmark stands for it.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        times_[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
  }

  void PrintRatios() const {
    std::printf("\nratio netlyx/net-snmp, CPU time (below 1: netlyx faster)\n");
    for (int n : {1, 10, 50}) {
      const auto ours = times_.find("BM_netlyx/" + std::to_string(n));
      const auto theirs = times_.find("BM_netsnmp/" + std::to_string(n));
      if (ours == times_.end() || theirs == times_.end() || theirs->second <= 0) continue;
      std::printf("  %2d bindings: %.2f\n", n, ours->second / theirs->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // The two libraries' runs are interleaved and repeated so that a change
  // of load on a shared machine weighs on both alike; the ratio is taken of
  // the medians. Flags given on the command line come later and win.
  static char repetitions[] = "--benchmark_repetitions=10";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args = {argv[0], repetitions, interleaving, aggregates};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
