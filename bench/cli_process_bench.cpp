// The whole rootscan-cli process, start to exit, as a user or a script meets it: the
// default input, and 1..7 with the search step 1E-11 (6e11 scan points), which is to take
// under 0.1 s of wall time.
// Run: build/bench/cli_process_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/quiet_process.h"
#include "bench/ratio_reporter.h"

namespace {

struct Input {
  std::string name;
  std::vector<std::string> arguments;
  double mostMilliseconds;
};

const std::vector<Input> kInputs = {
    {"default input", {"--separator", ",", "4", "7", "0,01", "0,0001", "0,1"}, 100},
    {"1..7 search step 1E-11", {"--separator", ",", "1", "7", "1E-11", "0,0001", "0,1"}, 100},
};

void RunCli(benchmark::State& state, const std::vector<std::string>& arguments) {
  for (auto _ : state) {
    if (rootscan::bench::RunQuietly(ROOTSCAN_CLI, arguments) != 0) {
      state.SkipWithError("rootscan-cli failed");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Input& input : kInputs) {
    benchmark::RegisterBenchmark(input.name.c_str(), RunCli, input.arguments)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool fastEnough = true;
  for (const Input& input : kInputs) {
    if (const double time = reporter.Time(input.name); time > 0) {
      std::printf("%-24s %.1f ms wall time per run (under %.0f ms: %s)\n", input.name.c_str(), time,
                  input.mostMilliseconds, time < input.mostMilliseconds ? "yes" : "NO");
      fastEnough = fastEnough && time < input.mostMilliseconds;
    }
  }
  benchmark::Shutdown();
  return fastEnough ? 0 : 1;
}
