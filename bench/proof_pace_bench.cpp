// rootscan-cli's proofs against the pace of Arb itself, whole process against whole process:
// --explain beside Arb's isolation and bisection refinement of the same roots
// (arb_isolation_peer), then --compare and --json beside --explain, on two dense cases. Each
// ratio is printed with its goal.
// Run: build/bench/proof_pace_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/quiet_process.h"
#include "bench/ratio_reporter.h"

namespace {

// The same search put to both programs. Its name goes into the benchmark names under which times
// are later looked up, so it must differ between cases.
struct DenseCase {
  std::string name;
  std::vector<std::string> peerArguments;  // arb_isolation_peer's
  std::vector<std::string> cliArguments;   // rootscan-cli's, after the mode
};

// Both argument lists of a case must cover the same interval, or the ratio would compare different
// work.
const std::vector<DenseCase> kCases = {
    {"sin(1/x) 0.002..1",
     {"sin_inverse", "0.002", "1"},
     {"--equation", "sin(1/x)", "--separator", ".", "--", "0.002", "1", "1E-6", "1E-10", "1"}},
    {"sin(x) 0..1000",
     {"sin", "0", "1000"},
     {"--equation", "sin(x)", "--separator", ".", "--", "0", "1000", "1", "1E-10", "1"}},
};

// One limit for each of the three ratios. As they are chained, --compare may take up to 2 * 2 = 4
// times as long as the peer and still pass.
constexpr double kGoal = 2;

void Run(benchmark::State& state, const char* program, const std::vector<std::string>& arguments) {
  for (auto _ : state) {
    // The result is a raw wait status, so non-zero covers a failing exit code, death by a signal
    // and a program that could not start (-1).
    if (rootscan::bench::RunQuietly(program, arguments) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
  }
}

std::string Name(const std::string& what, const DenseCase& dense) {
  return what + " " + dense.name;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> modes = {"--explain", "--compare", "--json"};
  for (const DenseCase& dense : kCases) {
    // Real time, because the work happens in a child process and this process's own CPU time would
    // miss it.
    benchmark::RegisterBenchmark(Name("arb", dense).c_str(), Run, ROOTSCAN_ARB_PEER,
                                 dense.peerArguments)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const std::string& mode : modes) {
      // The mode has to come first: the case's own arguments hold a "--" with the positional
      // values after it.
      std::vector<std::string> arguments{mode};
      arguments.insert(arguments.end(), dense.cliArguments.begin(), dense.cliArguments.end());
      benchmark::RegisterBenchmark(Name(mode, dense).c_str(), Run, ROOTSCAN_CLI, arguments)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool withinGoals = true;
  const auto ratio = [&](const std::string& of, const std::string& to) {
    const double top = reporter.Time(of), bottom = reporter.Time(to);
    // A benchmark left out by a filter has time 0: its ratio is not printed and leaves the exit
    // code alone.
    if (top <= 0 || bottom <= 0)
      return;
    // For example, 30 ms over 20 ms gives 1.50 and passes, while 50 ms over 20 ms gives 2.50 and
    // makes the exit code 1.
    const double r = top / bottom;
    std::printf("%-32s / %-28s %5.2f (at most %.0f: %s)\n", of.c_str(), to.c_str(), r, kGoal,
                r <= kGoal ? "yes" : "NO");
    withinGoals = withinGoals && r <= kGoal;
  };
  for (const DenseCase& dense : kCases) {
    ratio(Name("--explain", dense), Name("arb", dense));
    ratio(Name("--compare", dense), Name("--explain", dense));
    ratio(Name("--json", dense), Name("--explain", dense));
  }
  benchmark::Shutdown();
  return withinGoals ? 0 : 1;
}
