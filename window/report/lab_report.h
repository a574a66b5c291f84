// «Сохранить отчёт…» in the window (Ctrl+R, and in the context menus of the chart and of the
// report box): the latest solve as a lab report, PDF or ODT by the name's extension, PDF for
// a name without one. The window tells it when a solve starts, with the fields as typed, and
// when it has ended; the chart is taken as it is on screen when the report is saved.
//
// Laying out a report of hundreds of sign changes takes seconds: the command writes it off
// the GUI thread, from copies, with a progress dialog and «Отмена» once it takes a moment.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "equation/equation.h"
#include "solver/methods/method_id.h"
#include "window/report/report_content.h"

class QAction;
class QPlainTextEdit;
class QProgressDialog;
class QWidget;

namespace rootscan {

class ChartView;
class RootExplainer;

class LabReport : public QObject {
  Q_OBJECT

 public:
  // `chart`, `reportBox` and `explainer` belong to `window`, which owns this object too. The
  // file name is asked and a failure shown through the chart's askSaveFileName and showError.
  LabReport(ChartView& chart, QPlainTextEdit& reportBox, RootExplainer& explainer, QWidget& window);
  // A save still running is cancelled and waited for: it leaves no file.
  ~LabReport() override;

  void SolveStarted(const std::array<QString, 5>& fields, char separator, const Equation& equation,
                    MethodId method);
  // The error that ended the solve, as the error box shows it.
  void SolveFailed(const QString& error);
  void SolveEnded();

  // The command: asks for a name and starts writing the report; SaveEnded tells when it is
  // written, cancelled or failed (the failure shown). Asked again while a save runs, nothing.
  void SaveAsked();
  bool Saving() const { return watcher_.isRunning(); }
  // Writes the report to `path` (PDF unless it ends in ".odt") before it returns: for the
  // command line, which has no window to keep answering. Returns the reason of a failure,
  // or an empty string.
  QString Save(const QString& path);

  // The progress dialog's words while a report is written.
  static QString SavingText();

  // What the report of the latest solve holds; the date is today's.
  SolveForReport Contents() const;
  QAction* Action() const { return action_; }

 signals:
  void SaveEnded();

 private:
  struct Solve {
    std::array<std::string, 5> fields;
    char separator = ',';
    Equation equation;
    MethodId method = MethodId::kSecant;
    std::vector<std::string> lines;
    std::optional<std::string> error;
  };

  // What the report holds but the explanation itself and the methods' comparisons: copying
  // the one and computing the other take longer than a moment on dense solves.
  SolveForReport ContentsBeside(const SolveExplanation& explanation) const;
  void ShowProgress();
  void SaveFinished();

  ChartView& chart_;
  QPlainTextEdit& reportBox_;
  RootExplainer& explainer_;
  QAction* action_;
  std::optional<Solve> solve_;  // none before the first solve
  QWidget& window_;
  // Shared with the save in flight, which reads them until it ends.
  std::shared_ptr<std::atomic<bool>> cancelled_;
  std::shared_ptr<std::atomic<int>> stepsDone_;
  int steps_ = 0;
  bool progressShown_ = false;  // the dialog's delay has begun
  QFutureWatcher<QString> watcher_;
  QPointer<QProgressDialog> progress_;
};

}  // namespace rootscan
