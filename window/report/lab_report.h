// «Сохранить отчёт…» in the window (Ctrl+R, and in the context menus of the chart and of the
// report box): the latest solve as a lab report, PDF or ODT by the name's extension, PDF for
// a name without one. The window tells it when a solve starts, with the fields as typed, and
// when it has ended; the chart is taken as it is on screen when the report is saved.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "equation/equation.h"
#include "solver/methods/method_id.h"
#include "window/report/report_content.h"

class QAction;
class QPlainTextEdit;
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

  void SolveStarted(const std::array<QString, 5>& fields, char separator, const Equation& equation,
                    MethodId method);
  // The error that ended the solve, as the error box shows it.
  void SolveFailed(const QString& error);
  void SolveEnded();

  // The command: asks for a name, writes the report, shows why it could not.
  void SaveAsked();
  // Writes the report to `path` (PDF unless it ends in ".odt"); returns the reason of a
  // failure, or an empty string.
  QString Save(const QString& path);

  // What the report of the latest solve holds; the date is today's.
  SolveForReport Contents() const;
  QAction* Action() const { return action_; }

 private:
  struct Solve {
    std::array<std::string, 5> fields;
    char separator = ',';
    Equation equation;
    MethodId method = MethodId::kSecant;
    std::vector<std::string> lines;
    std::optional<std::string> error;
  };

  ChartView& chart_;
  QPlainTextEdit& reportBox_;
  RootExplainer& explainer_;
  QAction* action_;
  std::optional<Solve> solve_;  // none before the first solve
};

}  // namespace rootscan
