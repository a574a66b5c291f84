// Zooming into a chart that holds 2^25 points (the point budget): 1000 random zoom
// windows, each reduced per pixel column through the min/max pyramid (M4), against the
// walk through every point of the window, and the whole zoomed redraw (new view, axis
// labels, reduction, rendering the chart offscreen). Each reports the median and the
// 99th percentile of its windows, and the pyramid's memory as a share of the points'.
// Run: build/bench/chart_zoom_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/chart/min_max_pyramid.h"
#include "window/chart/reduced_polyline.h"

namespace {

constexpr int kPoints = 1 << 25;
constexpr int kWindows = 1000;
constexpr double kColumns = 777 * 2;  // two per pixel of the chart's plotting area

double F(double x) {
  return std::exp(x) / (x * x * x) - std::pow(std::sin(x), 3) - 2 + 1e-3 * std::sin(x * 1e5);
}

struct Table {
  std::vector<double> xs, ys;
  Table() {
    xs.resize(kPoints);
    ys.resize(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      xs[i] = 4 + 3.0 * i / kPoints;
      ys[i] = F(xs[i]);
    }
  }
};

const Table& SharedTable() {
  static const Table table;
  return table;
}

// Random windows within [4, 7], from a few points wide to the whole interval, spread
// evenly over the logarithm of their width.
std::vector<rootscan::ViewBox> RandomWindows() {
  std::mt19937_64 random(2014);
  std::uniform_real_distribution<double> logWidth(std::log(3.0 * 16 / kPoints), std::log(3.0));
  std::uniform_real_distribution<double> share(0, 1);
  std::vector<rootscan::ViewBox> windows;
  for (int k = 0; k < kWindows; ++k) {
    const double width = std::exp(logWidth(random));
    const double from = 4 + (3 - width) * share(random);
    windows.push_back({from, from + width, -1, 1});
  }
  return windows;
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& seconds) {
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
  state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1e3;
}

template <typename Body>
void TimeWindows(benchmark::State& state, Body body) {
  const std::vector<rootscan::ViewBox> windows = RandomWindows();
  std::vector<double> seconds;
  std::size_t k = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body(windows[k++ % windows.size()]);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }
  ReportPercentiles(state, seconds);
}

void BM_ReducePyramid(benchmark::State& state) {
  const Table& table = SharedTable();
  rootscan::MinMaxPyramid pyramid;
  pyramid.Rebuild(table.ys);
  TimeWindows(state, [&](const rootscan::ViewBox& box) {
    benchmark::DoNotOptimize(
        rootscan::ReducedPolyline(table.xs, table.ys, box, kColumns, 0.5, &pyramid));
  });
  state.counters["pyramid_share_of_points_memory"] =
      static_cast<double>(pyramid.Bytes()) / (kPoints * 2 * sizeof(double));
}

void BM_ReduceWalkingEveryPoint(benchmark::State& state) {
  const Table& table = SharedTable();
  TimeWindows(state, [&](const rootscan::ViewBox& box) {
    benchmark::DoNotOptimize(rootscan::ReducedPolyline(table.xs, table.ys, box, kColumns, 0.5));
  });
}

void BM_BuildPyramid(benchmark::State& state) {
  const Table& table = SharedTable();
  for (auto _ : state) {
    rootscan::MinMaxPyramid pyramid;
    pyramid.Rebuild(table.ys);
    benchmark::DoNotOptimize(pyramid.Bytes());
  }
}

// The whole redraw a zoom causes: the view and its labels, the reduction handed to the
// Qt series, and the chart rendered at its size.
void BM_ZoomedRedraw(benchmark::State& state) {
  const Table& table = SharedTable();
  rootscan::ChartView view;
  view.resize(777, 281);
  rootscan::LineSeries* series = rootscan::LayOutChart(view, QColor(240, 240, 240));
  for (int i = 0; i < kPoints; ++i)
    series->AddXY(table.xs[i], table.ys[i], "", 255);
  series->Redraw();
  QCoreApplication::processEvents();
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  TimeWindows(state, [&](const rootscan::ViewBox& box) {
    series->ShowView(box);
    QCoreApplication::processEvents();
    QPainter painter(&image);
    view.render(&painter);
  });
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_BuildPyramid", BM_BuildPyramid)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::RegisterBenchmark("BM_ReducePyramid", BM_ReducePyramid)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(kWindows);
  // The walk is slow on wide windows: a tenth of the windows give its figures.
  benchmark::RegisterBenchmark("BM_ReduceWalkingEveryPoint", BM_ReduceWalkingEveryPoint)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(kWindows / 10);
  benchmark::RegisterBenchmark("BM_ZoomedRedraw", BM_ZoomedRedraw)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(kWindows);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
