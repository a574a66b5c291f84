// Typed equations on the general path: the tree evaluated node by node, signs over runs of
// scan points proven by interval evaluation.
//   cos(x)-x on -100..100, search step 1E-11 (2e13 scan points): under 0.1 s
//   sin(1/x) on 0,01..1, search step 1E-9 (1e9 scan points, 31 roots): under 1 s
//   the built-in text through the general path against the hand-written path, on a table
//   of 10^6 points and on 1..7 with search step 1E-11: at most 1.5 times as long
// Run: build/bench/typed_equation_bench
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "bench/counting_view.h"
#include "bench/ratio_reporter.h"
#include "solver/solve_through_tree.h"
#include "solver/solver.h"

namespace {

using Fields = std::array<std::string, 5>;

const Fields kMillionPointTable = {"4", "7", "0,01", "0,0001", "0,000003"};
const Fields kFineScan = {"1", "7", "1E-11", "0,0001", "0,1"};

void Typed(benchmark::State& state, const std::string& text, const Fields& fields) {
  const rootscan::Equation equation = rootscan::Equation::Parse(text, ',');
  long lines = 0;
  for (auto _ : state) {
    rootscan::CountingView view(fields);
    rootscan::Solve(view, ',', equation);
    lines = view.lines;
  }
  state.counters["report_lines"] = static_cast<double>(lines);
}

void BuiltIn(benchmark::State& state, bool throughTree, const Fields& fields) {
  const rootscan::Equation equation = rootscan::Equation::BuiltIn();
  for (auto _ : state) {
    rootscan::CountingView view(fields);
    if (throughTree)
      rootscan::SolveThroughTree(view, ',', equation);
    else
      rootscan::Solve(view, ',', equation);
  }
}

struct Goal {
  const char* name;
  double seconds;
};

}  // namespace

int main(int argc, char** argv) {
  using benchmark::RegisterBenchmark;
  RegisterBenchmark("cos(x)-x -100..100 step 1E-11", Typed, std::string("cos(x)-x"),
                    Fields{"-100", "100", "1E-11", "0,0001", "1"})
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("sin(1/x) 0,01..1 step 1E-9", Typed, std::string("sin(1/x)"),
                    Fields{"0,01", "1", "1E-9", "0,0001", "0,1"})
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("built-in table of 1e6 points, hand-written", BuiltIn, false,
                    kMillionPointTable)
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("built-in table of 1e6 points, general", BuiltIn, true, kMillionPointTable)
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("built-in 1..7 step 1E-11, hand-written", BuiltIn, false, kFineScan)
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("built-in 1..7 step 1E-11, general", BuiltIn, true, kFineScan)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  bool met = true;
  for (const Goal goal :
       {Goal{"cos(x)-x -100..100 step 1E-11", 0.1}, Goal{"sin(1/x) 0,01..1 step 1E-9", 1.0}}) {
    // Registered in milliseconds.
    if (const double time = reporter.Time(goal.name) / 1000; time > 0) {
      const bool ok = time <= goal.seconds;
      std::printf("%s: %.4f s (under %.1f s: %s)\n", goal.name, time, goal.seconds,
                  ok ? "yes" : "NO");
      met = met && ok;
    }
  }
  for (const char* what : {"built-in table of 1e6 points", "built-in 1..7 step 1E-11"}) {
    const double hand = reporter.Time(std::string(what) + ", hand-written") / 1000;
    const double general = reporter.Time(std::string(what) + ", general") / 1000;
    if (hand > 0 && general > 0) {
      const bool ok = general <= 1.5 * hand;
      std::printf("%s: general %.4f s, hand-written %.4f s: %.2fx (at most 1.5x: %s)\n", what,
                  general, hand, general / hand, ok ? "yes" : "NO");
      met = met && ok;
    }
  }
  benchmark::Shutdown();
  return met ? 0 : 1;
}
