// A solve that lists thousands of report lines: sin(1/x) on 0,000000001..1 with the search
// step 0,0000001 (2712 lines), driven through the window as a user drives it (the click on
// «Решить», the progress dialog, the markers drawn), against `rootscan-cli --explain` on
// the same fields, which scans, proves the roots and writes every line's explanation.
//   window           from the click until the chart shows the line and every marker,
//   rootscan-cli     the whole process, start to exit,
//   ratio            the goal: at most 2;
//   cancel           «Отмена» clicked while the scan runs, and again while the roots are
//                    proven: from the click until the click's handler has returned (the
//                    goal: under 200 ms each).
// Run: QT_QPA_PLATFORM=offscreen build/bench/many_lines_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/quiet_process.h"
#include "bench/ratio_reporter.h"
#include "window/chart/line_series.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/message_presenter.h"
#include "window/form/solve_progress.h"
#include "window/form/unit1.h"

namespace {

const char* const kEquation = "sin(1/x)";
const std::vector<std::string> kFields = {"0,000000001", "1", "0,0000001", "0,0001", "0,0001"};
constexpr double kMostRatio = 2;
constexpr double kMostCancelMs = 200;

class QuietPresenter : public rootscan::MessagePresenter {
 public:
  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { messages << text; }
  QStringList messages;
};

struct Window {
  QuietPresenter presenter;
  rootscan::TForm1 form{presenter, rootscan::Equation::BuiltIn()};
  Window() {
    form.resize(1000, 700);
    form.show();
    QCoreApplication::processEvents();
    form.SetEquation(rootscan::Equation::Parse(kEquation, ','));
    const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3,
                                                      form.Edit4, form.Edit5};
    for (std::size_t i = 0; i < fields.size(); ++i)
      fields[i]->setText(QString::fromStdString(kFields[i]));
  }
  int Lines() { return form.Memo1->document()->blockCount() - 1; }
  // The line of the solve's equation (a typed one has a line of its own) is drawn.
  bool Drawn() {
    if (form.Series1->Merging())
      return false;
    for (int line = 0; line < form.Series1->LineCount(); ++line) {
      if (form.Series1->QtLine(line).count() > 0)
        return true;
    }
    return false;
  }
  int Markers() {
    int markers = 0;
    for (const rootscan::Verdict verdict :
         {rootscan::Verdict::kPole, rootscan::Verdict::kFault, rootscan::Verdict::kNotConverged,
          rootscan::Verdict::kOutside, rootscan::Verdict::kRoot, rootscan::Verdict::kOtherRoot,
          rootscan::Verdict::kUndecided, rootscan::Verdict::kNoRoot}) {
      if (QScatterSeries* series = form.Explainer->Overlay().Markers(verdict))
        markers += static_cast<int>(series->count());
    }
    return markers;
  }
};

void BM_Window(benchmark::State& state) {
  for (auto _ : state) {
    Window window;
    QElapsedTimer clock;
    clock.start();
    window.form.Button1->click();
    // The chart draws the points once the click's handler has returned.
    while (!window.Drawn())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    state.counters["lines"] = window.Lines();
    state.counters["markers"] = window.Markers();
  }
}

// Runs rootscan-cli --explain on the fields; returns its exit status.
int RunCli() {
  std::vector<std::string> arguments = {"--separator", ",", "--equation", kEquation, "--explain"};
  arguments.insert(arguments.end(), kFields.begin(), kFields.end());
  return rootscan::bench::RunQuietly(ROOTSCAN_CLI, arguments);
}

void BM_Cli(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    if (RunCli() != 0) {
      state.SkipWithError("rootscan-cli failed");
      break;
    }
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
}

// Clicks «Отмена» once the dialog shows `label` and `ready` holds; returns the time from
// that click until the click's handler on «Решить» returned, in ms (-1 when it never came).
double CancelLatency(const QString& label, const std::function<bool(Window&)>& ready) {
  Window window;
  window.form.solveProgressDelayMs = 0;
  QElapsedTimer clock;
  clock.start();
  double clickedAt = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* dialog = window.form.findChild<QProgressDialog*>(QStringLiteral("SolveProgress"));
    if (clickedAt >= 0 || dialog == nullptr || !dialog->isVisible() ||
        dialog->labelText() != label || !ready(window))
      return;
    if (auto* cancel = dialog->findChild<QPushButton*>()) {
      clickedAt = clock.nsecsElapsed() / 1e6;
      cancel->click();
    }
  });
  watch.start(1);
  window.form.Button1->click();
  const double returnedAt = clock.nsecsElapsed() / 1e6;
  return clickedAt < 0 ? -1 : returnedAt - clickedAt;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("window, 2712 lines", BM_Window)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(3);
  benchmark::RegisterBenchmark("rootscan-cli --explain", BM_Cli)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(3);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double window = reporter.Time("window, 2712 lines");
  const double cli = reporter.Time("rootscan-cli --explain");
  bool met = true;
  if (window > 0 && cli > 0) {
    const double ratio = window / cli;
    std::printf(
        "window %.0f ms, rootscan-cli --explain %.0f ms: ratio %.2f (goal: at most %.0f: %s)\n",
        window, cli, ratio, kMostRatio, ratio <= kMostRatio ? "yes" : "NO");
    met = ratio <= kMostRatio;
  }
  const double inScan = CancelLatency(rootscan::SolveProgress::SolvingText(),
                                      [](Window& w) { return w.Lines() > 1000; });
  const double inProof =
      CancelLatency(rootscan::SolveProgress::ProvingText(), [](Window&) { return true; });
  for (const auto& [stage, latency] : {std::pair{"while the scan runs", inScan},
                                       std::pair{"while the roots are proven", inProof}}) {
    std::printf("«Отмена» %s: the solve ended %.1f ms after the click (goal: under %.0f ms: %s)\n",
                stage, latency, kMostCancelMs,
                latency >= 0 && latency < kMostCancelMs ? "yes" : "NO");
    met = met && latency >= 0 && latency < kMostCancelMs;
  }
  benchmark::Shutdown();
  return met ? 0 : 1;
}
