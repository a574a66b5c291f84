// The scan's cost against its point count: the same solve on 1..7 with search steps 1e-7,
// 1e-9 and 1e-11 (6e7 to 6e11 scan points, four roots). The work follows the sign changes,
// so the time may grow at most 2 times while the points grow 10^4 times.
// Run: build/bench/scan_growth_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/counting_view.h"
#include "bench/ratio_reporter.h"
#include "solver/solver.h"

namespace {

const std::vector<std::string> kSearchSteps = {"1E-7", "1E-9", "1E-11"};
constexpr double kMostGrowth = 2;

std::string Name(const std::string& searchStep) {
  return "1..7 search step " + searchStep;
}

void RunSolve(benchmark::State& state, const std::string& searchStep) {
  long lines = 0;
  for (auto _ : state) {
    rootscan::CountingView view({"1", "7", searchStep, "0,0001", "0,1"});
    rootscan::Solve(view, ',', rootscan::Equation::BuiltIn());
    lines = view.lines;
  }
  state.counters["report_lines"] = static_cast<double>(lines);
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& step : kSearchSteps) {
    benchmark::RegisterBenchmark(Name(step).c_str(), RunSolve, step)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<double> times;
  for (const std::string& step : kSearchSteps) {
    if (const double time = reporter.Time(Name(step)); time > 0)
      times.push_back(time);
  }
  benchmark::Shutdown();
  if (times.size() != kSearchSteps.size())
    return 0;  // a filter left some out: nothing to compare
  const double growth = times.back() / times.front();
  const double widest =
      *std::max_element(times.begin(), times.end()) / *std::min_element(times.begin(), times.end());
  std::printf(
      "time at 1e-11 over time at 1e-7: %.2fx; largest over smallest: %.2fx (at most %.0fx: %s)\n",
      growth, widest, kMostGrowth, widest <= kMostGrowth ? "yes" : "NO");
  return widest <= kMostGrowth ? 0 : 1;
}
