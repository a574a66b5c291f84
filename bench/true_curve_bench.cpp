// A zoom step with the grey curve of f redrawn: the new view, its labels, the table's
// reduced line, f sampled anew over the view a few times per pixel column, and the chart
// rendered offscreen at the window's size. 500 wheel-like steps, zooming in on the root
// near 4,5953 down to the chart's limit and out again; the median and the 99th
// percentile must stay under one frame at 60 Hz (16 ms), else the bench exits non-zero.
// Run: build/bench/true_curve_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "solver/solver.h"
#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/chart/true_curve.h"
#include "window/chart/view_moves.h"

namespace {

constexpr double kFrameMilliseconds = 16;
constexpr int kSteps = 500;
constexpr double kRoot = 4.5952967;
double medianMs = 0, p99Ms = 0;

void BM_ZoomStepWithCurve(benchmark::State& state) {
  rootscan::ChartView view;
  view.resize(777, 281);
  rootscan::LineSeries* series = rootscan::LayOutChart(view, QColor(240, 240, 240));
  view.Curve()->SetFunction(&rootscan::EquationValue);
  for (double x = 4; x <= 7.05; x += 0.1)  // the default table
    series->AddXY(x, static_cast<double>(rootscan::EquationValue(x)), "", 255);
  series->Redraw();
  QCoreApplication::processEvents();
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> seconds;
  int step = 0;
  for (auto _ : state) {
    // In by the wheel's factor for 125 steps (to a width near 1e-12), then out again.
    const double factor = (step++ / 125) % 2 == 0 ? 0.8 : 1 / 0.8;
    const auto start = std::chrono::steady_clock::now();
    series->ShowView(rootscan::ZoomedAbout(series->View(), kRoot, 0, factor));
    QCoreApplication::processEvents();
    QPainter painter(&image);
    view.render(&painter);
    painter.end();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }
  std::sort(seconds.begin(), seconds.end());
  medianMs = seconds[seconds.size() / 2] * 1e3;
  p99Ms = seconds[seconds.size() * 99 / 100] * 1e3;
  state.counters["median_ms"] = medianMs;
  state.counters["p99_ms"] = p99Ms;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_ZoomStepWithCurve", BM_ZoomStepWithCurve)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(kSteps);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const bool fastEnough = p99Ms < kFrameMilliseconds;
  std::printf(
      "zoom step with the curve: median %.2f ms, 99th percentile %.2f ms (under %.0f ms: %s)\n",
      medianMs, p99Ms, kFrameMilliseconds, fastEnough ? "yes" : "NO");
  return fastEnough ? 0 : 1;
}
