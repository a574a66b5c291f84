// Figures for the equation and for whole solves. Run: build/bench/solver_bench
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/counting_view.h"
#include "solver/solver.h"

namespace {

using rootscan::Extended;

void BM_EquationValue(benchmark::State& state) {
  Extended x = 4.5L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(rootscan::EquationValue(x));
  }
}
BENCHMARK(BM_EquationValue);

// One refinement as the scan makes it: from the scan point just left of the second root and
// the end of the default interval.
void BM_RefineRoot(benchmark::State& state) {
  Extended x0 = 5.15L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x0);
    benchmark::DoNotOptimize(rootscan::RefineRoot(rootscan::EquationValue, x0, 7, 1e-10L));
  }
}
BENCHMARK(BM_RefineRoot);

void SolveWithSearchStep(benchmark::State& state, const std::string& searchStep) {
  long points = 0;
  for (auto _ : state) {
    rootscan::CountingView view({"4", "7", searchStep, "0,0001", "0,1"});
    rootscan::Solve(view, ',', rootscan::Equation::BuiltIn());
    points = view.points;
  }
  state.counters["chart_points"] = static_cast<double>(points);
}

void BM_SolveDefaultInput(benchmark::State& state) {
  SolveWithSearchStep(state, "0,01");
}
BENCHMARK(BM_SolveDefaultInput)->Unit(benchmark::kMicrosecond);

void BM_SolveSearchStep1e5(benchmark::State& state) {
  SolveWithSearchStep(state, "0,00001");
}
BENCHMARK(BM_SolveSearchStep1e5)->Unit(benchmark::kMillisecond);

}  // namespace
