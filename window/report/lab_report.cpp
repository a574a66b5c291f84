#include "window/report/lab_report.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "solver/methods/equation_function.h"
#include "window/chart/chart_view.h"
#include "window/explain/cancellation_text.h"
#include "window/explain/root_explainer.h"
#include "window/report/report_file.h"

namespace rootscan {

LabReport::LabReport(ChartView& chart, QPlainTextEdit& reportBox, RootExplainer& explainer,
                     QWidget& window)
    : QObject(&window),
      chart_(chart),
      reportBox_(reportBox),
      explainer_(explainer),
      action_(new QAction(QStringLiteral("Сохранить отчёт…"), this)) {
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  action_->setShortcutContext(Qt::WindowShortcut);
  action_->setShortcutVisibleInContextMenu(true);
  // There is nothing to report until the first solve.
  action_->setEnabled(false);
  window.addAction(action_);
  connect(action_, &QAction::triggered, this, &LabReport::SaveAsked);
  chart_.AddMenuAction(action_);
  explainer_.AddReportMenuAction(action_);
}

void LabReport::SolveStarted(const std::array<QString, 5>& fields, char separator,
                             const Equation& equation, MethodId method) {
  solve_ = Solve{{}, separator, equation, method, {}, std::nullopt};
  for (std::size_t n = 0; n < fields.size(); ++n)
    solve_->fields[n] = fields[n].toStdString();
  action_->setEnabled(true);
}

void LabReport::SolveFailed(const QString& error) {
  if (solve_)
    solve_->error = error.toStdString();
}

void LabReport::SolveEnded() {
  if (!solve_)
    return;
  // The box holds what the solve appended, one line each, until the user types into it.
  QString text = reportBox_.toPlainText();
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  solve_->lines.clear();
  if (!text.isEmpty()) {
    for (const QString& line : text.split(QLatin1Char('\n')))
      solve_->lines.push_back(line.toStdString());
  }
}

SolveForReport LabReport::Contents() const {
  SolveForReport report;
  report.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  report.version = ROOTSCAN_VERSION;
  if (!solve_)
    return report;
  report.equation = solve_->equation.DisplayText();
  report.fields = solve_->fields;
  report.separator = solve_->separator;
  report.lines = solve_->lines;
  report.method = solve_->method;
  report.explanation = explainer_.Explanation();
  if (solve_->error)
    report.notes.push_back("Решение прервано ошибкой: " + *solve_->error);
  if (const QString cancelled = CancellationText(report.explanation, report.separator);
      !cancelled.isEmpty())
    report.notes.push_back(cancelled.toStdString());
  // The methods run on the equation the explanation's records refine (none, no records),
  // on the sign changes the report shows them on: on thousands of lines, measuring them all
  // would take minutes for tables the report leaves out.
  if (report.explanation.equation) {
    const EquationFunction f(*report.explanation.equation);
    for (std::size_t n = 0; n < SignChangesShownInFull(report.explanation); ++n)
      report.methods.push_back(
          CompareMethods(f, report.explanation.records[n], report.explanation));
  }
  return report;
}

QString LabReport::Save(const QString& path) {
  chart_.HideReadout();
  return SaveReport(LabReportContent(Contents()), ChartForReport(chart_), path);
}

void LabReport::SaveAsked() {
  if (!solve_)
    return;
  QString path = chart_.askSaveFileName(QStringLiteral("Сохранить отчёт"),
                                        QStringLiteral("Отчёт (*.pdf *.odt)"));
  if (path.isEmpty())
    return;
  // A bare name gets ".pdf", as the save dialog gives it; a folder's name stays, to fail.
  if (const QFileInfo file(path); file.suffix().isEmpty() && !file.isDir())
    path += QStringLiteral(".pdf");
  if (const QString failure = Save(path); !failure.isEmpty() && chart_.showError)
    chart_.showError(failure);
}

}  // namespace rootscan
