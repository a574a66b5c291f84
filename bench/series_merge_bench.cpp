// Adding a solve's points to the chart series: the one-pass merge against inserting each
// point by walking back from the end, for 10^6 points below 10^6 existing ones, in one run.
// The walk-back moves the whole series for every point, so it is timed on a sample of the
// new points and scaled to all of them (its cost per point does not depend on how many
// came before, as each goes to the front). Run: build/bench/series_merge_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/walk_back_series.h"
#include "window/chart/ordered_points.h"

namespace {

constexpr int kExisting = 1'000'000;
constexpr int kAdded = 1'000'000;
constexpr int kWalkBackSample = 2'000;

// Existing points on [10, 11), new ones on [0, 1): every new point goes below them all.
double ExistingX(int i) {
  return 10 + i * (1.0 / kExisting);
}
double AddedX(int i) {
  return i * (1.0 / kAdded);
}

void BM_Merge(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    rootscan::OrderedPoints series;
    for (int i = 0; i < kExisting; ++i)
      series.Add(ExistingX(i), i, "", 255);
    series.Commit();
    state.ResumeTiming();
    for (int i = 0; i < kAdded; ++i)
      series.Add(AddedX(i), i, "", 255);
    series.Commit();
    benchmark::DoNotOptimize(series.Xs().data());
  }
}
BENCHMARK(BM_Merge)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WalkBack(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    rootscan::reference::WalkBackSeries series;
    for (int i = 0; i < kExisting; ++i)
      series.Add(ExistingX(i), i);
    state.ResumeTiming();
    for (int i = 0; i < kWalkBackSample; ++i)
      series.Add(AddedX(i), i);
    benchmark::DoNotOptimize(series.xs.data());
  }
}
BENCHMARK(BM_WalkBack)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double merge = reporter.Time("BM_Merge");
  const double walkBack = reporter.Time("BM_WalkBack") * (double{kAdded} / kWalkBackSample);
  if (merge > 0 && walkBack > 0) {
    std::printf(
        "10^6 points below 10^6: merge %.1f ms, walk-back %.0f ms (scaled from %d "
        "points): merge takes %.4f%% of the walk-back's time\n",
        merge, walkBack, kWalkBackSample, 100 * merge / walkBack);
  }
  benchmark::Shutdown();
  return 0;
}
