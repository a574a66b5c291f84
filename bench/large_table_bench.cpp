// A solve whose table has 3·10^7 points (1..7 at a table step of 2E-7), driven through the
// window as a user drives it: the click on «Решить», the progress dialog, the chart drawn.
// A probe asks the chart to repaint every 10 ms and notes when it does, so the figures are
//   time to the last repaint   from the click to the first repaint showing the new line,
//   longest gap                the longest time between two repaints in that span,
//   peak memory per point      the process's peak resident memory over that span, above
//                              what it held before the click, per stored point,
//   wheel notch                one notch of the wheel on the full chart, from the event to
//                              the repaint that shows the new view (median and largest).
// Run: QT_QPA_PLATFORM=offscreen build/bench/large_table_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/form/entry_field.h"
#include "window/form/message_presenter.h"
#include "window/form/unit1.h"

namespace {

class QuietPresenter : public rootscan::MessagePresenter {
 public:
  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { messages << text; }
  QStringList messages;
};

// Kilobytes of a line of /proc/self/status ("VmHWM:", "VmRSS:").
long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0)
      return std::stol(line.substr(field.size()));
  }
  return -1;
}

// Resets the peak resident size to the present one.
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Notes the time of every paint of the watched widget, and of the first one that draws the
// solve's line.
class RepaintProbe : public QObject {
 public:
  RepaintProbe(QWidget& watched, const QElapsedTimer& clock, std::function<bool()> drawn)
      : watched_(watched), clock_(clock), drawn_(std::move(drawn)) {
    watched.installEventFilter(this);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == &watched_ && event->type() == QEvent::Paint) {
      paints.push_back(clock_.nsecsElapsed() / 1e6);
      if (shownAt < 0 && drawn_())
        shownAt = paints.back();
    }
    return false;
  }
  std::vector<double> paints;  // ms since the clock started
  double shownAt = -1;

 private:
  QWidget& watched_;
  const QElapsedTimer& clock_;
  std::function<bool()> drawn_;
};

void BM_LargeTableThroughTheWindow(benchmark::State& state) {
  for (auto _ : state) {
    QuietPresenter presenter;
    rootscan::TForm1 form(presenter, rootscan::Equation::BuiltIn());
    form.resize(1000, 700);
    form.show();
    QCoreApplication::processEvents();
    form.Edit1->setText("1");
    form.Edit2->setText("7");
    form.Edit3->setText("0,01");
    form.Edit4->setText("0,0001");
    form.Edit5->setText("0,0000002");

    QWidget& viewport = *form.Chart1->viewport();
    QElapsedTimer clock;
    RepaintProbe probe(viewport, clock, [&form] { return form.Series1->QtLine(0).count() > 0; });
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &viewport, [&viewport] { viewport.update(); });
    ask.start(10);

    const long before = StatusKilobytes("VmRSS:");
    ResetPeakMemory();
    clock.start();
    // The click's handler runs the solve; the chart draws the points once it has returned.
    form.Button1->click();
    const double handlerReturned = clock.nsecsElapsed() / 1e6;
    while (probe.shownAt < 0 && clock.elapsed() < 300'000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double shownAt = probe.shownAt;
    const long peak = StatusKilobytes("VmHWM:");
    ask.stop();

    double longestGap = 0;
    double last = 0;
    std::string longGaps;  // where the window went without a repaint for over 100 ms
    for (const double at : probe.paints) {
      if (at > shownAt)
        break;
      longestGap = std::max(longestGap, at - last);
      if (at - last > 100)
        longGaps += " " + std::to_string(static_cast<int>(last)) + "+" +
                    std::to_string(static_cast<int>(at - last));
      last = at;
    }
    const double points = static_cast<double>(form.Series1->Count());

    // The wheel over the full chart: each notch until its repaint.
    std::vector<double> notches;
    const QPointF centre = viewport.rect().center();
    for (int n = 0; n < 20; ++n) {
      const int direction = n < 10 ? 120 : -120;
      const std::size_t seen = probe.paints.size();
      const double start = clock.nsecsElapsed() / 1e6;
      QWheelEvent wheel(centre, viewport.mapToGlobal(centre), QPoint(), QPoint(0, direction),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&viewport, &wheel);
      while (probe.paints.size() == seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      notches.push_back(probe.paints.back() - start);
    }
    std::sort(notches.begin(), notches.end());

    state.counters["points"] = points;
    state.counters["last_repaint_ms"] = shownAt;
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["peak_bytes_per_point"] = (peak - before) * 1024.0 / points;
    state.counters["wheel_median_ms"] = notches[notches.size() / 2];
    state.counters["wheel_max_ms"] = notches.back();
    std::printf(
        "%.0f points: last repaint after %.0f ms, longest gap between repaints %.0f ms, peak "
        "memory %.1f bytes per point (%ld MB above %ld MB), wheel notch median %.1f ms, "
        "largest %.1f ms; gaps over 100 ms (start+length):%s; the click's handler returned "
        "after %.0f ms; report: %s\n",
        points, shownAt, longestGap, (peak - before) * 1024.0 / points, (peak - before) / 1024,
        before / 1024, notches[notches.size() / 2], notches.back(),
        longGaps.empty() ? " none" : longGaps.c_str(), handlerReturned,
        qPrintable(form.Memo1->toPlainText().replace('\n', "; ")));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_LargeTableThroughTheWindow", BM_LargeTableThroughTheWindow)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
