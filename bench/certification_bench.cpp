// Certifying the roots of f on intervals the solve accepts: each must stay within 10 ms.
// Far-out and huge intervals are among them: ball arithmetic proves wide pieces at once
// there, as long as no evaluation blows up. Run: build/bench/certification_bench
#include <benchmark/benchmark.h>

#include <string>

#include "solver/root_certification.h"

namespace {

using rootscan::Extended;

void Certify(benchmark::State& state, Extended low, Extended high) {
  rootscan::Certification result;
  for (auto _ : state) {
    result = rootscan::CertifyRoots(low, high);
    benchmark::DoNotOptimize(result.roots.data());
  }
  state.counters["roots"] = static_cast<double>(result.roots.size());
  state.counters["undecided"] = static_cast<double>(result.undecided.size());
  state.counters["evaluations"] = result.evaluations;
  // The cost of one evaluation bounds a certification that spends its whole limit.
  state.counters["per_evaluation"] = benchmark::Counter(
      static_cast<double>(result.evaluations) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(Certify, default_4_7, 4, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Certify, across_the_pole_m20_20, -20, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Certify, far_left_m1e30_m1e29, -1e30L, -1e29L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Certify, far_right_100_11000, 100, 11000)->Unit(benchmark::kMicrosecond);
// About the widest interval whose scan runs: x^3 overflows below -1.06e1644, e^x above 11356.5.
BENCHMARK_CAPTURE(Certify, widest_m1e1644_11356, -1e1644L, 11356)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Certify, narrow_around_a_root, 4.5952967165275L, 4.5952967165276L)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Certify, root_free_stretch_1_02_4_59, 1.02L, 4.59L)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
