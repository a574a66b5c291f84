// Redrawing a chart that holds 10^7 points: choosing the points worth drawing for the
// plotting area's pixels and rendering the chart offscreen.
// Run: build/bench/chart_redraw_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "window/chart/chart_layout.h"
#include "window/chart/line_series.h"

namespace {

constexpr int kPoints = 10'000'000;

void BM_RedrawTenMillionPoints(benchmark::State& state) {
  QChartView view;
  view.resize(777, 281);
  rootscan::LineSeries* series = rootscan::LayOutChart(view, QColor(240, 240, 240));
  for (int i = 0; i < kPoints; ++i) {
    const double x = 4 + 3.0 * i / kPoints;
    series->AddXY(
        x, std::exp(x) / (x * x * x) - std::pow(std::sin(x), 3) - 2 + 1e-3 * std::sin(i * 0.7), "",
        255);
  }
  series->Redraw();
  QCoreApplication::processEvents();
  // The width alternates by a pixel, so every redraw chooses and hands over new points.
  int width = 777;
  for (auto _ : state) {
    width = width == 777 ? 778 : 777;
    view.resize(width, 281);
    series->Redraw();
    QCoreApplication::processEvents();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    view.render(&painter);
  }
  state.counters["points"] = kPoints;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_RedrawTenMillionPoints", BM_RedrawTenMillionPoints)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
